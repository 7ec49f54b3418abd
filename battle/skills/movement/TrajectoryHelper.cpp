#include "battle/skills/movement/TrajectoryHelper.h"

#include "fixmath/Fix64MagicNumber.h"

namespace zorva::battle {

namespace TrajectoryHelper {
namespace {

/// Seconds from the start up to the top, and from there down to the end.
struct ArcTimes {
    Fix64 rise;
    Fix64 fall;
};

// Quotients round halves away from zero, so it does not matter which operand carries the sign.
Fix64 SquaredTimePerHeight(Fix64 gravity) {
    return Fix64::Two / -gravity;
}

ArcTimes TimesOf(FixVector2 start, FixVector2 end, Fix64 height, Fix64 gravity) {
    const Fix64 top = Fix64::Max(start.y, end.y) + height;
    const Fix64 factor = SquaredTimePerHeight(gravity);
    return {Fix64::Sqrt(factor * (top - start.y)), Fix64::Sqrt(factor * (top - end.y))};
}

}  // namespace

FixVector4 InitVelocity(FixVector2 start, FixVector2 end, Fix64 height, Fix64 gravity) {
    const auto [rise, fall] = TimesOf(start, end, height, gravity);
    const Fix64 time = rise + fall;
    if (time == 0) return {};
    return {(end.x - start.x) / time, -gravity * rise, time, Fix64::Zero};
}

FixVector2 NextPosition(FixVector2 position, FixVector2 velocity, Fix64 gravity, Fix64 time) {
    FixVector2 next = position + velocity * time;
    next.y += Fix64::Half * gravity * time * time;
    return next;
}

Fix64 GetTrajectoryTime(FixVector2 start, FixVector2 end, Fix64 height, Fix64 gravity) {
    const auto [rise, fall] = TimesOf(start, end, height, gravity);
    return (rise + fall) * Fix64MagicNumber::ONE_THOUSAND;
}

Fix64 GetTrajectoryTime1(FixVector2 start, FixVector2 end, Fix64 gravity) {
    return Fix64::Sqrt(Fix64::Abs(SquaredTimePerHeight(gravity) * (start.y - end.y))) * Fix64MagicNumber::ONE_THOUSAND;
}

}  // namespace TrajectoryHelper

}  // namespace zorva::battle
