#pragma once

#include <array>
#include <memory>

#include "base/Handle.h"
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

namespace zorva::engine {

/// Where a sprite lies in its texture. Lengths are pixels; the four-number ones are left, bottom, right, top.
struct SpriteLayout {
    Rect textureRect;
    /// In 0..1 across the untrimmed picture.
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    /// The frame of the untrimmed picture that keeps its size when the sprite is sliced.
    Vector4 border;
    /// The transparent margin that was trimmed off around `textureRect`.
    Vector4 padding;
};

/// A picture cut from a texture. It never changes.
class Sprite : public Asset {
public:
    /// Two clockwise triangles over `GetVertices()`.
    static constexpr std::array<uint32_t, 6> Triangles = {0, 1, 2, 2, 3, 0};

    static void Describe(TypeBuilder<Sprite>& type);

    /// Throws without a texture, for a rectangle that leaves it, or for pixels per unit that are not positive.
    /// `alphaTexture` holds the alpha in its red channel, for a texture that has none.
    Sprite(Texture2D* texture, const SpriteLayout& layout, Texture2D* alphaTexture = nullptr);
    static Sprite* Create(Texture2D* texture, Rect rect, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
                          Vector4 border = {});

    Sprite* Clone() const override;

    Texture2D* GetTexture() const { return texture.get(); }
    Texture2D* GetAlphaTexture() const { return alphaTexture.get(); }

    /// The untrimmed picture: `GetTextureRect()` with the padding around it.
    Rect GetRect() const;
    Rect GetTextureRect() const { return layout.textureRect; }
    /// In pixels from the bottom-left corner of `GetRect()`.
    Vector2 GetPivot() const { return layout.pivot * GetRect().Size(); }
    Vector4 GetBorder() const { return layout.border; }
    Vector4 GetPadding() const { return layout.padding; }
    float GetPixelsPerUnit() const { return layout.pixelsPerUnit; }
    /// Whether it covers only a part of its texture, which then can't be tiled by repeating.
    bool IsPacked() const;

    /// (uMin, vMin, uMax, vMax) of the whole sprite, and of what lies inside its border.
    Vector4 GetOuterUV() const;
    Vector4 GetInnerUV() const;

    /// The untrimmed picture in world units around the pivot.
    Bounds GetBounds() const;
    /// The corners of the trimmed picture in world units around the pivot, clockwise from the bottom-left one.
    std::array<Vector2, 4> GetVertices() const;
    std::array<Vector2, 4> GetUVs() const;
    /// Those corners as a mesh, which all renderers of the sprite share.
    const Mesh& GetMesh() const;

private:
    Vector4 ToUv(Rect pixels) const;

    Handle<Texture2D> texture;
    Handle<Texture2D> alphaTexture;
    SpriteLayout layout;
    Vector2 textureSize;
    mutable std::unique_ptr<Mesh> mesh;
};

}  // namespace zorva::engine
