/*
 * Derives a sprite's rectangles, texture coordinates and quad from a layout that the constructor
 * checks once. Everything starts in pixels: dividing by the texture's size gives UVs, dividing by
 * the pixels per unit gives world units. Positions and UVs go through the same corner order, on
 * which the triangle indices rely. The mesh is built on first request and then kept.
 */
#include "engine/render/Sprite.h"

#include "base/Errors.h"
#include "base/TypeBuilder.h"

namespace zorva::engine {
namespace {

// Margins count inwards from left, bottom, right and top; negative ones widen the rectangle.
Rect Inset(Rect rect, Vector4 margins) {
    return Rect::MinMaxRect(rect.XMin() + margins.x, rect.YMin() + margins.y, rect.XMax() - margins.z,
                            rect.YMax() - margins.w);
}

std::array<Vector2, 4> Corners(Vector2 min, Vector2 max) {
    // Bottom-left, top-left, top-right, bottom-right: Triangles makes its two clockwise triangles
    // from this order.
    return {min, Vector2(min.x, max.y), max, Vector2(max.x, min.y)};
}

}  // namespace

Sprite::Sprite(Texture2D* texture, const SpriteLayout& layout, Texture2D* alphaTexture)
    : texture(texture), alphaTexture(alphaTexture), layout(layout), textureSize(Require(texture).GetSize()) {
    const Rect& area = layout.textureRect;
    // Asking what must hold, not what must not, also turns down NaN, for which each comparison is
    // false.
    const bool fits = area.x >= 0 && area.y >= 0 && area.width > 0 && area.height > 0 && area.XMax() <= textureSize.x &&
                      area.YMax() <= textureSize.y;
    if (!fits) {
        Throw<ArgumentError>("A sprite of {} x {} at ({}, {}) does not lie in its texture of {} x {}", area.width,
                             area.height, area.x, area.y, textureSize.x, textureSize.y);
    }
    // Written as a negation so that NaN fails too; `<= 0` would let it through.
    if (!(layout.pixelsPerUnit > 0)) throw ArgumentError("A sprite's pixels per unit must be positive");
}

Sprite* Sprite::Create(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border) {
    return NewAsset<Sprite>(texture, SpriteLayout{rect, pivot, pixelsPerUnit, border, {}});
}

Sprite* Sprite::Clone() const {
    // The copy refers to the same textures but starts without a mesh and builds its own when
    // asked.
    Sprite* copy = NewAsset<Sprite>(GetTexture(), layout, GetAlphaTexture());
    copy->SetName(GetName());
    return copy;
}

Rect Sprite::GetRect() const {
    // A 20 x 20 cut at (10, 10) with padding (2, 3, 4, 5) grows to 26 x 28 at (8, 7). It may reach
    // beyond the texture, as only the trimmed part has to lie inside.
    return Inset(layout.textureRect, -layout.padding);
}

bool Sprite::IsPacked() const {
    return layout.textureRect != Rect(Vector2::Zero, textureSize);
}

Vector4 Sprite::GetOuterUV() const {
    return ToUv(layout.textureRect);
}

Vector4 Sprite::GetInnerUV() const {
    // The border counts from the untrimmed edge, so the trimmed part comes off first: a border of
    // 10 with padding 4 leaves 6.
    Vector4 margins = layout.border - layout.padding;
    // A border of 3 with padding 4 would give -1 and push the inner edge outside the sprite, so it
    // becomes 0.
    for (int side = 0; side < 4; ++side) margins[side] = math::Max(margins[side], 0);
    return ToUv(Inset(layout.textureRect, margins));
}

Bounds Sprite::GetBounds() const {
    const Vector2 min = -GetPivot() / layout.pixelsPerUnit;
    return Bounds::FromMinMax(Vector3(min), Vector3(min + GetRect().Size() / layout.pixelsPerUnit));
}

std::array<Vector2, 4> Sprite::GetVertices() const {
    // The trimmed picture starts at the left and bottom padding. With padding 10, pivot 50, width
    // 80 and 100 pixels per unit, x runs from -0.4 to 0.4.
    const Vector2 min = layout.padding.XY() - GetPivot();
    return Corners(min / layout.pixelsPerUnit, (min + layout.textureRect.Size()) / layout.pixelsPerUnit);
}

std::array<Vector2, 4> Sprite::GetUVs() const {
    const Vector4 outer = GetOuterUV();
    return Corners(outer.XY(), outer.ZW());
}

const Mesh& Sprite::GetMesh() const {
    // The kept mesh never goes stale, because layout and texture size stay as constructed.
    if (mesh) return *mesh;
    const auto corners = GetVertices();
    const auto uvs = GetUVs();
    std::array<Vertex, 4> vertices;
    for (size_t index = 0; index < vertices.size(); ++index) {
        vertices[index] = {.position = Vector3(corners[index]), .uv0 = Vector4(uvs[index])};
    }
    mesh = std::make_unique<Mesh>();
    mesh->SetGeometry(vertices, Triangles);
    return *mesh;
}

Vector4 Sprite::ToUv(Rect pixels) const {
    const Vector2 max = pixels.Max() / textureSize;
    return Vector4(pixels.Min() / textureSize, max.x, max.y);
}

void Sprite::Describe(TypeBuilder<Sprite>& type) {
    type.Base<Asset>()
        .StaticMethod("Create", &Sprite::Create, {100.0f, ToValue(Vector4::Zero)})
        .Property("texture", &Sprite::GetTexture)
        .Property("associatedAlphaSplitTexture", &Sprite::GetAlphaTexture)
        .Property("rect", &Sprite::GetRect)
        .Property("textureRect", &Sprite::GetTextureRect)
        .Property("pivot", &Sprite::GetPivot)
        .Property("border", &Sprite::GetBorder)
        .Property("padding", &Sprite::GetPadding)
        .Property("pixelsPerUnit", &Sprite::GetPixelsPerUnit)
        .Property("packed", &Sprite::IsPacked)
        .Property("outerUV", &Sprite::GetOuterUV)
        .Property("innerUV", &Sprite::GetInnerUV)
        .Property("bounds", &Sprite::GetBounds);
}

}  // namespace zorva::engine
