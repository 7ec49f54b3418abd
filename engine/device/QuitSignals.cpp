/*
 * Turns the first SIGINT or SIGTERM into a number that the program polls, with an atomic as the
 * only thing the handler shares with other threads.
 */
#include "engine/device/QuitSignals.h"

#include <atomic>
#include <csignal>

namespace zorva::engine {
namespace {

std::atomic<int> received = 0;
bool isTaken = false;

extern "C" void OnQuitSignal(int number) {
    if (received.exchange(number) != 0) {
        std::signal(number, SIG_DFL);
        // The signal is blocked while its handler runs, so the default action ends the process as
        // soon as this one returns.
        std::raise(number);
    }
}

}  // namespace

void QuitSignals::Install() {
    static const bool installed = [] {
        struct sigaction action = {};
        action.sa_handler = OnQuitSignal;
        sigemptyset(&action.sa_mask);
        for (const int number : {SIGINT, SIGTERM}) sigaction(number, &action, nullptr);
        return true;
    }();
    (void)installed;
}

int QuitSignals::Received() {
    return received;
}

bool QuitSignals::TakeNew() {
    if (isTaken || Received() == 0) return false;
    isTaken = true;
    return true;
}

}  // namespace zorva::engine
