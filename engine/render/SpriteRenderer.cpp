#include "engine/render/SpriteRenderer.h"

#include "base/TypeBuilder.h"
#include "engine/render/DrawCall.h"

namespace zorva::engine {

const Mesh* SpriteRenderer::GetMeshFor(const Camera* /*camera*/) {
    if (!sprite || !sprite->GetTexture()) return nullptr;
    const Look look{sprite->GetInstanceID(), color, flipX, flipY};
    if (look == built) return &quad;
    built = look;

    const Vector2 flip(flipX ? -1 : 1, flipY ? -1 : 1);
    const auto corners = sprite->GetVertices();
    const auto uvs = sprite->GetUVs();
    std::array<Vertex, 4> vertices;
    for (size_t index = 0; index < vertices.size(); ++index) {
        const size_t corner = flipX == flipY ? index : 3 - index;  // Keeps the triangles clockwise.
        vertices[index] = {
            .position = Vector3(corners[corner] * flip), .color = look.color, .uv0 = Vector4(uvs[corner])};
    }
    quad.SetGeometry(vertices, Sprite::Triangles);
    return &quad;
}

Material* SpriteRenderer::GetDefaultMaterial() const {
    return Material::BuiltIn("Sprites/Default");
}

void SpriteRenderer::Amend(DrawCall& call) const {
    call.mainTexture = sprite->GetTexture();
    call.alphaTexture = sprite->GetAlphaTexture();
}

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
    type.Base<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
}

}  // namespace zorva::engine
