#pragma once

#include "base/Text.h"

namespace zorva {

/// Hashes whose every bit a peer checks, so they follow the peer's arithmetic rather than a library's.
struct HashAlgorithms {
    /// The checksum of game-server frames: FNV-1a with a final mix. The server computes it with signed bytes and
    /// arithmetic shifts, so this does too.
    static int32_t fnvHash(ByteSpan data);
};

}  // namespace zorva
