/*
 * Runs the startup windows (login, password change, start screen with its tiles, about window and
 * help) through simulated mouse and keys, checking which windows are visible, which messages
 * appear and the bytes of the password store. Before each test the fixture writes a store holding
 * the first-access value, creates all windows and counts program-end requests; in teardown it
 * hides every window and clears the start screen. Login tests type into frmPassword and press
 * Return, and change tests fill frmCambiaPassword and click OK. Tests that need the start screen
 * call login first, and modal dialogs are checked through setModalHandler, whose handler gets the
 * dialog and clicks its controls.
 */
#include "FullDisk.h"
#include "TestSupport.h"
#include "common/ProgramFolder.h"
#include "common/ui/Modal.h"
#include "common/ui/PictureCommand.h"
#include "common/ui/StandingWindow.h"
#include "customers/Clienti.h"
#include "deadlines/Scadenzario.h"
#include "fleet/Flotta.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "common/ui/Guida.h"
#include "common/ui/LinkLabel.h"
#include "shell/Password.h"
#include "shell/Splash.h"
#include "shell/Start.h"
#include "suppliers/Fornitori.h"
#include "warehouse/Magazzino.h"
#include "warehouse/MenuRiepilogo.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QStandardPaths>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Each test starts from this store, and tests that expect an unchanged file compare it with these
// bytes.
const QByteArray kFirstAccessStore = "[Accesso]\r\nValore=E4DAB2BE1E4CC6849753EBB18C7B\r\n";
const QString kWrongPassword = QStringLiteral("Attenzione: password errata.");
const QString kReadError = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di lettura della password. "
    "Si consiglia di reinstallare il software.");
const QString kChangeError = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di modifica della password. "
    "Si consiglia di reinstallare il software.");
const QString kOldWrong = QStringLiteral("Attenzione: vecchia password errata.");
const QString kNotConfirmed = QStringLiteral(
    "Attenzione: la nuova password non è stata confermata correttamente. E' necessario reinserire entrambi i valori.");
const QString kChanged = QStringLiteral("Modifica della password completata con successo.");

// Only shown top-level widgets count, so tests can compare the exact set of open windows.
QList<QWidget*> visibleWindows()
{
    QList<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) shown << w;
    return shown;
}

class ShellWindows : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        // ended counts program-end requests instead of ending the test run.
        setEndProgramHandler([this] { ++ended; });
        writeFile("unins000.dll", kFirstAccessStore);
        createWindows();
    }
    void TearDown() override
    {
        // Hiding everything first keeps this test's windows out of the next test's visibleWindows
        // checks.
        for (QWidget* w : visibleWindows()) w->hide();
        setStartScreen(nullptr);  // other tests' windows must not bring this start screen back
        setEndProgramHandler(nullptr);
        ProgramFixture::TearDown();
    }

    void typeLogin(const QString& text)
    {
        // Clearing first makes each call a fresh attempt, and Return submits the typed text.
        frmPassword->txtPassword->clear();
        QTest::keyClicks(frmPassword->txtPassword, text);
        QTest::keyClick(frmPassword->txtPassword, Qt::Key_Return);
    }
    void login()
    {
        typeLogin(QStringLiteral("girasolebianco"));
        // A failed assertion here returns only from this helper; the calling test records the
        // failure and goes on.
        ASSERT_TRUE(frmAvvio->isVisible());
    }
    void fillChange(const QString& oldPw, const QString& newPw, const QString& confirm)
    {
        // Fills the old, new and confirmation fields in that order, clearing each one first.
        for (auto [edit, text] : {std::pair{frmCambiaPassword->txtPasswordOld, oldPw},
                                  std::pair{frmCambiaPassword->txtPasswordNew, newPw},
                                  std::pair{frmCambiaPassword->txtConferma, confirm}}) {
            edit->clear();
            bool ascii = true;
            // Any character at or above 128, such as the euro sign, sends the whole text through
            // setText.
            for (QChar c : text) ascii = ascii && c.unicode() < 128;
            if (ascii) QTest::keyClicks(edit, text);
            else edit->setText(text);  // the test's key simulation knows ASCII only
        }
    }
    template <class T = QWidget>
    T* avvio(const char* name)
    {
        // EXPECT rather than ASSERT lets the test go on, and the failure names the missing child.
        T* w = frmAvvio->findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    int ended = 0;
};
}

TEST_F(ShellWindows, OnlyTheLoginWindowIsShownAtStart)
{
    EXPECT_EQ(visibleWindows(), QList<QWidget*>{frmPassword});
    // The login window has no close button, OK starts disabled, and the fourth line gives the
    // first-access password.
    EXPECT_EQ(frmPassword->windowTitle(), QStringLiteral(" Tarvelio 2.0 - Accesso"));
    EXPECT_FALSE(frmPassword->cmdOK->isEnabled());
    EXPECT_FALSE(frmPassword->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(frmPassword->findChild<QLabel*>("lblRigo04")->text(),
              QStringLiteral("usare la password \"girasolebianco\" (senza le virgolette)."));
    // Numbers are formatted with a decimal comma, so the fixture's locale is in effect.
    EXPECT_EQ(QLocale().toString(1.5), QStringLiteral("1,5"));
}

TEST_F(ShellWindows, FirstAccessPasswordIsAcceptedInEitherCaseAndWithBlanks)
{
    // The same password in lower, upper and mixed case, with surrounding blanks and a tab, opens
    // the start screen each time; the windows are reset before each try.
    for (const QString& typed : {QStringLiteral("girasolebianco"), QStringLiteral("GIRASOLEBIANCO"),
                                 QStringLiteral("  GiraSoleBianco \t")}) {
        frmAvvio->hide();
        frmPassword->show();
        typeLogin(typed);
        EXPECT_TRUE(frmAvvio->isVisible()) << typed.toStdString();
        EXPECT_FALSE(frmPassword->isVisible()) << typed.toStdString();
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(ShellWindows, WrongPasswordWarnsAndEmptiesTheField)
{
    // A prefix of the right password is refused with a warning, and the field is emptied, which
    // disables OK again.
    typeLogin(QStringLiteral("girasole"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, Msg::Kind::Warning);
    EXPECT_EQ(messages[0].text, kWrongPassword);
    EXPECT_EQ(frmPassword->txtPassword->text(), QString());
    EXPECT_FALSE(frmPassword->cmdOK->isEnabled());
    EXPECT_EQ(visibleWindows(), QList<QWidget*>{frmPassword});
}

TEST_F(ShellWindows, MissingStoreRefusesEveryPassword)
{
    // Without the store file nothing is accepted, not even the first-access password, and the
    // message is the same as for a wrong password.
    QFile::remove(filePath("unins000.dll"));
    typeLogin(QStringLiteral("girasolebianco"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, kWrongPassword);
    EXPECT_FALSE(frmAvvio->isVisible());
}

TEST_F(ShellWindows, CorruptStoredValueGivesThePlainReadError)
{
    // A stored value that cannot be read gives a plain message rather than a warning, and unlike a
    // wrong password the typed text stays.
    writeFile("unins000.dll", "[Accesso]\r\nValore=E4DAZZ\r\n");
    typeLogin(QStringLiteral("girasolebianco"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, Msg::Kind::Plain);
    EXPECT_EQ(messages[0].text, kReadError);
    EXPECT_EQ(frmPassword->txtPassword->text(), QStringLiteral("girasolebianco"));
    EXPECT_EQ(visibleWindows(), QList<QWidget*>{frmPassword});
}

TEST_F(ShellWindows, BlankPasswordKeepsOKDisabledAndReturnDoesNothing)
{
    // Blanks alone count as empty: OK stays off and Return neither warns nor closes, while one
    // real character enables OK.
    QTest::keyClicks(frmPassword->txtPassword, QStringLiteral("   "));
    EXPECT_FALSE(frmPassword->cmdOK->isEnabled());
    QTest::keyClick(frmPassword->txtPassword, Qt::Key_Return);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(frmPassword->isVisible());
    QTest::keyClicks(frmPassword->txtPassword, QStringLiteral("x"));
    EXPECT_TRUE(frmPassword->cmdOK->isEnabled());
}

TEST_F(ShellWindows, EsciEndsTheProgram)
{
    QTest::mouseClick(frmPassword->cmdEsci, Qt::LeftButton);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(frmPassword->isVisible());
}

TEST_F(ShellWindows, PasswordFieldShowsItsHighlightWhileFocused)
{
    // The window must be active for focus changes to reach the field.
    frmPassword->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frmPassword));
    QWidget* eff = frmPassword->findChild<QWidget*>("effPassword");
    ASSERT_NE(eff, nullptr);
    EXPECT_TRUE(frmPassword->txtPassword->hasFocus());
    EXPECT_TRUE(eff->isVisible());
    frmPassword->cmdEsci->setFocus();
    // effPassword follows the field's focus.
    EXPECT_FALSE(eff->isVisible());
}

TEST_F(ShellWindows, ChangeWindowOpensEmptyWithReturnCyclingAndOKEnabledOnlyWhenAllFilled)
{
    frmPassword->btnCambiaPassword->click();
    // The change window replaces the login window, with focus on the old password.
    EXPECT_EQ(visibleWindows(), QList<QWidget*>{frmCambiaPassword});
    EXPECT_EQ(frmCambiaPassword->focusWidget(), frmCambiaPassword->txtPasswordOld);

    // A confirmation made only of blanks counts as empty, so OK is enabled only once it holds a
    // character.
    fillChange(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("  "));
    EXPECT_FALSE(frmCambiaPassword->cmdOK->isEnabled());
    QTest::keyClicks(frmCambiaPassword->txtConferma, QStringLiteral("b"));
    EXPECT_TRUE(frmCambiaPassword->cmdOK->isEnabled());

    // Return moves focus from old to new to confirmation and back to old, without submitting.
    QTest::keyClick(frmCambiaPassword->txtPasswordOld, Qt::Key_Return);
    EXPECT_EQ(frmCambiaPassword->focusWidget(), frmCambiaPassword->txtPasswordNew);
    QTest::keyClick(frmCambiaPassword->txtPasswordNew, Qt::Key_Return);
    EXPECT_EQ(frmCambiaPassword->focusWidget(), frmCambiaPassword->txtConferma);
    QTest::keyClick(frmCambiaPassword->txtConferma, Qt::Key_Return);
    EXPECT_EQ(frmCambiaPassword->focusWidget(), frmCambiaPassword->txtPasswordOld);
    EXPECT_TRUE(messages.empty());

    // Closing in any way returns to the login window, and showing again empties the fields.
    frmPassword->txtPassword->setText(QStringLiteral("rimasto"));
    // Closing the change window shows the login again with its field emptied, and reopening the
    // change window empties its fields.
    frmCambiaPassword->close();
    EXPECT_EQ(visibleWindows(), QList<QWidget*>{frmPassword});
    EXPECT_EQ(frmPassword->txtPassword->text(), QString());
    frmPassword->btnCambiaPassword->click();
    EXPECT_EQ(frmCambiaPassword->txtPasswordOld->text(), QString());
    EXPECT_EQ(frmCambiaPassword->txtConferma->text(), QString());
}

TEST_F(ShellWindows, ChangeWindowRefusals)
{
    frmPassword->btnCambiaPassword->click();

    // A wrong old password empties only the old field and focuses it; the new values stay.
    fillChange(QStringLiteral("girasole"), QStringLiteral("nuova"), QStringLiteral("nuova"));
    frmCambiaPassword->cmdOK->click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, Msg::Kind::Plain);
    EXPECT_EQ(messages[0].text, kOldWrong);
    EXPECT_EQ(frmCambiaPassword->txtPasswordOld->text(), QString());
    EXPECT_EQ(frmCambiaPassword->txtPasswordNew->text(), QStringLiteral("nuova"));
    EXPECT_EQ(frmCambiaPassword->focusWidget(), frmCambiaPassword->txtPasswordOld);

    // Differing only in letter case is still a different confirmation.
    fillChange(QStringLiteral("girasolebianco"), QStringLiteral("Nuova"), QStringLiteral("nuova"));
    // A mismatch keeps the old field, empties both new fields and focuses the new one.
    frmCambiaPassword->cmdOK->click();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].kind, Msg::Kind::Plain);
    EXPECT_EQ(messages[1].text, kNotConfirmed);
    EXPECT_EQ(frmCambiaPassword->txtPasswordOld->text(), QStringLiteral("girasolebianco"));
    EXPECT_EQ(frmCambiaPassword->txtPasswordNew->text(), QString());
    EXPECT_EQ(frmCambiaPassword->txtConferma->text(), QString());
    EXPECT_EQ(frmCambiaPassword->focusWidget(), frmCambiaPassword->txtPasswordNew);

    // A character that the store cannot hold would lock the user out: refused.
    fillChange(QStringLiteral("girasolebianco"), QString::fromUtf8("€uro"), QString::fromUtf8("€uro"));
    frmCambiaPassword->cmdOK->click();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[2].kind, Msg::Kind::Plain);
    // The refused value is emptied from the new field.
    EXPECT_EQ(frmCambiaPassword->txtPasswordNew->text(), QString());

    // With an unreadable stored value the change gives the change error, leaves the file exactly
    // as it was and keeps the change window open.
    writeFile("unins000.dll", "[Accesso]\r\nValore=XY\r\n");
    fillChange(QStringLiteral("girasolebianco"), QStringLiteral("nuova"), QStringLiteral("nuova"));
    frmCambiaPassword->cmdOK->click();
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[3].kind, Msg::Kind::Plain);
    EXPECT_EQ(messages[3].text, kChangeError);
    EXPECT_EQ(readFile("unins000.dll"), QByteArray("[Accesso]\r\nValore=XY\r\n"));
    EXPECT_EQ(visibleWindows(), QList<QWidget*>{frmCambiaPassword});
}

TEST_F(ShellWindows, SuccessfulChangeRewritesOnlyTheValueAndReturnsToAnEmptyLogin)
{
    // Other sections, comment lines and blank lines must survive the rewrite unchanged.
    const QByteArray before = "; Tarvelio\r\n[Setup]\r\nLingua=IT\r\n\r\n[Accesso]\r\nValore=E4DAB2BE1E4CC6849753EBB18C7B\r\n";
    writeFile("unins000.dll", before);
    // Text left in the login field is cleared when the change returns to the login window.
    frmPassword->txtPassword->setText(QStringLiteral("girasole"));
    frmPassword->btnCambiaPassword->click();
    // Old and new values are trimmed before use: the old one matches in any case, and the padded
    // new value matches the unpadded confirmation.
    fillChange(QStringLiteral(" GiraSoleBianco "), QStringLiteral(" nuova "), QStringLiteral("nuova"));
    frmCambiaPassword->cmdOK->click();

    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, Msg::Kind::Plain);
    EXPECT_EQ(messages[0].text, kChanged);
    QByteArray expected = before;
    expected.replace("E4DAB2BE1E4CC6849753EBB18C7B", "ED3C01E807");  // "NUOVA"
    // Only the value after Valore= differs from the file before the change.
    EXPECT_EQ(readFile("unins000.dll"), expected);

    EXPECT_EQ(visibleWindows(), QList<QWidget*>{frmPassword});
    EXPECT_EQ(frmPassword->txtPassword->text(), QString());
    EXPECT_FALSE(frmPassword->cmdOK->isEnabled());
    EXPECT_EQ(frmPassword->focusWidget(), frmPassword->txtPassword);

    // The first-access password is now refused, while the new one opens in any case.
    typeLogin(QStringLiteral("girasolebianco"));
    EXPECT_EQ(messages.back().text, kWrongPassword);
    typeLogin(QStringLiteral("NuOvA"));
    EXPECT_TRUE(frmAvvio->isVisible());
}

// A change that cannot be written out is an error, and the old password still opens.
TEST_F(ShellWindows, ChangeOnAFullDiskKeepsTheStoreAndTheOldPassword)
{
    // The store is written before the disk is filled, so the change has no room left to write.
    FullDisk disk(folder());
    writeFile("unins000.dll", kFirstAccessStore);
    disk.fill();
    frmPassword->btnCambiaPassword->click();
    fillChange(QStringLiteral("girasolebianco"), QStringLiteral("nuova"), QStringLiteral("nuova"));
    frmCambiaPassword->cmdOK->click();

    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, Msg::Kind::Plain);
    EXPECT_EQ(messages[0].text, kChangeError);
    // The store keeps its old bytes, and the old password still logs in.
    EXPECT_EQ(readFile("unins000.dll"), kFirstAccessStore);
    frmCambiaPassword->close();
    login();
}

// Where the folder takes no new file, the store could only be written in place, and a write that
// stops part-way (here at a file-size limit of 20 bytes) would leave neither password working:
// the change is refused and the old password still opens. Root creates files anywhere, so the
// change is made as an ordinary user.
TEST_F(ShellWindows, ChangeWhereNoFileCanBeCreatedIsRefusedAndKeepsTheOldPassword)
{
    writeFile("unins000.dll", kFirstAccessStore);
    // The store stays writable while the folder forbids new entries, so only an in-place write
    // could succeed.
    const QByteArray dir = QFile::encodeName(folder()), store = QFile::encodeName(filePath("unins000.dll"));
    ASSERT_EQ(::chmod(store.constData(), 0666), 0);
    ASSERT_EQ(::chmod(dir.constData(), 0555), 0);
    frmPassword->btnCambiaPassword->click();
    fillChange(QStringLiteral("girasolebianco"), QStringLiteral("nuova password lunga"),
               QStringLiteral("nuova password lunga"));
    rlimit old{};
    // The current file-size limit is saved so it can be restored right after the click.
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 20;
    const uid_t uid = ::geteuid();
    // Only root switches to uid 65534; if that switch fails, the test cannot act as an ordinary
    // user and is skipped.
    bool asUser = uid != 0 || ::seteuid(65534) == 0;
    if (asUser) {
        ::setrlimit(RLIMIT_FSIZE, &small);
        frmCambiaPassword->cmdOK->click();
        ::setrlimit(RLIMIT_FSIZE, &old);
        // The limit is restored and root regained before anything else; if root cannot be regained
        // the run aborts, because the remaining tests would run with the wrong rights.
        if (uid == 0 && ::seteuid(0) != 0) std::abort();
    }
    ::chmod(dir.constData(), 0700);
    if (!asUser) GTEST_SKIP() << "cannot act as an ordinary user";

    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, Msg::Kind::Plain);
    EXPECT_EQ(messages[0].text, kChangeError);
    EXPECT_EQ(readFile("unins000.dll"), kFirstAccessStore);
    // The folder, hidden files included, holds only the store, so no partial file was left behind.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"unins000.dll"});
    EXPECT_EQ(visibleWindows(), QList<QWidget*>{frmCambiaPassword});
    frmCambiaPassword->close();
    login();
}

// The file dialog remembers its folder for the run, and writes nothing in the user's folders.
TEST_F(ShellWindows, FileDialogHistoryStaysInMemory)
{
    QFile conf(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
               QStringLiteral("/QtProject.conf"));
    const auto contents = [&conf] {
        // A missing file reads as a marker text, so a file that is absent both before and after
        // also compares equal.
        if (!conf.open(QIODevice::ReadOnly)) return QByteArray("(none)");
        const QByteArray all = conf.readAll();
        conf.close();
        return all;
    };
    const QByteArray before = contents();
    {
        // The dialog is opened and rejected inside a scope, so it is destroyed before the checks.
        QFileDialog dialog;
        dialog.setDirectory(folder());
        dialog.open();
        dialog.reject();
    }
    // A new dialog starts in the folder the previous one used, yet the settings file is unchanged.
    EXPECT_EQ(QDir(QFileDialog().directory()), QDir(folder()));
    EXPECT_EQ(contents(), before);
}

TEST_F(ShellWindows, TilesShowTheirWindowAndClosingItReturnsToTheStartScreen)
{
    login();
    // Each tile has a picture and a button, and both must open only that tile's window.
    const struct {
        const char* img;
        const char* btn;
        QWidget* window;
    } tiles[] = {
        {"imgAutomezzi", "btnAutomezzi", frmFlotta},   {"imgClienti", "btnClienti", frmClienti},
        {"imgFornitori", "btnFornitori", frmFornitori}, {"imgMagazzino", "btnMagazzino", frmMagazzino},
        {"imgInventario", "btnInventario", frmMenuRiepilogo}, {"imgScadenzario", "btnScadenzario", frmScadenzario},
    };
    for (const auto& t : tiles) {
        for (const char* picture : {t.img, t.btn}) {
            QTest::mouseClick(avvio(picture), Qt::LeftButton);
            EXPECT_EQ(visibleWindows(), QList<QWidget*>{t.window}) << picture;
            // Closing the tile's window must leave the start screen as the only visible window,
            // and no end request is made.
            t.window->close();
            EXPECT_EQ(visibleWindows(), QList<QWidget*>{frmAvvio}) << picture;
        }
    }
    EXPECT_EQ(ended, 0);
}

TEST_F(ShellWindows, StartScreenExitAndClosingEndTheProgram)
{
    login();
    // The exit picture ends the program, and closing the start screen after showing it again ends
    // it a second time.
    QTest::mouseClick(avvio("imgEsci"), Qt::LeftButton);
    EXPECT_EQ(ended, 1);
    frmAvvio->showMaximized();
    frmAvvio->close();
    EXPECT_EQ(ended, 2);
}

TEST_F(ShellWindows, WebSiteAndAboutWindowKeepTheStartScreen)
{
    login();
    // The site icon opens the web address through the fixture's opener, which records it in
    // opened.
    QTest::mouseClick(avvio("icoSito"), Qt::LeftButton);
    EXPECT_EQ(opened, QStringList{QStringLiteral("https://www.tarvelio.it")});

    QPointer<QDialog> shown;
    setModalHandler([&](QDialog* d) {
        shown = d;
        auto* splash = qobject_cast<TfrmSplash*>(d);
        ASSERT_NE(splash, nullptr);
        EXPECT_EQ(d->parentWidget(), frmAvvio);
        // Pressing the link turns it orange and releasing turns it dark blue; that press and
        // release open the site, and so does the picture click.
        QTest::mousePress(splash->lnkWeb, Qt::LeftButton);
        EXPECT_EQ(splash->lnkWeb->colour(), QColor(0xFF, 0xA5, 0x00));
        QTest::mouseRelease(splash->lnkWeb, Qt::LeftButton);
        EXPECT_EQ(splash->lnkWeb->colour(), QColor(0x00, 0x00, 0x8B));
        QTest::mouseClick(splash->imgWeb, Qt::LeftButton);
        splash->btnChiudi->click();
    });
    QTest::mouseClick(avvio("imgCopyright"), Qt::LeftButton);
    EXPECT_TRUE(shown.isNull());  // freed after use
    // Three opens: the icon, the link click and the picture.
    EXPECT_EQ(opened, QStringList({QStringLiteral("https://www.tarvelio.it"), QStringLiteral("https://www.tarvelio.it"),
                                   QStringLiteral("https://www.tarvelio.it")}));
    EXPECT_EQ(visibleWindows(), QList<QWidget*>{frmAvvio});
}

TEST_F(ShellWindows, OverviewHelpShowsTitleAndParagraphsAndOpensTheGuide)
{
    login();
    const QStringList paragraphs = OverviewHelpParagraphs();
    // The overview help has 54 paragraphs, and the product name appears in the 1st, 50th, 53rd and
    // 54th, counting from one.
    ASSERT_EQ(paragraphs.size(), 54);
    EXPECT_EQ(paragraphs[51], QStringLiteral("Il software può essere utilizzato anche in una rete locale se si ha "
                                             "necessità di condividere gli archivi fra più postazioni di lavoro."));
    for (int n : {1, 50, 53, 54}) EXPECT_TRUE(paragraphs[n - 1].contains(QStringLiteral("Tarvelio 2.0"))) << n;

    QPointer<QDialog> shown;
    setModalHandler([&](QDialog* d) {
        shown = d;
        auto* guida = qobject_cast<TfrmGuida*>(d);
        ASSERT_NE(guida, nullptr);
        EXPECT_EQ(d->parentWidget(), frmAvvio);
        EXPECT_EQ(guida->lblTitolo->text(), QStringLiteral("Uno sguardo a Tarvelio 2.0."));
        EXPECT_TRUE(guida->txtGuida->isReadOnly());
        // The text box holds the paragraphs with one empty line between them.
        EXPECT_EQ(guida->txtGuida->toPlainText(), paragraphs.join(QStringLiteral("\n\n")));
        // Pressing the PDF picture colours the link, not the picture; that press and release open
        // the guide once, and the link click opens it again.
        QTest::mousePress(guida->imgPDF, Qt::LeftButton);
        EXPECT_EQ(guida->lnkWeb->colour(), QColor(0xFF, 0xA5, 0x00));
        QTest::mouseRelease(guida->imgPDF, Qt::LeftButton);
        EXPECT_EQ(guida->lnkWeb->colour(), QColor(0x00, 0x00, 0x8B));
        QTest::mouseClick(guida->lnkWeb, Qt::LeftButton);
    });
    QTest::mouseClick(avvio("imgGuida"), Qt::LeftButton);
    EXPECT_TRUE(shown.isNull());
    // The guide path is the program folder followed by Guida.pdf, wrapped in double quotes.
    const QString guide = QStringLiteral("\"") + folder() + QStringLiteral("Guida.pdf\"");
    EXPECT_EQ(opened, QStringList({guide, guide}));
    EXPECT_EQ(visibleWindows(), QList<QWidget*>{frmAvvio});
}

TEST(HelpText, ParagraphsAreJoinedByEmptyLines)
{
    // The joining function puts two CRLF pairs between paragraphs; an empty list gives an empty
    // string, and a single paragraph comes back unchanged.
    EXPECT_EQ(JoinHelpParagraphs({}), QString());
    EXPECT_EQ(JoinHelpParagraphs({QStringLiteral("Uno.")}), QStringLiteral("Uno."));
    EXPECT_EQ(JoinHelpParagraphs({QStringLiteral("Uno."), QStringLiteral("Due."), QStringLiteral("Tre.")}),
              QStringLiteral("Uno.\r\n\r\nDue.\r\n\r\nTre."));
}
