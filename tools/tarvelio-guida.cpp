// Build step: tarvelio-guida <file> writes the PDF user guide from every help text of the program.
#include "common/report/Guide.h"
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    // Drawing the logo needs no desktop: the build may run without one.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: tarvelio-guida <file>\n");
        return 2;
    }
    if (RegisteredHelp().empty() || !WriteGuide(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "tarvelio-guida: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
