#pragma once

#include "battle/verifier/HttpListener.h"

namespace zorva::battle {

/// The entry of both programs. All their files lie beside the executable.
struct Program {
    /// Gives the exit code: 0, or 1 after printing why the program could not go on.
    int Main() const;

    /// Replays one saved report instead of serving.
    bool localServer = false;
    /// The server's, from its command line.
    HttpLimits limits;
};

}  // namespace zorva::battle
