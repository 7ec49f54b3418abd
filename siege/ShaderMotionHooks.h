#pragma once

#include <string_view>

#include "world/render/ShaderMotionControl.h"

namespace zorva {

namespace engine {
class ShaderProperties;
}

/// A shader motion of this name moves a soldier's play speed.
inline constexpr std::string_view PlaySpeedProperty = "movieSpeedPercent";

/// Writes a shader motion's value as a colour or a float.
void WriteShaderValue(engine::ShaderProperties& target, ShaderPropertyType type, int id, const Value& value);

}  // namespace zorva
