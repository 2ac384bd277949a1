/*
 * Counts the processors the process may use and runs numbered parts of a job on parallel threads,
 * rethrowing the first exception once every part has ended.
 */
#include "common/threads.h"
#include <exception>
#include <mutex>
#include <sched.h>
#include <system_error>
#include <thread>
#include <vector>

int Processors()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    // The affinity mask counts only the CPUs this process may run on; when the call fails or the
    // mask is empty, the hardware count is used, or 1 when that is unknown.
    if (::sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return CPU_COUNT(&set);
    const unsigned n = std::thread::hardware_concurrency();
    return n > 0 ? int(n) : 1;
}

void RunParts(int parts, const std::function<void(int)>& work)
{
    std::exception_ptr failure;
    std::mutex failureLock;
    // Each part's exception is caught here, so no thread ends by throwing; under the lock, only
    // the first one is kept.
    auto run = [&](int part) {
        try {
            work(part);
        } catch (...) {
            const std::lock_guard<std::mutex> hold(failureLock);
            if (!failure) failure = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    if (parts > 1) threads.reserve(std::size_t(parts - 1));
    try {
        for (int part = 1; part < parts; ++part) threads.emplace_back(run, part);
    } catch (const std::system_error&) {
        // When a thread cannot be started, the parts not yet started run here one after another,
        // while the threads already made keep running theirs.
        for (int part = int(threads.size()) + 1; part < parts; ++part) run(part);
    }
    // Part 0 runs on the caller after the other threads have been started.
    if (parts > 0) run(0);
    // Every thread is joined before any rethrow, so no std::thread is destroyed while still
    // joinable.
    for (std::thread& t : threads) t.join();
    if (failure) std::rethrow_exception(failure);
}
