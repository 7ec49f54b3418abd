#pragma once

#include "engine/scene/Transform.h"

namespace zorva::ui {

/// Scales an object evenly over some time and then destroys it. Its owner ticks it once a frame.
struct ToggleData {
    ToggleData(engine::Transform* child, float totalTime, float fromVal, float toVal)
        : child(child), TotalTime(totalTime), FromVal(fromVal), ToVal(toVal) {}

    void Tick();

    Handle<engine::Transform> child;
    float TotalTime;
    /// The time that has passed.
    float LeaveTime = 0;
    float FromVal;
    float ToVal;
};

}  // namespace zorva::ui
