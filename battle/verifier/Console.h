#pragma once

#include <termios.h>

#include <optional>

namespace zorva::battle {

/// The operator's ways to end the server: the Escape key, SIGINT and SIGTERM. Owned by the main thread, which must make
/// it before any other thread. Having no terminal, or no input at all, is normal.
class Console {
public:
    /// Keeps a socket from taking the place of a closed standard stream, and a closed pipe from ending the process.
    static void PrepareStreams();

    Console();
    ~Console();
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    /// True when the operator asks to quit, false after `Interrupt`. Only the first key counts.
    bool WaitForQuit();
    /// Any thread may call it.
    void Interrupt();

private:
    bool ReadsEscape();
    void RestoreTerminal();

    int signals = -1;
    int interrupts = -1;
    /// The terminal's own mode, while it delivers single keys.
    std::optional<termios> savedMode;
};

}  // namespace zorva::battle
