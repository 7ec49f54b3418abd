#pragma once

#include "engine/render/MeshRenderer.h"
#include "world/render/ShaderMotionControl.h"

namespace zorva {

/// Lets the ShaderMotionControl of its object animate the material of that object's mesh renderer. It needs both.
class SiegeWallBehavior final : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<SiegeWallBehavior>& type);

private:
    void Awake() override;
    void Update() override { _shaderMotionControl->UpdateMotion(); }

    float GetShaderValue(ShaderPropertyType type, int id) const;
    void SetShaderValue(ShaderPropertyType type, int id, std::string_view name, const Value& value);

    Handle<ShaderMotionControl> _shaderMotionControl;
    Handle<engine::MeshRenderer> _render;
};

}  // namespace zorva
