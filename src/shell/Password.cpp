/*
 * Runs the login window, the first one shown: a masked field whose text, upper-cased and trimmed,
 * is compared with the unscrambled stored password. A match maximizes the start screen and hides
 * the login; a mismatch warns and clears the field; a read or decode failure advises reinstalling.
 * The login also leads to the password change window and stays hidden until that window calls
 * ShowAfterPasswordChange. Its Esci button is one of the ways the run ends.
 */
#include "shell/Password.h"
#include "common/errors.h"
#include "common/text.h"
#include "common/ui/FocusRect.h"
#include "common/ui/Msg.h"
#include "common/ui/Widgets.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/Crypt.h"
#include "shell/PasswordStore.h"
#include "common/ui/Pictures.h"
#include "shell/Start.h"
#include "common/ui/WindowFrame.h"
#include "common/ui/FocusSelection.h"
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmPassword* frmPassword = nullptr;

namespace {
// A centred line of text across the window at height y; crimson lines are also bold, which marks
// the first-access notice.
QLabel* line(QWidget* parent, const char* name, const QString& text, int y, bool crimson = false)
{
    auto* l = make<QLabel>(parent, name, text);
    QFont f(QStringLiteral("Verdana"));
    f.setPointSize(9);
    f.setBold(crimson);
    l->setFont(f);
    if (crimson) l->setStyleSheet(QStringLiteral("color: #DC143C;"));
    l->setGeometry(20, y, 394, 20);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    return l;
}
}

TfrmPassword::TfrmPassword(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmPassword"));
    setWindowTitle(QStringLiteral(" Tarvelio 2.0 - Accesso"));
    SetFixedFrame(this, 434, 419);
    SetGradientBackground(this, Qt::white, QColor(0xBF, 0xD8, 0xEF));

    auto* imgLogo = make<QLabel>(this, "imgLogo");
    imgLogo->setPixmap(ShellPictures::logo(QSize(70, 70)));
    imgLogo->setGeometry(16, 12, 70, 70);
    auto* imgTitolo = make<QLabel>(this, "imgTitolo");
    imgTitolo->setPixmap(ShellPictures::banner(QStringLiteral("Tarvelio 2.0"), QStringLiteral("Accesso al programma"), QSize(250, 70)));
    imgTitolo->setGeometry(92, 12, 250, 70);
    auto* imgLucchetto = make<QLabel>(this, "imgLucchetto");
    imgLucchetto->setPixmap(ShellPictures::padlock(QSize(56, 70)));
    imgLucchetto->setGeometry(356, 12, 56, 70);

    line(this, "lblRigo01", QStringLiteral("E' possibile proteggere l'accesso al programma"), 104);
    line(this, "lblRigo02", QStringLiteral("con una password di propria scelta."), 126);
    line(this, "lblRigo03", QStringLiteral("Per il primo accesso dopo ogni installazione del software,"), 160, true);
    // The password shown here in lower case still matches: cmdOKClick upper-cases what is typed,
    // and the first store holds kFirstAccessPassword in upper case.
    line(this, "lblRigo04", QStringLiteral("usare la password \"girasolebianco\" (senza le virgolette)."), 182, true);
    line(this, "lblRigo05", QStringLiteral("Immettere la password e premere OK."), 218);

    txtPassword = make<QLineEdit>(this, "txtPassword");
    txtPassword->setEchoMode(QLineEdit::Password);
    QFont f(QStringLiteral("Verdana"));
    f.setPointSize(11);
    txtPassword->setFont(f);
    QWidget* holder = WithFocusRect(txtPassword, QStringLiteral("effPassword"));
    // The geometry goes to the holder returned by WithFocusRect, not to the field itself.
    SelectTextOnEntry(txtPassword);
    holder->setGeometry(92, 252, 250, 38);

    cmdOK = make<QPushButton>(this, "cmdOK", QStringLiteral("OK"));
    cmdOK->setGeometry(40, 318, 110, 32);
    cmdOK->setEnabled(false);
    cmdEsci = make<QPushButton>(this, "cmdEsci", QStringLiteral("Esci"));
    cmdEsci->setGeometry(162, 318, 110, 32);
    btnCambiaPassword = make<QPushButton>(this, "btnCambiaPassword", QStringLiteral("Cambia Password"));
    btnCambiaPassword->setGeometry(284, 318, 130, 32);

    // Hidden scratch label that holds the stored text, and then its unscrambled form, during
    // cmdOKClick.
    lblMemory = make<QLabel>(this, "lblMemory");
    lblMemory->hide();

    setTabOrder(txtPassword, cmdOK);
    setTabOrder(cmdOK, cmdEsci);
    setTabOrder(cmdEsci, btnCambiaPassword);

    connect(txtPassword, &QLineEdit::textChanged, this, &TfrmPassword::updateOK);
    // Return follows the same non-blank rule as updateOK, so a blank password is never tried, even
    // though Return bypasses the button.
    connect(txtPassword, &QLineEdit::returnPressed, this, [this] {
        if (!Trim(txtPassword->text()).isEmpty()) cmdOKClick();
    });
    connect(cmdOK, &QPushButton::clicked, this, &TfrmPassword::cmdOKClick);
    connect(cmdEsci, &QPushButton::clicked, this, &TfrmPassword::cmdEsciClick);
    connect(btnCambiaPassword, &QPushButton::clicked, this, &TfrmPassword::btnCambiaPasswordClick);
}

void TfrmPassword::updateOK() { cmdOK->setEnabled(!Trim(txtPassword->text()).isEmpty()); }

void TfrmPassword::showEvent(QShowEvent* e)
{
    CentreWindow(this);
    QWidget::showEvent(e);
    FocusField(txtPassword);
}

// Spontaneous closes come from the window system. The close() call in cmdEsciClick is not
// spontaneous, so it is accepted.
void TfrmPassword::closeEvent(QCloseEvent* e)
{
    // No close box: the window is left only through its own buttons.
    if (e->spontaneous()) e->ignore();
    else e->accept();
}

void TfrmPassword::cmdOKClick()
{
    try {
        lblMemory->setText(PasswordStore::read());
        lblMemory->setText(TCrypt::Desencripta(lblMemory->text()));
        if (Trim(lblMemory->text()) == Trim(UpperCase(txtPassword->text()))) {
            // A match shows the start screen maximized and only hides the login, so both windows
            // stay alive.
            frmAvvio->showMaximized();
            hide();
            return;
        }
    } catch (const ProgramError&) {
        Msg::plain(QStringLiteral("Attenzione: si è verificato un errore durante la procedura di lettura "
                                  "della password. Si consiglia di reinstallare il software."));
        return;
    }
    // Reached only on a mismatch. A missing store reads as empty text, which decodes to empty text
    // and never equals a non-blank typed password.
    Msg::warning(QStringLiteral("Attenzione: password errata."));
    txtPassword->clear();
    FocusField(txtPassword);
}

void TfrmPassword::cmdEsciClick()
{
    // close() is accepted by closeEvent because it is not spontaneous; EndProgram then ends the
    // run.
    close();
    EndProgram();
}

void TfrmPassword::btnCambiaPasswordClick()
{
    // The change window's showEvent clears its fields, and its closeEvent brings this window back.
    frmCambiaPassword->show();
    hide();
}

void TfrmPassword::ShowAfterPasswordChange()
{
    txtPassword->clear();
    lblMemory->clear();
    show();
    // Brings the login to the front once the change window has gone.
    activateWindow();
    FocusField(txtPassword);
}
