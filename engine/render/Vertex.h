#pragma once

#include "engine/math/Color.h"

namespace zorva::engine {

/// The one vertex layout of meshes, sprites and the UI.
struct Vertex {
    Vector3 position;
    Vector3 normal = Vector3::Back;
    Vector4 tangent{1, 0, 0, -1};
    Color32 color{255, 255, 255, 255};
    Vector4 uv0;
    Vector4 uv1;
    Vector4 uv2;
    Vector4 uv3;
};

}  // namespace zorva::engine
