#pragma once

#include "fixmath/Fix64.h"
#include "fixmath/FixVector2.h"
#include "fixmath/FixVector4.h"

namespace zorva::battle {

/// Parabolas under a negative gravity, whose top lies `height` above the higher end.
/// Every product and quotient rounds, so the order of the operations is part of the result.
namespace TrajectoryHelper {

/// (horizontal velocity, vertical velocity, flight time in seconds, 0). A flight of no time has no velocity.
FixVector4 InitVelocity(FixVector2 start, FixVector2 end, Fix64 height, Fix64 gravity);
FixVector2 NextPosition(FixVector2 position, FixVector2 velocity, Fix64 gravity, Fix64 time);
/// The flight time in milliseconds.
Fix64 GetTrajectoryTime(FixVector2 start, FixVector2 end, Fix64 height, Fix64 gravity);
/// The time in milliseconds of a plain fall between the two heights.
Fix64 GetTrajectoryTime1(FixVector2 start, FixVector2 end, Fix64 gravity);

}  // namespace TrajectoryHelper

}  // namespace zorva::battle
