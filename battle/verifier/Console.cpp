/*
 * Turns a key press or a termination signal into the return value of one blocking wait. The
 * constructor routes the signals into a descriptor and opens a second one for `Interrupt`, so that
 * `WaitForQuit` can poll both along with standard input. A terminal is switched to single keys
 * meanwhile, and gets its saved mode back after the first other input or on destruction.
 */
#include "battle/verifier/Console.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <system_error>

namespace zorva::battle {
namespace {

constexpr char EscapeKey = 27;

int Checked(int result, const char* call) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), call);
    return result;
}

}  // namespace

void Console::PrepareStreams() {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(stream, F_GETFD) < 0) Checked(open("/dev/null", O_RDWR), "open");  // Takes the lowest free number.
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // The last two would stop a server that runs in the background of a terminal.
    for (const int ignored : {SIGPIPE, SIGTTIN, SIGTTOU}) std::signal(ignored, SIG_IGN);
}

Console::Console() {
    sigset_t quitSignals;
    sigemptyset(&quitSignals);
    sigaddset(&quitSignals, SIGINT);
    sigaddset(&quitSignals, SIGTERM);
    // Blocked, the signals stay pending for the descriptor instead of ending the process. Threads
    // started later inherit this mask.
    pthread_sigmask(SIG_BLOCK, &quitSignals, nullptr);
    signals = Checked(signalfd(-1, &quitSignals, 0), "signalfd");
    interrupts = Checked(eventfd(0, 0), "eventfd");

    // A background job must leave the terminal's mode to the foreground one.
    if (termios mode; tcgetpgrp(STDIN_FILENO) == getpgrp() && tcgetattr(STDIN_FILENO, &mode) == 0) {
        savedMode = mode;
        mode.c_lflag &= ~(ICANON | ECHO);
        mode.c_cc[VMIN] = 1;
        tcsetattr(STDIN_FILENO, TCSANOW, &mode);
    }
}

Console::~Console() {
    RestoreTerminal();
    close(signals);
    close(interrupts);
}

bool Console::WaitForQuit() {
    pollfd sources[] = {{signals, POLLIN}, {interrupts, POLLIN}, {STDIN_FILENO, POLLIN}};
    auto& [signal, interrupt, input] = sources;
    while (true) {
        if (poll(sources, std::size(sources), -1) < 0) continue;
        if (signal.revents) return true;
        if (interrupt.revents) return false;
        if (ReadsEscape()) return true;
        RestoreTerminal();
        // `poll` skips a negative descriptor; at end of input it would otherwise return at once,
        // forever.
        input.fd = -1;
    }
}

void Console::Interrupt() {
    // Nothing reads the counter back, so a call made before the wait still ends it.
    eventfd_write(interrupts, 1);
}

bool Console::ReadsEscape() {
    char key[8];
    const ssize_t length = read(STDIN_FILENO, key, sizeof key);
    const bool isSequence = savedMode && length > 1;  // An arrow key also begins with the escape character.
    return length > 0 && key[0] == EscapeKey && !isSequence;
}

void Console::RestoreTerminal() {
    if (savedMode) tcsetattr(STDIN_FILENO, TCSANOW, &*savedMode);
    savedMode.reset();
}

}  // namespace zorva::battle
