/*
 * Draws one quad with a chosen part of a texture, and can size its rectangle to that part.
 */
#include "engine/ui/graphics/RawImage.h"

#include "base/TypeBuilder.h"
#include "engine/render/Texture.h"
#include "engine/ui/mesh/MeshBuilder.h"

namespace zorva::engine {

Texture* RawImage::GetTexture() const {
    return texture.get();
}

void RawImage::SetTexture(Texture* value) {
    if (!Assign(texture, value)) return;
    SetVerticesDirty();
    SetMaterialDirty();
}

void RawImage::SetNativeSize() {
    if (!texture) return;
    // A negative `uvRect` size mirrors the picture, hence the absolute values below. A texture of
    // 256 by 128 with a `uvRect` size of (0.5, -1) gives 128 by 128.
    const Vector2 size = texture->GetSize() * uvRect.Size();
    SetFixedSize({math::Round(std::abs(size.x)), math::Round(std::abs(size.y))});
}

void RawImage::OnPopulateMesh(MeshBuilder& mesh) {
    const Rect rect = GetPixelAdjustedRect();
    mesh.AddQuad(rect.Min(), rect.Max(), GetColor(), uvRect.Min(), uvRect.Max());
}

void RawImage::Describe(TypeBuilder<RawImage>& type) {
    type.Base<MaskableGraphic>()
        .Property("texture", &RawImage::GetTexture, &RawImage::SetTexture)
        .Stored()
        .Property("uvRect", &RawImage::GetUvRect, &RawImage::SetUvRect)
        .Stored();
}

}  // namespace zorva::engine
