#include "shell/Start.h"
#include <QApplication>
#include <gtest/gtest.h>

// Every test binary runs with a QApplication, offscreen unless told otherwise.
int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    RegisterWindows();
    return RUN_ALL_TESTS();
}
