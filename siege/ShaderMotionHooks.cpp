/*
 * Picks the setter by the property's type; a type other than Color or Float writes nothing.
 */
#include "siege/ShaderMotionHooks.h"

#include "engine/render/ShaderProperties.h"

namespace zorva {

void WriteShaderValue(engine::ShaderProperties& target, ShaderPropertyType type, int id, const Value& value) {
    if (type == ShaderPropertyType::Color) target.SetColor(id, FromValue<engine::Color>(value));
    if (type == ShaderPropertyType::Float) target.SetFloat(id, value.ToFloat());
}

}  // namespace zorva
