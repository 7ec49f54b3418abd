/*
 * Fixes a tween's start and end when it is prepared, then sets values between them.
 */
#include "engine/anim/tween/ValueTween.h"

namespace zorva::engine {

float ValueTween::Prepare() {
    start = get();
    if (isAngles && !isRelative) {
        // Turns the end into the shortest turn: from 350 to 10 degrees gives 20, so the end
        // becomes 370.
        end = {math::DeltaAngle(start.x, end.x), math::DeltaAngle(start.y, end.y), math::DeltaAngle(start.z, end.z), 0};
    }
    if (isAngles || isRelative) end = start + end;
    return (end - start).Magnitude();
}

void ValueTween::Show(float factor, int loop) {
    factor += IncrementOf(loop);
    set(factor == 1 ? end : start + (end - start) * factor);
}

}  // namespace zorva::engine
