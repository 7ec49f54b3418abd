#pragma once

namespace zorva::battle {

/// The entry of both programs. They take no arguments: all their files lie beside the executable.
struct Program {
    /// Gives the exit code: 0, or 1 after printing why the program could not go on.
    int Main() const;

    /// Replays one saved report instead of serving.
    bool localServer = false;
};

}  // namespace zorva::battle
