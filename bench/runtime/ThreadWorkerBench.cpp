/*
 * Checks that a worker with nothing to do sleeps instead of spinning, by the processor time the
 * process uses during a pause.
 */
#include <ctime>
#include <thread>

#include "bench/support/Ratio.h"
#include "runtime/ThreadWorker.h"

namespace zorva {
namespace {

const bench::Ratio idleWorker("runtime: an idle batch worker's share of a processor", bench::AtMost(0.01), [] {
    const std::chrono::duration<double> pause(0.3);
    ThreadWorker::Add([] {});
    std::this_thread::sleep_for(pause);  // Starting the thread is not idling.
    const std::clock_t start = std::clock();
    std::this_thread::sleep_for(pause);
    // std::clock counts all threads of the process: 3 ms used in 0.3 s gives 0.01.
    const double used = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    ThreadWorker::Stop();
    return used / pause.count();
});

}  // namespace
}  // namespace zorva
