#pragma once

#include "engine/scene/Behaviour.h"

namespace zorva {

/// Hides its object and all below it at the start, and activates them all `delayTime` seconds later.
class Delay final : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<Delay>& type);

    float delayTime = 1;

private:
    void Start() override;
    void DelayFunc() { SetTreeActive(true); }
    void SetTreeActive(bool active);
};

/// Deactivates its object `enTime` seconds after each enabling, if that is positive. It destroys nothing.
class DestroyGO final : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<DestroyGO>& type);

    float enTime = 0;

private:
    void OnEnable() override;
    void OnDisable() override { CancelInvoke(); }
    void EnableTime() { GetGameObject()->SetActive(false); }
};

}  // namespace zorva
