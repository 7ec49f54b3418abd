/*
 * Runs two small components on delayed calls: Delay schedules once, from Start, while DestroyGO
 * schedules at each enabling and cancels on disabling, so an old countdown cannot cut a later one
 * short.
 */
#include "runtime/TimedActivity.h"

#include "base/TypeBuilder.h"

namespace zorva {

void Delay::Describe(TypeBuilder<Delay>& type) {
    type.Base<Behaviour>().Field("delayTime", &Delay::delayTime);
}

void Delay::Start() {
    SetTreeActive(false);
    Invoke("DelayFunc", Callback(this, &Delay::DelayFunc), delayTime);
}

void Delay::SetTreeActive(bool active) {
    // The argument includes inactive nodes; without it the second pass would miss those the first
    // one hid.
    for (const engine::Transform* node : GetComponentsInChildren<engine::Transform>(true)) {
        if (!node->IsDestroyed()) node->GetGameObject()->SetActive(active);
    }
}

void DestroyGO::Describe(TypeBuilder<DestroyGO>& type) {
    type.Base<Behaviour>().Field("enTime", &DestroyGO::enTime);
}

void DestroyGO::OnEnable() {
    if (enTime > 0) Invoke("EnableTime", Callback(this, &DestroyGO::EnableTime), enTime);
}

}  // namespace zorva
