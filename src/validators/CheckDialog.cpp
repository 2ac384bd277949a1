#include "validators/CheckDialog.h"
#include "common/ui/FieldConventions.h"
#include "common/ui/WindowFrame.h"
#include "common/dates.h"
#include "common/text.h"
#include "common/ui/Msg.h"
#include "common/ui/Widgets.h"
#include "common/ui/FieldSteps.h"
#include "common/ui/FocusSelection.h"
#include "common/ui/TextStart.h"
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QValidator>

namespace {
// Rejects a user edit that makes the text longer than the limit and longer than it was. Text
// set by the program is not a user edit (the edit is not modified then) and is never cut. A
// code pasted or dropped in one piece (an IBAN in groups of four, a code with blanks around it)
// loses its blanks and control characters before the length is judged; a blank typed on its
// own stays. In a digits-only field the pasted piece keeps its digits only.
class TypedLengthValidator : public QValidator {
public:
    TypedLengthValidator(QLineEdit* edit, int limit, bool digitsOnly)
        : QValidator(edit), m_edit(edit), m_limit(limit), m_digitsOnly(digitsOnly), m_last(edit->text())
    {
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& t) { m_last = t; });
    }
    State validate(QString& input, int& pos) const override
    {
        if (!m_edit->isModified()) return Acceptable;
        stripPastedBlanks(input, pos);
        return (input.size() > m_limit && input.size() > m_last.size()) ? Invalid : Acceptable;
    }

private:
    // The piece that replaced part of the last text, when it is more than one character.
    void stripPastedBlanks(QString& input, int& pos) const
    {
        int head = 0;
        const int most = int(qMin(input.size(), m_last.size()));
        while (head < most && input[head] == m_last[head]) ++head;
        int tail = 0;
        while (tail < most - head && input[input.size() - 1 - tail] == m_last[m_last.size() - 1 - tail]) ++tail;
        const int inserted = int(input.size()) - head - tail;
        if (inserted < 2) return;
        QString piece = input.mid(head, inserted);
        if (m_digitsOnly)
            piece.removeIf([](QChar c) { return c < u'0' || c > u'9'; });
        else
            piece.removeIf([](QChar c) { return c.unicode() <= 32; });
        if (piece.size() == inserted) return;
        input.replace(head, inserted, piece);
        if (pos >= head + inserted) pos -= inserted - int(piece.size());
        else if (pos > head) pos = head + int(piece.size());
    }

    QLineEdit* m_edit;
    int m_limit;
    bool m_digitsOnly;
    QString m_last;
};

const QColor kMidnightBlue(25, 25, 112);
const QColor kPanelGrey(0xF3, 0xF1, 0xF1);
}

void LimitTypedLength(QLineEdit* edit, int limit, bool digitsOnly)
{
    edit->setValidator(new TypedLengthValidator(edit, limit, digitsOnly));
}

namespace {
// Trims and upper-cases the text, the cursor kept on the same character.
void RewriteTrimmedUpper(QLineEdit* edit)
{
    const QString old = edit->text();
    const QString now = UpperCase(Trim(old));
    if (now == old) return;
    int lead = 0;
    while (lead < old.size() && old[lead].unicode() <= 32) ++lead;
    const int pos = edit->cursorPosition() - lead;
    edit->setText(now);
    edit->setCursorPosition(qBound(0, pos, int(now.size())));
}
}  // namespace

TCheckDialog::TCheckDialog(const Setup& s, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    SetProcessFormats();
    setWindowTitle(s.caption);
    const int w = s.clientSize.width();
    const int h = s.clientSize.height();
    setFixedSize(s.clientSize);
    SetGradientBackground(this, kMidnightBlue, Qt::white);

    auto* panel = make<QFrame>(this, "panSfondo");
    panel->setGeometry(12, 12, w - 24, h - 24);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, kPanelGrey);
    panel->setPalette(pal);
    panel->setAutoFillBackground(true);

    imgLogo = make<QLabel>(this, "imgLogo");
    imgLogo->setPixmap(MakePicture(s.logoText, s.logoSize, kMidnightBlue));
    imgLogo->setGeometry((w - s.logoSize.width()) / 2, 20, s.logoSize.width(), s.logoSize.height());

    const int titleTop = 20 + s.logoSize.height() + 6;
    lblTitolo = make<QLabel>(this, "lblTitolo");
    lblTitolo->setText(s.title);
    lblTitolo->setFont(QFont(QStringLiteral("Arial"), 12));
    lblTitolo->setWordWrap(true);
    lblTitolo->setAlignment(Qt::AlignCenter);
    lblTitolo->setGeometry(20, titleTop, w - 40, 36);

    m_entry = make<QLineEdit>(this, s.fieldName);
    QFont f(QStringLiteral("Courier New"), 20);
    f.setBold(true);
    m_entry->setFont(f);
    m_entry->setGeometry(24, titleTop + 38, w - 48, 44);
    LimitTypedLength(m_entry, s.typedLimit, s.digitsOnly);
    // The code comes selected from its start whenever the field gets the focus by the keyboard
    // or the program, so that one typed replaces it; a number also on a click.
    KeepTextStartInSight(m_entry);
    if (s.digitsOnly) SelectNumberOnEntry(m_entry);

    const int buttonsTop = titleTop + 38 + 52;
    btnControlla = make<QPushButton>(this, "btnControlla");
    btnControlla->setText(QStringLiteral("Controlla"));
    btnControlla->setGeometry(w / 2 - 116, buttonsTop, 110, 32);
    btnChiudi = make<QPushButton>(this, "btnChiudi");
    btnChiudi->setText(QStringLiteral("Chiudi"));
    btnChiudi->setGeometry(w / 2 + 6, buttonsTop, 110, 32);

    // The field's own keys come first: Return moves to "Controlla", a digits-only field takes
    // digits only (Tab too is swallowed there), and the text may be rewritten on every key release.
    AddFieldStep(m_entry, FieldStep::OwnRule,
                 [entry = m_entry, controlla = QPointer<QPushButton>(btnControlla), digitsOnly = s.digitsOnly,
                  rewrite = s.rewriteOnRelease](QObject*, QEvent* e) {
                     if (e->type() == QEvent::KeyPress) {
                         auto* k = static_cast<QKeyEvent*>(e);
                         if (IsReturnKey(k)) {
                             if (controlla) controlla->setFocus();
                             return true;
                         }
                         if (k->key() == Qt::Key_Escape) return false;  // the dialog closes on Esc
                         if (k->matches(QKeySequence::Paste)) return false;  // the validator cleans pasted pieces
                         return digitsOnly && !DigitKeyPasses(k, false, false);
                     }
                     if (e->type() == QEvent::KeyRelease && rewrite) RewriteTrimmedUpper(entry);
                     return false;
                 });

    setTabOrder(m_entry, btnControlla);
    setTabOrder(btnControlla, btnChiudi);

    connect(btnControlla, &QPushButton::clicked, this, [this] { btnControllaClick(); });
    connect(btnChiudi, &QPushButton::clicked, this, &TCheckDialog::btnChiudiClick);
}

void TCheckDialog::btnChiudiClick() { close(); }

void TCheckDialog::warnAndStay(const QString& text)
{
    Msg::warning(text);
    FocusField(m_entry);
}

void TCheckDialog::verdict(bool valid, const QString& text)
{
    if (valid)
        Msg::information(text);
    else
        Msg::warning(text);
    close();
}

void TCheckDialog::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    CentreWindow(this);
    // The value the opener put there shows from its start, selected.
    FocusField(m_entry);
}
