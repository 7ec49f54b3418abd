#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/render/Mesh.h"
#include "engine/render/gfx/RenderState.h"

namespace zorva::engine {

class Material;
class ShaderProperties;
class Texture;

/// Triangles of a mesh drawn with a material. It owns nothing: what it points to must last until it has been drawn.
struct DrawCall {
    const Mesh* mesh = nullptr;
    IndexRange indices;
    Matrix4x4 model;
    const Material* material = nullptr;
    /// Values that go before the material's, if any.
    const ShaderProperties* properties = nullptr;
    /// "_MainTex" and "_AlphaTex", if they are not the material's. With an alpha texture, "_EnableExternalAlpha" is 1.
    Texture* mainTexture = nullptr;
    Texture* alphaTexture = nullptr;
    StencilState stencil;
    /// Multiplies the vertex colours.
    Color32 tint{255, 255, 255, 255};

    /// Whether the model matrix turns clockwise triangles into anticlockwise ones.
    bool IsMirrored() const {
        const auto& axes = model.columns;
        return Vector3::Dot(Vector3::Cross(axes[0].XYZ(), axes[1].XYZ()), axes[2].XYZ()) < 0;
    }
};

}  // namespace zorva::engine
