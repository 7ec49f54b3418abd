#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace zorva::engine {

/// Shines from far away along its object's z axis. Lit shaders see the brightest one that is enabled.
class Light : public Behaviour {
public:
    static void Describe(TypeBuilder<Light>& type);

    Color color = Color::White;
    float intensity = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zorva::engine
