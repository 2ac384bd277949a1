#include "common/ui/Modal.h"
#include "common/ui/FocusReturn.h"
#include <QDialog>

namespace {
std::function<void(QDialog*)>& handler()
{
    static std::function<void(QDialog*)> h;
    return h;
}
}

void setModalHandler(std::function<void(QDialog*)> h) { handler() = std::move(h); }

int runModal(QDialog* dialog)
{
    // However the dialog closes, its opener is active again afterwards, focus where it was.
    FocusReturn back(dialog->parentWidget());
    if (!handler()) return dialog->exec();
    dialog->setModal(true);
    dialog->show();
    handler()(dialog);
    if (dialog->isVisible()) dialog->reject();
    return dialog->result();
}
