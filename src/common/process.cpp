/*
 * Installs a do-nothing SIGXFSZ handler, so a write over the file-size limit returns EFBIG instead
 * of ending the process.
 */
#include "common/process.h"
#include <csignal>

namespace {
extern "C" void NothingOnFileSizeLimit(int) {}
}  // namespace

void SetUpProcess()
{
    struct sigaction action {};
    action.sa_handler = NothingOnFileSizeLimit;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGXFSZ, &action, nullptr);
}
