// Runs the desktop tests on an X server and a window manager of their own: an offscreen
// platform has no window manager, so it cannot show what happens to the activation and the
// focus when windows come and go. Without Xvfb, openbox or xdotool the tests skip.
#include "Desktop.h"
#include "common/process.h"
#include "common/ui/WheelGuard.h"
#include "shell/Start.h"
#include <QApplication>
#include <QStandardPaths>
#include <QStringList>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <memory>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
QString gMissing;

// One helper program started with its standard output into a pipe; stopped (and reaped) when
// the object goes, and also when this process dies, so a killed test leaves nothing behind.
class Helper {
public:
    Helper(const std::vector<std::string>& args, const std::string& display)
    {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) return;
        m_pid = fork();
        if (m_pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            dup2(fds[1], STDOUT_FILENO);
            const int null = open("/dev/null", O_WRONLY);
            if (null >= 0) dup2(null, STDERR_FILENO);
            if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
            std::vector<char*> argv;
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execvp(argv[0], argv.data());
            _exit(127);
        }
        close(fds[1]);
        m_out = fds[0];
        if (m_pid < 0) m_pid = 0;
    }
    ~Helper()
    {
        if (m_out >= 0) close(m_out);
        if (m_pid <= 0) return;
        kill(m_pid, SIGTERM);
        // Bounded: a helper that ignores the request is killed.
        for (int i = 0; i < 100; ++i) {
            if (waitpid(m_pid, nullptr, WNOHANG) == m_pid) return;
            usleep(20000);
        }
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
    Helper(const Helper&) = delete;
    Helper& operator=(const Helper&) = delete;

    // The next line of the helper's output, waiting at most timeoutMs; empty when none came.
    std::string readLine(int timeoutMs)
    {
        return readLine(std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs));
    }
    // Whether the helper wrote this line (among others) within timeoutMs.
    bool waitForLine(const std::string& wanted, int timeoutMs)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (m_out >= 0 && std::chrono::steady_clock::now() < end)
            if (readLine(end) == wanted) return true;
        return false;
    }

private:
    std::string readLine(std::chrono::steady_clock::time_point end)
    {
        std::string line;
        while (m_out >= 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left.count() <= 0) break;
            pollfd p{m_out, POLLIN, 0};
            if (poll(&p, 1, int(left.count())) <= 0) break;
            char c = 0;
            if (read(m_out, &c, 1) != 1) {  // the helper ended
                close(m_out);
                m_out = -1;
                break;
            }
            if (c == '\n') return line;
            line += c;
        }
        return std::string();
    }

    pid_t m_pid = 0;
    int m_out = -1;
};

QString MissingTools()
{
    QStringList missing;
    for (const char* tool : {"Xvfb", "openbox", "xdotool"})
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()) missing << QLatin1String(tool);
    return missing.join(QLatin1String(", "));
}
}  // namespace

const QString& DesktopMissing() { return gMissing; }

int main(int argc, char** argv)
{
    SetUpProcess();
    ::testing::InitGoogleTest(&argc, argv);
    std::unique_ptr<Helper> server, manager;
    const QString missing = MissingTools();
    if (!missing.isEmpty()) {
        gMissing = QStringLiteral("a desktop needs programs that are not installed: ") + missing;
    } else {
        // The server picks a free display itself and names it once it takes connections.
        // A small desktop unless TARVELIO_DESKTOP_SCREEN names another size ("1920x1080").
        const QByteArray size = qEnvironmentVariableIsEmpty("TARVELIO_DESKTOP_SCREEN")
                                    ? QByteArray("1366x768")
                                    : qgetenv("TARVELIO_DESKTOP_SCREEN");
        server = std::make_unique<Helper>(
            std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", size.toStdString() + "x24", "-nolisten", "tcp"},
            std::string());
        const std::string number = server->readLine(20000);
        if (number.empty()) {
            gMissing = QStringLiteral("Xvfb did not start");
        } else {
            const std::string display = ":" + number;
            // openbox runs its start-up command once it manages the screen.
            manager = std::make_unique<Helper>(
                std::vector<std::string>{"openbox", "--sm-disable", "--startup", "echo desktop-ready"}, display);
            if (!manager->waitForLine("desktop-ready", 20000)) {
                gMissing = QStringLiteral("openbox did not start on ") + QString::fromStdString(display);
            } else {
                qputenv("DISPLAY", display.c_str());
                qputenv("QT_QPA_PLATFORM", "xcb");
            }
        }
    }
    if (!gMissing.isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    int result = 0;
    {
        QApplication app(argc, argv);  // gone before its display is
        KeepWheelOffUnfocusedInputs();
    RegisterWindows();
        result = RUN_ALL_TESTS();
    }
    return result;
}
