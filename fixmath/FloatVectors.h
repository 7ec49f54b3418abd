#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "fixmath/FixVector4.h"
#include "fixmath/NormalVector2.h"

// Conversions for display. They have a header of their own so that battle logic never sees a float vector.
namespace zorva {

inline glm::vec2 ToVector2(NormalVector2 v) {
    return {v.x, v.y};
}

inline glm::vec2 ToVector2(FixVector2 v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y)};
}

inline glm::vec3 ToVector3(FixVector3 v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}

inline glm::vec4 ToVector4(FixVector4 v) {
    return {ToVector3(v), static_cast<float>(v.w)};
}

}  // namespace zorva
