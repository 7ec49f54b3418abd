/*
 * Implements the four-component vector's checked indexing, component-wise operations,
 * interpolation, projection, comparison and text. All four components count in every length, w
 * included.
 */
#include "fixmath/FixVector4.h"

#include "fixmath/ValueSupport.h"

namespace zorva {
namespace {

constexpr const char* InvalidIndex = "Invalid FixVector4 index!";

}  // namespace

Fix64& FixVector4::operator[](int index) {
    return ComponentAt(*this, index, InvalidIndex);
}

Fix64 FixVector4::operator[](int index) const {
    return ComponentAt(*this, index, InvalidIndex);
}

FixVector4 FixVector4::Scale(FixVector4 a, FixVector4 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
}

FixVector4 FixVector4::Max(FixVector4 lhs, FixVector4 rhs) {
    return {Fix64::Max(lhs.x, rhs.x), Fix64::Max(lhs.y, rhs.y), Fix64::Max(lhs.z, rhs.z), Fix64::Max(lhs.w, rhs.w)};
}

FixVector4 FixVector4::Min(FixVector4 lhs, FixVector4 rhs) {
    return {Fix64::Min(lhs.x, rhs.x), Fix64::Min(lhs.y, rhs.y), Fix64::Min(lhs.z, rhs.z), Fix64::Min(lhs.w, rhs.w)};
}

FixVector4 FixVector4::Normalize(FixVector4 value) {
    // The exact comparison keeps the zero vector out of the division.
    return value == zero ? zero : value / value.magnitude();
}

FixVector4 FixVector4::Lerp(FixVector4 a, FixVector4 b, Fix64 t) {
    // Returning the ends themselves keeps them exact, where `b - a` could saturate or the sum
    // could round.
    if (t <= 0) return a;
    if (t >= 1) return b;
    return LerpUnclamped(a, b, t);
}

FixVector4 FixVector4::LerpUnclamped(FixVector4 a, FixVector4 b, Fix64 t) {
    return a + (b - a) * t;
}

FixVector4 FixVector4::MoveTowards(FixVector4 current, FixVector4 target, Fix64 maxDistanceDelta) {
    const FixVector4 way = target - current;
    const Fix64 distance = way.magnitude();
    // The zero test matters when the limit is negative: the first test then fails and the division
    // below would throw. From the origin to (10, 0, 0, 0), a limit of 4 gives (4, 0, 0, 0).
    if (distance <= maxDistanceDelta || distance == 0) return target;
    return current + way / distance * maxDistanceDelta;
}

FixVector4 FixVector4::Project(FixVector4 vector, FixVector4 onNormal) {
    if (vector == zero || onNormal == zero) return zero;
    const Fix64 length = onNormal.magnitude();  // Its square and `sqrMagnitude` differ in the last bits.
    // Dividing by the squared length means `onNormal` need not be of unit length: (2, 3, 0, 0)
    // onto (4, 0, 0, 0) has the factor 8 / 16 and gives (2, 0, 0, 0).
    return onNormal * (Dot(vector, onNormal) / (length * length));
}

bool FixVector4::Equals(const std::any& other) const {
    return *this == Unbox<FixVector4>(other);
}

std::int32_t FixVector4::GetHashCode() const {
    return MixHashes(x, y, z, w);
}

std::string FixVector4::ToString() const {
    return fmt::format("({}, {}, {}, {})", x.ToString(), y.ToString(), z.ToString(), w.ToString());
}

std::string FixVector4::ToString(std::string_view) const {
    return fmt::format("x:{} y:{} z:{} w:{}", x.ToString(), y.ToString(), z.ToString(), w.ToString());
}

}  // namespace zorva
