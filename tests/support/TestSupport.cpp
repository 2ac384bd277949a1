/*
 * For each test, installs handlers that turn message boxes, opened targets, the clock, modal
 * windows and file dialogs into recordings or failures inside the fixture, and TearDown removes
 * them all. Messages are appended to messages and answered from the front of answers, and opened
 * targets collect in opened. The clock reads the fixture's clock field on each call, so a test may
 * move it mid-test.
 */
#include "TestSupport.h"
#include "ModalWindow.h"
#include "common/ProgramFolder.h"
#include "common/dates.h"
#include "common/ui/Modal.h"
#include "common/ui/OpenURL.h"
#include "validators/AllegaCartella.h"
#include <QDialog>
#include <QFile>

void ProgramFixture::SetUp()
{
    // An invalid temporary folder stops SetUp here, before any handler is installed.
    ASSERT_TRUE(m_dir.isValid());
    setProgramFolder(m_dir.path());
    messages.clear();
    Msg::setHandler([this](Msg::Kind k, const QString& t) {
        messages.push_back({k, t});
        // An empty queue answers true. For example, answers {false} makes the first box return
        // false and every later one true.
        if (answers.empty()) return true;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    });
    TMisc::setOpenHandler([this](const QString& target) { opened << target; });
    setClock([this] { return clock; });
    // A window or file dialog that a test did not expect fails the test instead of waiting.
    FailOnUnexpectedModal();
    TfrmAllegaCartella::setFileChooser([](QWidget*, const QString& title, const QString&) {
        ADD_FAILURE() << "unexpected file dialog " << title.toStdString();
        return QString();
    });
}

void FailOnUnexpectedModal()
{
    setModalHandler([](QDialog* d) {
        ADD_FAILURE() << "unexpected modal window " << d->objectName().toStdString();
        d->reject();
    });
}

void ProgramFixture::TearDown()
{
    Msg::setHandler(nullptr);
    setModalHandler(nullptr);
    TfrmAllegaCartella::setFileChooser(nullptr);
    TMisc::setOpenHandler(nullptr);
    setClock(nullptr);
    setProgramFolder(QString());
}

QString ProgramFixture::folder() const { return m_dir.path() + QLatin1Char('/'); }

QByteArray ProgramFixture::readFile(const QString& name) const
{
    QFile f(filePath(name));
    if (!f.open(QIODevice::ReadOnly)) return QByteArray();
    return f.readAll();
}

void ProgramFixture::writeFile(const QString& name, const QByteArray& bytes) const
{
    QFile f(filePath(name));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

const char* KindName(Msg::Kind k)
{
    switch (k) {
    case Msg::Kind::Warning: return "warning";
    case Msg::Kind::Information: return "information";
    case Msg::Kind::Error: return "error";
    case Msg::Kind::Confirmation: return "confirmation";
    case Msg::Kind::Plain: return "plain";
    }
    // Reached only for a value outside the five named kinds.
    return "?";
}

void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
