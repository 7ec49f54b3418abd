/*
 * Implements the two-component vector's normalization, boxed comparison, hash and text, with each
 * hash and text built from both components.
 */
#include "fixmath/FixVector2.h"

#include "base/Numbers.h"
#include "fixmath/ValueSupport.h"

namespace zorva {

Fix64 FixVector2::Normalize() {
    const Fix64 length = Magnitude();
    // Also keeps a zero length away from the division.
    if (length < Fix64::SmallValue) return Fix64::Zero;
    const Fix64 reciprocal = 1 / length;
    *this *= reciprocal;
    return reciprocal;
}

FixVector2 FixVector2::GetNormalized() const {
    FixVector2 copy = *this;
    copy.Normalize();
    return copy;
}

bool FixVector2::Equals(const std::any& obj) const {
    return HoldsEqual(obj, *this);
}

std::int32_t FixVector2::GetHashCode() const {
    // The sum ignores order: (1, 2) and (2, 1) share a hash.
    return WrappingAdd(x.GetHashCode(), y.GetHashCode());
}

std::string FixVector2::ToString() const {
    return "x:" + x.ToString() + " y:" + y.ToString();
}

}  // namespace zorva
