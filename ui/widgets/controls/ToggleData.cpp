/*
 * Moves an object's scale from one value to another by the time elapsed, and destroys the object
 * when that time is over.
 */
#include "ui/widgets/controls/ToggleData.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace zorva::ui {

void ToggleData::Tick() {
    if (!child) return;
    LeaveTime += engine::Time::GetDeltaTime();
    const float progress = LeaveTime / TotalTime;
    // From 1 to 0 over 2 seconds, 0.5 seconds give a progress of 0.25 and a scale of 0.75. The cap
    // stops a long frame from overshooting `ToVal`.
    const float scale = engine::math::LerpUnclamped(FromVal, ToVal, engine::math::Min(progress, 1));
    child->SetLocalScale({scale, scale, scale});
    // Emptying `child` turns later ticks into no-ops.
    if (progress > 1) Destroy(std::exchange(child, nullptr)->GetGameObject());
}

}  // namespace zorva::ui
