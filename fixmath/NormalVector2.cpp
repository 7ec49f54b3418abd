/*
 * Length, normalising, equality with a boxed value, hashing and text for the float vector.
 */
#include "fixmath/NormalVector2.h"

#include <bit>
#include <cmath>

#include "base/Numbers.h"
#include "fixmath/ValueSupport.h"

namespace zorva {
namespace {

/// The two zeros are equal, so they must hash alike.
std::int32_t HashOf(float number) {
    return number == 0 ? 0 : std::bit_cast<std::int32_t>(number);
}

}  // namespace

float NormalVector2::Magnitude(NormalVector2 a) {
    return std::sqrt(SqrMagnitude(a));
}

NormalVector2 NormalVector2::GetNormalized() const {
    const float length = Magnitude(*this);
    // (3, 4) has length 5 and is scaled by 0.2 to about (0.6, 0.8). The zero vector takes the
    // first branch, which keeps the division from meeting a zero.
    return length < 0.0001f ? *this : *this * (1 / length);
}

bool NormalVector2::Equals(const std::any& obj) const {
    return HoldsEqual(obj, *this);
}

std::int32_t NormalVector2::GetHashCode() const {
    return WrappingAdd(HashOf(x), HashOf(y));
}

std::string NormalVector2::ToString() const {
    return "x:" + FloatToString(x) + " y:" + FloatToString(y);
}

}  // namespace zorva
