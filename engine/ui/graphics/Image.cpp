/*
 * Picks the sprite to show and turns it, with the rectangle and the settings, into the mesh,
 * texture and preferred size that the canvas and the layout ask for. Changing a sprite or the
 * image type marks everything dirty; the rebuild then calls back into `OnPopulateMesh` and
 * `UpdateMaterial`. Drawing and measuring both go through `GetActiveSprite`, so an override
 * changes the picture, its native size and its preferred size together. The vertices themselves
 * come from the mesh builder function for the image type.
 */
#include "engine/ui/graphics/Image.h"

#include <fmt/core.h>

#include "base/TypeBuilder.h"
#include "engine/device/Console.h"
#include "engine/render/Sprite.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasRenderer.h"

namespace zorva::engine {

Sprite* Image::GetSprite() const {
    return sprite.get();
}

void Image::SetSprite(Sprite* value) {
    if (Assign(sprite, value)) SetAllDirty();
}

void Image::SetOverrideSprite(Sprite* value) {
    if (Assign(overrideSprite, value)) SetAllDirty();
}

// The override wins while it is set, and clearing it brings back the stored sprite, which
// `SetOverrideSprite` leaves untouched.
Sprite* Image::GetActiveSprite() const {
    return overrideSprite ? overrideSprite.get() : sprite.get();
}

// The layout is marked too, not just the vertices, since `GetPreferredSize` measures the borders
// for some types and the whole sprite for the others.
void Image::SetImageType(ImageType value) {
    if (Assign(imageType, value)) SetAllDirty();
}

// A ratio of two densities, where a missing sprite or canvas counts as 100. A sprite of 200 on a
// canvas of 100 gives 2, so 64 sprite pixels cover 32 units. The multiplier is left out here and
// affects the mesh alone.
float Image::GetPixelsPerUnit() const {
    constexpr float Usual = 100;
    const Sprite* shown = GetActiveSprite();
    const Canvas* canvas = GetCanvas();
    return (shown ? shown->GetPixelsPerUnit() : Usual) / (canvas ? canvas->GetReferencePixelsPerUnit() : Usual);
}

Texture* Image::GetMainTexture() const {
    const Sprite* shown = GetActiveSprite();
    return shown ? shown->GetTexture() : nullptr;
}

void Image::SetNativeSize() {
    if (const Sprite* shown = GetActiveSprite()) SetFixedSize(shown->GetRect().Size() / GetPixelsPerUnit());
}

float Image::GetPreferredSize(int axis) {
    const Sprite* shown = GetActiveSprite();
    if (!shown) return 0;
    const bool stretches = imageType == ImageType::Sliced || imageType == ImageType::Tiled;
    // The border's XY and ZW are opposite sides, so their sum is the least size that keeps the
    // borders whole. A border of (4, 6, 8, 10) gives 12 across and 16 up, before the division.
    const Vector2 pixels = stretches ? shown->GetBorder().XY() + shown->GetBorder().ZW() : shown->GetRect().Size();
    return pixels[axis] / GetPixelsPerUnit();
}

void Image::OnPopulateMesh(MeshBuilder& mesh) {
    PopulateImageMesh(mesh, Vector4::Zero);
}

// Without a sprite the plain rectangle of `Graphic` is drawn and `uv1` goes unused. The shape
// carries both the pixel-adjusted rectangle and the unadjusted layout size, which can differ.
void Image::PopulateImageMesh(MeshBuilder& mesh, Vector4 uv1) {
    const Sprite* shown = GetActiveSprite();
    if (!shown) return Graphic::OnPopulateMesh(mesh);

    const ImageShape shape{.sprite = *shown,
                           .rect = GetPixelAdjustedRect(),
                           .layoutSize = GetRectTransform()->GetRect().Size(),
                           .pivot = GetRectTransform()->GetPivot(),
                           .pixelsPerUnit = GetPixelsPerUnit() * pixelsPerUnitMultiplier,
                           .preserveAspect = preserveAspect,
                           .fillCenter = fillCenter,
                           .color = GetColor(),
                           .uv1 = uv1};
    switch (imageType) {
        case ImageType::Simple:
            return useSpriteMesh ? BuildSpriteMeshImage(mesh, shape) : BuildSimpleImage(mesh, shape);
        case ImageType::Sliced: return BuildSlicedImage(mesh, shape);
        case ImageType::Filled: return BuildFilledImage(mesh, shape, fill);
        case ImageType::Tiled:
            // False means that the tiles went past the limit, and the error is logged again at
            // each rebuild for which that holds.
            if (BuildTiledImage(mesh, shape)) return;
            Console::LogError(fmt::format(
                "Too many sprite tiles on Image \"{}\". The tile size will be increased. To remove the limit on the "
                "number of tiles, set the Wrap mode to Repeat in the Image Import Settings",
                GetName()));
    }
}

// The alpha texture is set even when it is null, so that one from an earlier sprite does not stay
// on the renderer.
void Image::UpdateMaterial() {
    Graphic::UpdateMaterial();
    const Sprite* shown = GetActiveSprite();
    GetCanvasRenderer()->SetAlphaTexture(shown ? shown->GetAlphaTexture() : nullptr);
}

void Image::Describe(TypeBuilder<Image>& type) {
    // `overrideSprite` reads back the active sprite, so it gives the plain sprite when no override
    // is set. It is not marked as stored, and of the two names for the image type just `imageType`
    // is, so the value is kept once.
    type.Base<MaskableGraphic>()
        .Property("sprite", &Image::GetSprite, &Image::SetSprite)
        .Stored()
        .Property("overrideSprite", &Image::GetActiveSprite, &Image::SetOverrideSprite)
        .Property("type", &Image::GetImageType, &Image::SetImageType)
        // In a template, "type" names the class.
        .Property("imageType", &Image::GetImageType, &Image::SetImageType)
        .Stored()
        .Property("preserveAspect", &Image::GetPreserveAspect, &Image::SetPreserveAspect)
        .Stored()
        .Property("useSpriteMesh", &Image::GetUseSpriteMesh, &Image::SetUseSpriteMesh)
        .Stored()
        .Property("fillCenter", &Image::GetFillCenter, &Image::SetFillCenter)
        .Stored()
        .Property("pixelsPerUnitMultiplier", &Image::GetPixelsPerUnitMultiplier, &Image::SetPixelsPerUnitMultiplier)
        .Stored()
        .Property("fillMethod", &Image::GetFillMethod, &Image::SetFillMethod)
        .Stored()
        .Property("fillAmount", &Image::GetFillAmount, &Image::SetFillAmount)
        .Stored()
        .Property("fillClockwise", &Image::GetFillClockwise, &Image::SetFillClockwise)
        .Stored()
        .Property("fillOrigin", &Image::GetFillOrigin, &Image::SetFillOrigin)
        .Stored()
        .Property("pixelsPerUnit", &Image::GetPixelsPerUnit)
        .Property("preferredWidth", [](Image& self) { return self.GetPreferredSize(0); })
        .Property("preferredHeight", [](Image& self) { return self.GetPreferredSize(1); });
}

}  // namespace zorva::engine
