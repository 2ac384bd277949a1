// Under a file-size limit (ulimit -f) a write past it fails like one on a full disk: the program
// started as usual shows its message and goes on. Each case runs in a child process of its own
// that starts from the default action of SIGXFSZ (which ends the process), sets its process up
// and starts the program's windows as the program does, and must end with status 0, having
// checked what it saw. A file written whole is replaced whole or not at all, also where its
// folder refuses new files, with or without a limit. A program the opener starts gets the
// signal's default action back.
#include "Cards.h"
#include "NoNewFiles.h"
#include "TestSupport.h"
#include "common/archive.h"
#include "common/process.h"
#include "common/ui/ExportWindow.h"
#include "common/ui/Modal.h"
#include "common/ui/PictureCommand.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/Password.h"
#include "shell/Start.h"
#include "suppliers/ExpFornitori.h"
#include "suppliers/Fornitori.h"
#include "common/ui/OpenURL.h"
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {
const QByteArray kStore = "[Accesso]\r\nValore=E4DAB2BE1E4CC6849753EBB18C7B\r\n";  // "GIRASOLEBIANCO"

class FileSizeLimit : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        GTEST_FLAG_SET(death_test_style, "threadsafe");  // the child starts afresh, not forked mid-run
    }

    // In the child: the program's start-up, then a limit of bytes on every file written, then
    // act, which returns what went wrong ("" for nothing). Prints the outcome, ends with status 0.
    [[noreturn]] void runLimited(rlim_t bytes, const std::function<QStringList()>& act)
    {
        std::signal(SIGXFSZ, SIG_DFL);
        SetUpProcess();
        createWindows();
        rlimit before{};
        ::getrlimit(RLIMIT_FSIZE, &before);
        rlimit limit = before;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const QStringList faults = act();
        ::setrlimit(RLIMIT_FSIZE, &before);  // the test reads what follows from a file
        std::fprintf(stderr, "esito: %s\n", faults.isEmpty() ? "ok" : qPrintable(faults.join(QStringLiteral("; "))));
        std::fflush(stderr);
        std::_Exit(0);
    }
    // What differs between the messages shown and the expected ones.
    QStringList expectMessages(const std::vector<ShownMessage>& expected) const
    {
        QStringList faults;
        if (messages.size() != expected.size()) faults << QStringLiteral("%1 messages").arg(messages.size());
        for (std::size_t i = 0; i < qMin(messages.size(), expected.size()); ++i)
            if (messages[i].kind != expected[i].kind || messages[i].text != expected[i].text)
                faults << QStringLiteral("message %1: %2").arg(i).arg(messages[i].text);
        return faults;
    }
};
}  // namespace

TEST_F(FileSizeLimit, CardSaveGivesTheAccessErrorAndKeepsTheCard)
{
    EXPECT_EXIT(runLimited(1000,
                           [&] {
                               frmFornitori->txtDitta->setText(QStringLiteral("Ricambi Rossi"));
                               frmFornitori->cmdSalvaClick();
                               QStringList faults = expectMessages({{Msg::Kind::Error, kAccessError}});
                               if (frmFornitori->txtDitta->text() != QStringLiteral("Ricambi Rossi"))
                                   faults << QStringLiteral("card lost");
                               if (!frmFornitori->lblPosizione->text().isEmpty()) faults << QStringLiteral("position set");
                               if (CardArchive(QStringLiteral("Fornitori.pro"), FornitoreLayout()).count() != 0)
                                   faults << QStringLiteral("card counted");
                               return faults;
                           }),
                testing::ExitedWithCode(0), "esito: ok");
}

TEST_F(FileSizeLimit, ExportGivesTheExportErrorAndKeepsTheOldFile)
{
    EXPECT_EXIT(
        {
            CardArchive a(QStringLiteral("Fornitori.pro"), FornitoreLayout());
            for (int i = 0; i < 200; ++i)
                a.append(MakeRecord(FornitoreLayout(), {{"Ditta", "Fornitore con un nome piuttosto lungo"}}));
            writeFile(QStringLiteral("Fornitori.xls"), "file di prima");
            runLimited(64 * 1024, [&] {
                TfrmExpFornitori w;
                setModalHandler([](QDialog* d) { static_cast<ExportWindow*>(d)->cmdEsportaClick(); });
                runModal(&w);
                setModalHandler(nullptr);
                QStringList faults = expectMessages({{Msg::Kind::Confirmation, kExportAsk}, {Msg::Kind::Plain, kExportError}});
                if (readFile(QStringLiteral("Fornitori.xls")) != "file di prima") faults << QStringLiteral("file changed");
                if (!opened.isEmpty()) faults << QStringLiteral("file opened");
                return faults;
            });
        },
        testing::ExitedWithCode(0), "esito: ok");
}

TEST_F(FileSizeLimit, PasswordChangeGivesItsErrorAndTheOldPasswordStillOpens)
{
    EXPECT_EXIT(
        {
            writeFile(QStringLiteral("unins000.dll"), kStore);
            runLimited(20, [&] {
                frmPassword->btnCambiaPassword->click();
                frmCambiaPassword->txtPasswordOld->setText(QStringLiteral("girasolebianco"));
                frmCambiaPassword->txtPasswordNew->setText(QStringLiteral("nuova password lunga"));
                frmCambiaPassword->txtConferma->setText(QStringLiteral("nuova password lunga"));
                frmCambiaPassword->cmdOK->click();
                QStringList faults = expectMessages(
                    {{Msg::Kind::Plain, QStringLiteral("Attenzione: si è verificato un errore durante la procedura di "
                                                       "modifica della password. Si consiglia di reinstallare il "
                                                       "software.")}});
                if (readFile(QStringLiteral("unins000.dll")) != kStore) faults << QStringLiteral("store changed");
                frmCambiaPassword->close();
                frmPassword->txtPassword->setText(QStringLiteral("girasolebianco"));
                frmPassword->cmdOK->click();
                if (!frmAvvio->isVisible()) faults << QStringLiteral("old password refused");
                return faults;
            });
        },
        testing::ExitedWithCode(0), "esito: ok");
}

namespace {
// A command that writes a file whole, carried out through its window; before that, prepare
// gives it what it needs. refused is what it shows when it cannot write its file.
struct WholeFileCommand {
    const char* label;
    QString file;
    std::vector<ShownMessage> refused;
    std::function<void()> prepare;
    std::function<void()> run;
};
void PrintTo(const WholeFileCommand& c, std::ostream* os) { *os << c.label; }

// Made at first use: the messages come from constants of other files.
const std::vector<WholeFileCommand>& WholeFileCommands()
{
    static const std::vector<WholeFileCommand> commands = {
        {"SupplierExport", QStringLiteral("Fornitori.xls"),
         {{Msg::Kind::Confirmation, kExportAsk}, {Msg::Kind::Plain, kExportError}},
         [] {
             CardArchive a(QStringLiteral("Fornitori.pro"), FornitoreLayout());
             for (int i = 0; i < 20; ++i)
                 a.append(MakeRecord(FornitoreLayout(), {{"Ditta", "Fornitore con un nome piuttosto lungo"}}));
         },
         [] {
             TfrmExpFornitori w;
             setModalHandler([](QDialog* d) {
                 QTest::mouseClick(d->findChild<QWidget*>(QStringLiteral("cmdEsporta")), Qt::LeftButton);
             });
             runModal(&w);
             setModalHandler(nullptr);
         }},
        {"SupplierSheetPdf", QStringLiteral("Fornitore.pdf"),
         {{Msg::Kind::Plain, QString::fromUtf8("Attenzione: il sistema non permette di esportare la scheda in PDF.\n\r\n\r"
                                               "Accertarsi che il file non sia già aperto.")}},
         [] {},
         [] {
             frmFornitori->show();
             QTest::keyClicks(frmFornitori->txtDitta, QStringLiteral("Ricambi Rossi"));
             QTest::mouseClick(frmFornitori->cmdPDF, Qt::LeftButton);
         }},
    };
    return commands;
}

// No limit, or one well below what each command writes.
constexpr rlim_t kNoLimit = RLIM_INFINITY;
constexpr rlim_t kLimits[] = {kNoLimit, 1000};

class FolderWithoutNewFiles : public FileSizeLimit,
                              public testing::WithParamInterface<std::tuple<WholeFileCommand, rlim_t>> {};
}  // namespace

// The old file is writable but no temporary file can be made beside it: the command refuses with
// its own message and the old file keeps every byte; it is never written in place.
TEST_P(FolderWithoutNewFiles, CommandGivesItsErrorAndKeepsTheOldFileWhole)
{
    const WholeFileCommand& command = std::get<0>(GetParam());
    const rlim_t limit = std::get<1>(GetParam());
    {
        NoNewFiles probe(folder());
        if (!probe.ok()) GTEST_SKIP() << "this system lets the process create files in any folder";
    }
    const QByteArray old = "il file di prima, che deve restare com'era";
    EXPECT_EXIT(
        {
            command.prepare();
            writeFile(command.file, old);
            runLimited(limit, [&] {
                QStringList faults;
                {
                    NoNewFiles folderLock(folder());
                    if (!folderLock.ok()) return QStringList{QStringLiteral("the folder takes new files")};
                    command.run();
                    faults = expectMessages(command.refused);
                }
                if (readFile(command.file) != old) faults << QStringLiteral("old file changed");
                if (!opened.isEmpty()) faults << QStringLiteral("file opened");
                return faults;
            });
        },
        testing::ExitedWithCode(0), "esito: ok");
}

INSTANTIATE_TEST_SUITE_P(
    WholeFiles, FolderWithoutNewFiles,
    testing::Combine(testing::ValuesIn(WholeFileCommands()), testing::ValuesIn(kLimits)),
    [](const testing::TestParamInfo<FolderWithoutNewFiles::ParamType>& param) {
        return std::string(std::get<0>(param.param).label) +
               (std::get<1>(param.param) == kNoLimit ? "" : "UnderAFileSizeLimit");
    });

// The opener's program runs with the signal's default action: a caught signal is reset when a
// program is executed, an ignored one would stay ignored in it and in everything it starts.
TEST(FileSizeLimitSignal, AProgramTheOpenerStartsHasTheSignalsDefaultAction)
{
    struct sigaction now {};
    ASSERT_EQ(sigaction(SIGXFSZ, nullptr, &now), 0);
    ASSERT_NE(now.sa_handler, SIG_IGN);
    ASSERT_NE(now.sa_handler, SIG_DFL);  // caught here, as the program's process set-up left it

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString report = dir.filePath(QStringLiteral("stato"));
    QFile opener(dir.filePath(QStringLiteral("xdg-open")));
    ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
    opener.write("#!/bin/sh\ngrep '^SigIgn' /proc/$$/status > '" + QFile::encodeName(report) + ".tmp' && mv '" +
                 QFile::encodeName(report) + ".tmp' '" + QFile::encodeName(report) + "'\n");
    opener.close();
    opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(dir.path()) + ':' + path);
    TMisc::setOpenHandler(nullptr);
    TMisc::Open(QStringLiteral("\"/tmp/scheda.pdf\""));
    qputenv("PATH", path);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(report); }, 20000));

    QFile status(report);
    ASSERT_TRUE(status.open(QIODevice::ReadOnly));
    const QByteArray line = status.readAll().trimmed();  // "SigIgn:\t0000000000000000"
    bool ok = false;
    const qulonglong ignored = line.mid(line.indexOf(':') + 1).trimmed().toULongLong(&ok, 16);
    ASSERT_TRUE(ok) << line.constData();
    EXPECT_EQ(ignored & (1ull << (SIGXFSZ - 1)), 0u) << line.constData();
}
