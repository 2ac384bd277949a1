#include "shell/Start.h"
#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    createWindows();
    return app.exec();
}
