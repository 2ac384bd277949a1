#include "FreshStart.h"
#include "common/process.h"
#include "common/ui/WheelGuard.h"
#include "shell/Start.h"
#include <QApplication>
#include <gtest/gtest.h>

namespace {
QtMessageHandler gDefaultHandler = nullptr;

// A help window showing a text that the user guide lacks fails the test that opened it.
void FailOnUnregisteredHelp(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg && text.startsWith(QLatin1String("Help text missing from the user guide")))
        ADD_FAILURE() << text.toStdString() << " (register it with RegisterHelp)";
    if (gDefaultHandler) gDefaultHandler(type, context, text);
}
}  // namespace

// Every test binary starts its process as the program does and runs with a QApplication,
// offscreen unless told otherwise.
int main(int argc, char** argv)
{
    SetUpProcess();
    gDefaultHandler = qInstallMessageHandler(FailOnUnregisteredHelp);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    KeepWheelOffUnfocusedInputs();
    RegisterWindows();
    StartEachTestAfresh();
    return RUN_ALL_TESTS();
}
