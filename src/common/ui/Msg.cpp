/*
 * Shows modal message boxes of five kinds through show(), which each named wrapper calls with its
 * kind. A handler kept in a function-local static, once set, takes every call instead of a box. A
 * box's buttons depend on its kind, and only a confirmation's answer decides the result.
 */
#include "common/ui/Msg.h"
#include "common/ui/FocusReturn.h"
#include <QMessageBox>

namespace Msg {
namespace {
std::function<bool(Kind, const QString&)>& handler()
{
    static std::function<bool(Kind, const QString&)> h;
    return h;
}
}

void setHandler(std::function<bool(Kind, const QString&)> h) { handler() = std::move(h); }

bool show(Kind kind, const QString& text)
{
    // A set handler takes over completely: no box is built, no focus is restored, and its boolean
    // is returned even for kinds that otherwise always give true.
    if (handler()) return handler()(kind, text);

    const FocusReturn back;  // declared before the box, so it acts once the box is gone
    QMessageBox box(WorkingWindow());
    box.setWindowTitle(QStringLiteral("Tarvelio 2.0"));
    // Texts may hold a user's value (a card's date, a number): never taken as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    switch (kind) {
    case Kind::Warning: box.setIcon(QMessageBox::Warning); break;
    case Kind::Information: box.setIcon(QMessageBox::Information); break;
    case Kind::Error: box.setIcon(QMessageBox::Critical); break;
    case Kind::Confirmation: box.setIcon(QMessageBox::Question); break;
    case Kind::Plain: box.setIcon(QMessageBox::NoIcon); break;
    }
    if (kind == Kind::Confirmation) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else if (kind == Kind::Plain) {
        box.setStandardButtons(QMessageBox::Ok);
    } else {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
    }
    const int answer = box.exec();
    // Only an explicit No gives false; any other exec() result counts as agreement, and Cancel on
    // the other kinds still returns true.
    return kind == Kind::Confirmation ? answer != QMessageBox::No : true;
}

void warning(const QString& text) { show(Kind::Warning, text); }
void information(const QString& text) { show(Kind::Information, text); }
void error(const QString& text) { show(Kind::Error, text); }
bool confirm(const QString& text) { return show(Kind::Confirmation, text); }
void plain(const QString& text) { show(Kind::Plain, text); }
}  // namespace Msg
