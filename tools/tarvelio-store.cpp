// Set-up helper: tarvelio-store <folder> writes the password store with the first-access
// password into the program folder, only when the folder has no store yet.
#include "common/ini.h"
#include "shell/PasswordStore.h"
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: tarvelio-store <program folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    try {
        if (PasswordStore::createIfMissing(folder))
            std::printf("Password store created with the first-access password.\n");
    } catch (const IniFileError& e) {
        std::fprintf(stderr, "tarvelio-store: %s\n", e.what());
        return 1;
    }
    return 0;
}
