/*
 * Fills a draw call with the sprite's shared mesh, its textures and the tint, and mirrors it
 * through the model matrix.
 */
#include "engine/render/SpriteRenderer.h"

#include "base/TypeBuilder.h"
#include "engine/render/DrawCall.h"

namespace zorva::engine {

void SpriteRenderer::FillDrawCall(DrawCall& call, const Camera* /*camera*/) {
    // Without a picture the call stays as it came, with no mesh set here.
    if (!sprite || !sprite->GetTexture()) return;
    call.mesh = &sprite->GetMesh();
    call.mainTexture = sprite->GetTexture();
    call.alphaTexture = sprite->GetAlphaTexture();
    call.tint = color;
    // Negating an axis of the matrix mirrors around the pivot and leaves the mesh, which other
    // renderers share, untouched.
    if (flipX) call.model.columns[0] *= -1;
    if (flipY) call.model.columns[1] *= -1;
}

Material* SpriteRenderer::GetDefaultMaterial() const {
    return Material::BuiltIn("Sprites/Default");
}

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
    type.Base<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
}

}  // namespace zorva::engine
