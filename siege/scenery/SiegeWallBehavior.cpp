/*
 * Connects a ShaderMotionControl to the material of the object's mesh renderer. Awake hands the
 * control a getter and a setter, so it must run before Update first drives the motion. Both fetch
 * the material anew at each call and keep no copy of it.
 */
#include "siege/scenery/SiegeWallBehavior.h"

#include "base/TypeBuilder.h"
#include "siege/ShaderMotionHooks.h"

namespace zorva {

void SiegeWallBehavior::Awake() {
    _render = &Require(GetComponent<engine::MeshRenderer>());
    _shaderMotionControl = GetComponent<ShaderMotionControl>();
    _shaderMotionControl->onGetProtertyValue = {this, &SiegeWallBehavior::GetShaderValue};
    _shaderMotionControl->onProtertyChange = {this, &SiegeWallBehavior::SetShaderValue};
}

float SiegeWallBehavior::GetShaderValue(ShaderPropertyType, int id) const {
    return Require(_render->GetMaterial()).GetFloat(id);
}

void SiegeWallBehavior::SetShaderValue(ShaderPropertyType type, int id, std::string_view, const Value& value) {
    WriteShaderValue(Require(_render->GetMaterial()), type, id, value);
}

void SiegeWallBehavior::Describe(TypeBuilder<SiegeWallBehavior>& type) {
    type.Base<Behaviour>();
}

}  // namespace zorva
