#pragma once

#include <cstdint>
#include <span>

#include "base/Text.h"

namespace zorva {

/// Deployment settings of the resource layer. The script host shows them to the scripts under the same names.
struct ResourceSettings {
    static constexpr int DefaultScrambleCode = 0x5A;

    /// Its low byte scrambles scripts, "_jit" tables and the battle code. It must be the packer's.
    static inline int LUA_CODE = DefaultScrambleCode;
    static constexpr int64_t DefaultMaxUndeclaredDownloadBytes = int64_t{256} << 20;

    /// The most that a download may bring when its record declares no size, as the version files don't. One that
    /// declares a size may bring no more than that, or than LZ4 can make of it when the file travels compressed.
    static inline int64_t maxUndeclaredDownloadBytes = DefaultMaxUndeclaredDownloadBytes;
    /// The package pieces lie in the store's expansion file instead of the app's own package.
    static inline bool USE_OBB = false;
};

/// Whether a table at this resource path is stored scrambled.
inline bool IsScrambledTable(std::string_view path) {
    return Contains(path, ".bytes") && Contains(path, "_jit");
}

/// Scrambles, and so also unscrambles. This keeps idle eyes off the scripts; it is no encryption.
inline void Scramble(std::span<uint8_t> bytes, int code = ResourceSettings::LUA_CODE) {
    for (uint8_t& byte : bytes) byte ^= static_cast<uint8_t>(code);
}

}  // namespace zorva
