/*
 * Implements the three-component vector's normalization, boxed comparison, hash and text.
 */
#include "fixmath/FixVector3.h"

#include "base/Numbers.h"
#include "fixmath/ValueSupport.h"

namespace zorva {

void FixVector3::Normalize() {
    *this = normalized();
}

FixVector3 FixVector3::normalized() const {
    const Fix64 length = Magnitude();
    // Testing the length first avoids dividing by zero; callers may get back a vector that is not
    // of unit length.
    return length < Fix64::SmallValue ? *this : *this * (1 / length);
}

bool FixVector3::Equals(const std::any& obj) const {
    return HoldsEqual(obj, *this);
}

std::int32_t FixVector3::GetHashCode() const {
    return WrappingAdd(WrappingAdd(x.GetHashCode(), y.GetHashCode()), z.GetHashCode());
}

std::string FixVector3::ToString() const {
    return "x:" + x.ToString() + " y:" + y.ToString() + " z:" + z.ToString();
}

}  // namespace zorva
