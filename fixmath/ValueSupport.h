#pragma once

#include <any>
#include <cstdint>

#include "base/Errors.h"

// What the value types of this folder share in their `Equals` and `GetHashCode`.
namespace zorva {

/// Whether `boxed` holds a T, and an equal one.
template <class T>
bool HoldsEqual(const std::any& boxed, const T& value) {
    const T* held = std::any_cast<T>(&boxed);
    return held && *held == value;
}

/// The T that `boxed` holds. Throws when it holds nothing or something else.
template <class T>
const T& Unbox(const std::any& boxed) {
    if (!boxed.has_value()) ThrowNull(typeid(T));
    const T* held = std::any_cast<T>(&boxed);
    if (!held) ThrowCast(boxed.type(), typeid(T));
    return *held;
}

/// The hash of a value with four parts.
template <class Part>
std::int32_t MixHashes(const Part& a, const Part& b, const Part& c, const Part& d) {
    const auto shiftedB = static_cast<std::int32_t>(static_cast<std::uint32_t>(b.GetHashCode()) << 2);  // Drops bits.
    return a.GetHashCode() ^ shiftedB ^ (c.GetHashCode() >> 2) ^ (d.GetHashCode() >> 1);
}

/// The `x`, `y`, `z` or `w` of `value`; any other index throws `message`.
template <class FourComponents>
auto& ComponentAt(FourComponents& value, int index, const char* message) {
    switch (index) {
        case 0: return value.x;
        case 1: return value.y;
        case 2: return value.z;
        case 3: return value.w;
        default: throw IndexError(message);
    }
}

}  // namespace zorva
