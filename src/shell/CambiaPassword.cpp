/*
 * Runs the password change window: three masked fields for the old, new and confirmed password,
 * with OK enabled only while all three hold non-blank text. On OK, the stored value is read and
 * unscrambled and compared with the upper-cased old password. The new password must match its
 * confirmation and fit in 8 bits per character; it is then scrambled and written back. Every
 * showing starts with cleared fields, and every close, whatever its cause, hands control back to
 * the login window through ShowAfterPasswordChange.
 */
#include "shell/CambiaPassword.h"
#include "common/errors.h"
#include "common/text.h"
#include "common/ui/FocusRect.h"
#include "common/ui/Msg.h"
#include "common/ui/Widgets.h"
#include "shell/Crypt.h"
#include "shell/Password.h"
#include "shell/PasswordStore.h"
#include "common/ui/Pictures.h"
#include "common/ui/WindowFrame.h"
#include "common/ui/FocusSelection.h"
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

TfrmCambiaPassword* frmCambiaPassword = nullptr;

namespace {
// Returns Verdana at the given point size, optionally bold, for the explanatory lines and the
// entry fields.
QFont textFont(int points, bool bold = false)
{
    QFont f(QStringLiteral("Verdana"));
    f.setPointSize(points);
    f.setBold(bold);
    return f;
}

// Only the low 8 bits of each character are stored, so such a password could never be matched.
bool storable(const QString& s)
{
    // For example, "é" (0xE9) passes, while "€" (0x20AC) fails: the scrambler would keep only
    // 0xAC, so the stored password could never equal what is typed.
    for (QChar c : s)
        if (c.unicode() > 0xFF) return false;
    return true;
}
}

TfrmCambiaPassword::TfrmCambiaPassword(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCambiaPassword"));
    setWindowTitle(QStringLiteral(" Modifica Password"));
    SetFixedFrame(this, 434, 371);
    SetGradientBackground(this, Qt::white, QColor(0xBF, 0xD8, 0xEF));

    auto* imgLogo = make<QLabel>(this, "imgLogo");
    imgLogo->setPixmap(ShellPictures::logo(QSize(70, 70)));
    imgLogo->setGeometry(16, 12, 70, 70);
    auto* imgTitolo = make<QLabel>(this, "imgTitolo");
    imgTitolo->setPixmap(ShellPictures::banner(QStringLiteral("Tarvelio 2.0"), QStringLiteral("Modifica della password"), QSize(250, 70)));
    imgTitolo->setGeometry(92, 12, 250, 70);
    auto* imgChiave = make<QLabel>(this, "imgChiave");
    imgChiave->setPixmap(ShellPictures::key(QSize(60, 60)));
    imgChiave->setGeometry(354, 17, 60, 60);

    // Two centred explanatory lines at the fixed heights 100 and 122.
    for (auto [name, text, y] : {std::tuple{"lblRigo01", "Per cambiare la password, compilare i campi", 100},
                                 std::tuple{"lblRigo02", "sottostanti e premere il pulsante OK.", 122}}) {
        auto* l = make<QLabel>(this, name, QString::fromUtf8(text));
        l->setFont(textFont(9));
        l->setGeometry(20, y, 394, 20);
        l->setAlignment(Qt::AlignCenter);
    }

    struct Row {
        const char* label;
        const char* caption;
        const char* edit;
        const char* eff;
        // Points to the member that receives the created field, so the loop below sets
        // txtPasswordOld, txtPasswordNew and txtConferma.
        QLineEdit** field;
    };
    const Row rows[] = {
        {"lblRigo05", "Vecchia PW:", "txtPasswordOld", "effPasswordOld", &txtPasswordOld},
        {"lblRigo06", "Nuova PW:", "txtPasswordNew", "effPasswordNew", &txtPasswordNew},
        {"lblRigo07", "Conferma nuova PW:", "txtConferma", "effConferma", &txtConferma},
    };
    // Rows start at 160 and step by 44, putting labels and fields at 160, 204 and 248, above the
    // buttons at 310.
    int y = 160;
    for (const Row& r : rows) {
        auto* l = make<QLabel>(this, r.label, QString::fromUtf8(r.caption));
        l->setFont(textFont(9, true));
        l->setGeometry(20, y, 160, 38);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QLineEdit* e = make<QLineEdit>(this, r.edit);
        e->setEchoMode(QLineEdit::Password);
        e->setFont(textFont(11));
        // The geometry goes to the holder returned by WithFocusRect, not to the field itself.
        WithFocusRect(e, QString::fromLatin1(r.eff))->setGeometry(190, y, 220, 38);
        SelectTextOnEntry(e);
        *r.field = e;
        y += 44;
    }

    cmdEsci = make<QPushButton>(this, "cmdEsci", QStringLiteral("Chiudi"));
    cmdEsci->setGeometry(90, 310, 120, 32);
    cmdOK = make<QPushButton>(this, "cmdOK", QStringLiteral("OK"));
    cmdOK->setGeometry(224, 310, 120, 32);
    // Starts disabled because the fields start empty; updateOK then keeps it in step with the
    // text.
    cmdOK->setEnabled(false);

    // Hidden scratch label: cmdOKClick passes the stored, unscrambled and rescrambled text through
    // it, and showEvent empties it.
    lblMemory = make<QLabel>(this, "lblMemory");
    lblMemory->hide();

    setTabOrder(txtPasswordOld, txtPasswordNew);
    setTabOrder(txtPasswordNew, txtConferma);
    setTabOrder(txtConferma, cmdEsci);
    setTabOrder(cmdEsci, cmdOK);

    for (QLineEdit* e : {txtPasswordOld, txtPasswordNew, txtConferma})
        connect(e, &QLineEdit::textChanged, this, &TfrmCambiaPassword::updateOK);
    // Return moves round the three fields and never confirms.
    connect(txtPasswordOld, &QLineEdit::returnPressed, txtPasswordNew, qOverload<>(&QWidget::setFocus));
    connect(txtPasswordNew, &QLineEdit::returnPressed, txtConferma, qOverload<>(&QWidget::setFocus));
    connect(txtConferma, &QLineEdit::returnPressed, txtPasswordOld, qOverload<>(&QWidget::setFocus));
    connect(cmdOK, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdOKClick);
    connect(cmdEsci, &QPushButton::clicked, this, &QWidget::close);
    // Esc does what "Chiudi" does, as in every dialog.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
}

// Trim makes a field of spaces count as empty, so OK stays disabled until each field holds a
// visible character.
void TfrmCambiaPassword::updateOK()
{
    cmdOK->setEnabled(!Trim(txtPasswordOld->text()).isEmpty() && !Trim(txtPasswordNew->text()).isEmpty() &&
                      !Trim(txtConferma->text()).isEmpty());
}

void TfrmCambiaPassword::showEvent(QShowEvent* e)
{
    CentreWindow(this);
    QWidget::showEvent(e);
    // Clearing on every showing drops anything typed during an earlier visit, and through
    // textChanged it also disables OK again.
    txtPasswordOld->clear();
    txtPasswordNew->clear();
    txtConferma->clear();
    lblMemory->clear();
    FocusField(txtPasswordOld);
}

void TfrmCambiaPassword::closeEvent(QCloseEvent* e)
{
    e->accept();
    // Every close, whether by Chiudi, Esc, a successful change or the window frame, returns to the
    // login window when it exists.
    if (frmPassword) frmPassword->ShowAfterPasswordChange();
}

void TfrmCambiaPassword::cmdOKClick()
{
    try {
        // A stored form with a pair that is not hexadecimal throws CryptConversionError, a
        // ProgramError, which is caught below.
        lblMemory->setText(PasswordStore::read());
        lblMemory->setText(TCrypt::Desencripta(lblMemory->text()));
        // The stored text is upper case, so the old password matches whatever case it is typed in;
        // surrounding spaces on either side are ignored.
        if (Trim(lblMemory->text()) != Trim(UpperCase(txtPasswordOld->text()))) {
            Msg::plain(QStringLiteral("Attenzione: vecchia password errata."));
            txtPasswordOld->clear();
            FocusField(txtPasswordOld);
            return;
        }
        // This comparison is not upper-cased, so "Abc" and "ABC" are rejected as different even
        // though both would store the same value.
        if (Trim(txtPasswordNew->text()) != Trim(txtConferma->text())) {
            Msg::plain(QStringLiteral("Attenzione: la nuova password non è stata confermata correttamente. "
                                      "E' necessario reinserire entrambi i valori."));
            txtPasswordNew->clear();
            txtConferma->clear();
            FocusField(txtPasswordNew);
            return;
        }
        // The stored form is upper-cased and trimmed, which is also the form the login compares
        // against.
        const QString newPassword = Trim(UpperCase(txtPasswordNew->text()));
        // The check runs on the upper-cased text, which holds exactly the characters that will be
        // scrambled.
        if (!storable(newPassword)) {
            Msg::plain(QStringLiteral("Attenzione: la nuova password contiene caratteri non ammessi. "
                                      "E' necessario reinserire entrambi i valori."));
            txtPasswordNew->clear();
            txtConferma->clear();
            FocusField(txtPasswordNew);
            return;
        }
        lblMemory->setText(TCrypt::Encripta(newPassword));
        // Trim leaves the text unchanged here, because the scrambled form holds only hex digits.
        PasswordStore::write(Trim(lblMemory->text()));
    } catch (const ProgramError&) {
        Msg::plain(QStringLiteral("Attenzione: si è verificato un errore durante la procedura di modifica "
                                  "della password. Si consiglia di reinstallare il software."));
        // On failure the window stays open, keeping what was typed.
        return;
    }
    Msg::plain(QStringLiteral("Modifica della password completata con successo."));
    // Goes through closeEvent, which brings the login window back.
    close();
}
