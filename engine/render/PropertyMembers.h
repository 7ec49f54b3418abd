#pragma once

#include "base/TypeBuilder.h"
#include "engine/render/ShaderProperties.h"

// For source files only, like TypeBuilder.h.

/// Scripts name a shader property by its text or by its number.
template <>
struct zorva::Convert<zorva::engine::PropertyId> {
    static constexpr TypeRef type{TypeRef::Kind::Any};
    static engine::PropertyId Read(Frame& frame, size_t index) {
        if (frame.ShapeOf(index).kind == Value::Kind::Text) return frame.ReadText(index);
        return Convert<int>::Read(frame, index);
    }
};

namespace zorva::engine {

/// The setters and getters that materials and property blocks have in common.
template <class T>
void DescribeShaderProperties(TypeBuilder<T>& type) {
    type.Method("SetFloat", &T::SetFloat)
        .Method("SetInt", &T::SetInt)
        .Method("SetColor", &T::SetColor)
        .Method("SetVector", &T::SetVector)
        .Method("SetMatrix", &T::SetMatrix)
        .Method("SetTexture", &T::SetTexture)
        .Method("GetFloat", &T::GetFloat)
        .Method("GetInt", &T::GetInt)
        .Method("GetColor", &T::GetColor)
        .Method("GetVector", &T::GetVector)
        .Method("GetMatrix", &T::GetMatrix)
        .Method("GetTexture", &T::GetTexture);
}

}  // namespace zorva::engine
