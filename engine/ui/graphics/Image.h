#pragma once

#include "engine/ui/graphics/MaskableGraphic.h"
#include "engine/ui/layout/LayoutInterfaces.h"
#include "engine/ui/mesh/ImageMesh.h"

namespace zorva::engine {

class Sprite;

enum class ImageType { Simple, Sliced, Tiled, Filled };

/// Shows a sprite: stretched, sliced, tiled or partly filled. Without one it is a plain rectangle.
class Image : public MaskableGraphic, public ILayoutElement {
public:
    static void Describe(TypeBuilder<Image>& type);

    Sprite* GetSprite() const;
    void SetSprite(Sprite* value);
    /// Shown in place of the sprite while it is set, as for the states of a control.
    void SetOverrideSprite(Sprite* value);
    Sprite* GetActiveSprite() const;

    ImageType GetImageType() const { return imageType; }
    void SetImageType(ImageType value);
    /// For simple and filled images.
    bool GetPreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value) { ChangeVertices(preserveAspect, value); }
    /// For simple images.
    bool GetUseSpriteMesh() const { return useSpriteMesh; }
    void SetUseSpriteMesh(bool value) { ChangeVertices(useSpriteMesh, value); }
    /// For sliced and tiled images.
    bool GetFillCenter() const { return fillCenter; }
    void SetFillCenter(bool value) { ChangeVertices(fillCenter, value); }
    /// Above 1 it makes borders and tiles smaller. At least 0.01.
    float GetPixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float value) { ChangeVertices(pixelsPerUnitMultiplier, math::Max(value, 0.01f)); }

    FillMethod GetFillMethod() const { return fill.method; }
    void SetFillMethod(FillMethod value) { ChangeVertices(fill.method, value); }
    float GetFillAmount() const { return fill.amount; }
    void SetFillAmount(float value) { ChangeVertices(fill.amount, math::Clamp01(value)); }
    bool GetFillClockwise() const { return fill.clockwise; }
    void SetFillClockwise(bool value) { ChangeVertices(fill.clockwise, value); }
    int GetFillOrigin() const { return fill.origin; }
    void SetFillOrigin(int value) { ChangeVertices(fill.origin, value); }

    /// Sprite pixels per unit of the canvas.
    float GetPixelsPerUnit() const;

    Texture* GetMainTexture() const override;
    void SetNativeSize() override;
    /// The sprite's size, or that of its borders when it is sliced or tiled.
    float GetPreferredSize(int axis) override;

protected:
    void OnPopulateMesh(MeshBuilder& mesh) override;
    void UpdateMaterial() override;

    /// The mesh of the image's type, with `uv1` on every vertex.
    void PopulateImageMesh(MeshBuilder& mesh, Vector4 uv1);

private:
    Handle<Sprite> sprite;
    Handle<Sprite> overrideSprite;
    ImageType imageType = ImageType::Simple;
    ImageFill fill;
    float pixelsPerUnitMultiplier = 1;
    bool preserveAspect = false;
    bool useSpriteMesh = false;
    bool fillCenter = true;
};

}  // namespace zorva::engine
