#include "shell/Start.h"
#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Italian texts on the standard buttons of message boxes ("Annulla", "Sì", "No").
    QTranslator qtItalian;
    if (qtItalian.load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtItalian);
    // The run ends only through the login's "Esci" and the start screen's exit or closing.
    QApplication::setQuitOnLastWindowClosed(false);
    createWindows();
    return app.exec();
}
