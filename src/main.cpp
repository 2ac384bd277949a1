#include "common/memory.h"
#include "common/process.h"
#include "shell/Start.h"
#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>

namespace {
const char* const kNeedsDesktop =
    "Tarvelio ha bisogno di un desktop grafico: avviarlo da una sessione grafica (schermo non disponibile).\n";

// Without a desktop the toolkit stops the program with a fatal message about its platform
// plugin; the user gets one line instead.
void QuitWithoutDesktop(QtMsgType type, const QMessageLogContext&, const QString&)
{
    if (type != QtFatalMsg) return;
    std::fputs(kNeedsDesktop, stderr);
    std::_Exit(1);
}

bool NoDesktopAtAll()
{
    return qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
           qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}
}  // namespace

int main(int argc, char* argv[])
{
    if (NoDesktopAtAll()) {
        std::fputs(kNeedsDesktop, stderr);
        return 1;
    }
    SetUpProcess();
    KeepFreedMemory();
    const QtMessageHandler previous = qInstallMessageHandler(QuitWithoutDesktop);
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);
    // Italian texts on the standard buttons of message boxes ("Annulla", "Sì", "No").
    QTranslator qtItalian;
    if (qtItalian.load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtItalian);
    // The run ends only through the login's "Esci" and the start screen's exit or closing.
    QApplication::setQuitOnLastWindowClosed(false);
    createWindows();
    return app.exec();
}
