#pragma once

namespace zorva::engine {

/// SIGINT and SIGTERM ask the application to quit, as closing its window does. The window's event loop hears of them;
/// what must notice them on another thread, such as the watch over scripts that do not return, asks `Received`. A
/// second signal, while the first has not ended the process, ends it at once.
class QuitSignals {
public:
    /// Takes the two signals over from whatever handled them before. Once is enough; later calls do nothing.
    static void Install();
    /// The signal that came, or 0. Any thread may ask.
    static int Received();
    /// Whether one came since the last call. Main thread.
    static bool TakeNew();
};

}  // namespace zorva::engine
