/*
 * Computes the frame checksum in unsigned numbers, where overflow wraps, and turns to signed ones
 * only for the steps that need the sign.
 */
#include "core/codecs/HashAlgorithms.h"

namespace zorva {

int32_t HashAlgorithms::fnvHash(ByteSpan data) {
    constexpr uint32_t offsetBasis = 0x811C9DC5;
    constexpr uint32_t prime = 0x01000193;
    const auto shiftSigned = [](uint32_t bits, int count) { return static_cast<int32_t>(bits) >> count; };

    uint32_t hash = offsetBasis;
    // The cast extends the sign: byte 0x80 enters as 0xFFFFFF80 and so flips the upper 24 bits
    // too.
    for (const uint8_t byte : data) hash = (hash ^ static_cast<int8_t>(byte)) * prime;
    hash += hash << 13;
    hash ^= shiftSigned(hash, 7);
    hash += hash << 3;
    hash ^= shiftSigned(hash, 17);
    hash += hash << 5;
    return static_cast<int32_t>(hash);
}

}  // namespace zorva
