/*
 * Turns an image's shape into quads: one stretched quad, the sprite's own four points, a frame of
 * slices, repeated tiles or a partial fill. The two axes are worked out apart as bands, which pair
 * positions with texture coordinates, and crossing two bands gives a quad. Borders, padding and
 * UVs hold an axis's near end at index `axis` and its far end at `axis + 2`. Radial fills add a
 * full quad and then move the corners of the one just added, so no other quad may come in between.
 */
#include "engine/ui/mesh/ImageMesh.h"

#include <array>
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/mesh/MeshBuilder.h"

namespace zorva::engine {
namespace {

constexpr double MaxTileVertices = 65000;
// A tile is one quad of four vertices.
constexpr double MaxTiles = MaxTileVertices / 4;
// A smaller fill draws nothing.
constexpr float LeastFill = 0.001f;

/// A stretch along one axis with the texture coordinates of its ends. One per axis makes a quad.
struct Band {
    float from;
    float to;
    float uvFrom;
    float uvTo;

    /// The part between two fractions of its length.
    Band Part(float start, float end) const {
        // Position and texture are cut alike, so the picture is cropped and not squeezed: 0 to 100
        // with UVs 0 to 1, cut from 0 to 0.25, gives 0 to 25 with UVs 0 to 0.25.
        return {std::lerp(from, to, start), std::lerp(from, to, end), std::lerp(uvFrom, uvTo, start),
                std::lerp(uvFrom, uvTo, end)};
    }
};

/// The near border, the middle and the far border of an axis.
using Slices = std::array<Band, 3>;

void AddQuad(MeshBuilder& mesh, const ImageShape& image, Band x, Band y) {
    mesh.AddQuad({x.from, y.from}, {x.to, y.to}, image.color, {x.uvFrom, y.uvFrom}, {x.uvTo, y.uvTo}, image.uv1);
}

bool HasBorder(const Sprite& sprite) {
    return sprite.GetBorder().SqrMagnitude() > 0;
}

/// The image's rectangle, shrunk around the pivot to the sprite's proportions when it is to keep them.
Rect FittedRect(const ImageShape& image) {
    const Vector2 spriteSize = image.sprite.GetRect().Size();
    if (!image.preserveAspect || spriteSize.x <= 0 || spriteSize.y <= 0) return image.rect;
    // The smaller ratio fits both ways: a 100 by 50 sprite in 200 by 200 gets min(2, 4) = 2, so
    // 200 by 100.
    const Vector2 size = spriteSize * math::Min(image.rect.width / spriteSize.x, image.rect.height / spriteSize.y);
    // The pivot divides the room left over: with 100 units spare and a pivot of 0.5, the image
    // starts 50 in.
    return {image.rect.Position() + (image.rect.Size() - size) * image.pivot, size};
}

/// Where the sprite's pixels go: the fitted rectangle without the transparent margin that packing trimmed.
Band DrawnBand(const ImageShape& image, int axis) {
    const Rect rect = FittedRect(image);
    const float spriteSize = image.sprite.GetRect().Size()[axis];
    // Zero for a sprite without extent, which avoids the division and leaves no padding.
    const float unitsPerPixel = spriteSize > 0 ? rect.Size()[axis] / spriteSize : 0;
    const Vector4 padding = image.sprite.GetPadding() * unitsPerPixel;
    const Vector4 uv = image.sprite.GetOuterUV();
    return {rect.Min()[axis] + padding[axis], rect.Max()[axis] - padding[axis + 2], uv[axis], uv[axis + 2]};
}

/// The two borders of an axis in units: scaled with the pixel adjustment, and squeezed when they would overlap.
Vector2 AdjustedBorders(const ImageShape& image, int axis) {
    const Vector4 border = image.sprite.GetBorder() / image.pixelsPerUnit;
    const float size = image.rect.Size()[axis];
    Vector2 borders(border[axis], border[axis + 2]);
    // The borders follow the ratio of the drawn size to the layout size; a layout size of 0 leaves
    // them as they are.
    if (image.layoutSize[axis] != 0) borders *= size / image.layoutSize[axis];
    const float sum = borders.x + borders.y;
    // Shrinks both in proportion, so that they just meet: 30 and 10 in a size of 20 become 15 and
    // 5.
    if (sum > size && sum != 0) borders *= size / sum;
    return borders;
}

// The padding moves the outer edges alone; the inner edges stay at the borders, which are measured
// from the rectangle itself.
Slices Slice(const ImageShape& image, int axis, Vector4 padding) {
    const Vector2 borders = AdjustedBorders(image, axis);
    const Vector4 outer = image.sprite.GetOuterUV();
    const Vector4 inner = image.sprite.GetInnerUV();
    const float min = image.rect.Min()[axis];
    const float max = image.rect.Max()[axis];
    return {{
        {min + padding[axis], min + borders.x, outer[axis], inner[axis]},
        {min + borders.x, max - borders.y, inner[axis], inner[axis + 2]},
        {max - borders.y, max - padding[axis + 2], inner[axis + 2], outer[axis + 2]},
    }};
}

/// One axis of a tiled image.
struct Tiling {
    Slices slices;
    float tileSize;
    // A double, so that a huge count can be compared with the bound before it is lowered.
    double count;

    Tiling(const ImageShape& image, int axis) : slices(Slice(image, axis, Vector4::Zero)) {
        const Vector4 border = image.sprite.GetBorder();
        tileSize = (image.sprite.GetRect().Size()[axis] - border[axis] - border[axis + 2]) / image.pixelsPerUnit;
        // Written as a negation to catch NaN too. A sprite whose borders leave no middle gets one
        // tile as long as the whole stretch.
        if (!(tileSize > 0)) tileSize = InnerSize();
        // Rounds up to include a cut tile: 250 units with tiles of 100 make 3.
        count = std::ceil(InnerSize() / tileSize);
        // An empty middle, or a quotient that is not finite, has no tiles.
        if (!std::isfinite(count) || InnerSize() <= 0) count = 0;
    }

    float InnerSize() const { return slices[1].to - slices[1].from; }

    void SetCount(double wanted) {
        // Anything below 1, and NaN, becomes 1, and infinity becomes the bound. The tile size is
        // then stretched so that the whole tiles fill the middle exactly.
        count = wanted >= 1 ? std::floor(std::fmin(wanted, MaxTiles)) : 1;
        tileSize = InnerSize() / static_cast<float>(count);
    }

    /// The last tile is cut off at the border.
    Band Tile(int index) const {
        const float from = slices[1].from + static_cast<float>(index) * tileSize;
        const Band whole{from, from + tileSize, slices[1].uvFrom, slices[1].uvTo};
        // Tile 2 of size 100 in a middle of 250 runs from 200 to 300, so Part(0, 0.5) keeps the
        // half up to 250, with half of the texture.
        return whole.to > slices[1].to ? whole.Part(0, (slices[1].to - from) / tileSize) : whole;
    }

    /// The whole middle, for a texture that repeats by itself.
    Band Repeated() const {
        // UVs from 0 to 1 over 2.5 tiles become 0 to 2.5, and the sampler's wrapping does the
        // rest.
        const float repeats = count > 0 ? InnerSize() / tileSize : 0;
        return {slices[1].from, slices[1].to, slices[1].uvFrom * repeats, slices[1].uvTo * repeats};
    }
};

/// Lowers the tile counts when the mesh would be too large; returns whether they could stay.
bool LimitTiles(Tiling& x, Tiling& y, bool hasBorder, bool fillCenter) {
    const double frame = hasBorder ? 2 : 0;
    // With a centre, the border adds two rows and two columns to the grid. Without one there are
    // two strips per axis and four corners: 10 by 5 tiles make (10 + 5 + 2) * 2 = 34 quads.
    const double quads = fillCenter ? (x.count + frame) * (y.count + frame) : (x.count + y.count + 2) * 2;
    if (quads * 4 <= MaxTileVertices) return true;

    const double ratio = fillCenter ? (x.count + frame) / (y.count + frame) : x.count / y.count;
    const double columns = fillCenter ? std::sqrt(MaxTiles / ratio) : (MaxTiles - 4) / (2 * (ratio + 1));
    const double spare = fillCenter ? frame : 0;
    x.SetCount(columns - spare);
    y.SetCount(columns * ratio - spare);
    return false;
}

// The left and right strips repeat with the rows and the bottom and top strips with the columns,
// so they line up with the centre's tiles. The corners are drawn once, untiled.
void AddTiledBorder(MeshBuilder& mesh, const ImageShape& image, const Tiling& x, const Tiling& y) {
    for (int row = 0; row < y.count; ++row) {
        for (const size_t side : {0, 2}) AddQuad(mesh, image, x.slices[side], y.Tile(row));
    }
    for (int column = 0; column < x.count; ++column) {
        for (const size_t side : {0, 2}) AddQuad(mesh, image, x.Tile(column), y.slices[side]);
    }
    for (const size_t row : {0, 2}) {
        for (const size_t column : {0, 2}) AddQuad(mesh, image, x.slices[column], y.slices[row]);
    }
}

// `from` is a copy, and whatever is not interpolated, such as the colour, stays as it was there.
Vertex Between(Vertex from, const Vertex& to, float t) {
    from.position = Vector3::Lerp(from.position, to.position, t);
    from.uv0 = Vector4::Lerp(from.uv0, to.uv0, t);
    return from;
}

/// The part of a quad that a hand fixed at one corner sweeps in `amount` of its quarter turn.
void AddSector(MeshBuilder& mesh, const ImageShape& image, Band x, Band y, float amount, bool clockwise, int corner) {
    if (amount < LeastFill) return;
    const int before = mesh.GetVertexCount();
    AddQuad(mesh, image, x, y);
    // A quad refused at the mesh's bound leaves the one before it as it was.
    if (amount >= 1 || mesh.GetVertexCount() == before) return;

    const std::span<Vertex> quad = mesh.GetVertices().last(4);
    // Corners count clockwise from the lower left, and the modulo wraps: from corner 3, two steps
    // lead to corner 1.
    const auto cornerAt = [&](int steps) -> Vertex& { return quad[static_cast<size_t>(corner + steps) % 4]; };
    Vertex& start = cornerAt(clockwise ? 1 : 3);
    Vertex& opposite = cornerAt(2);
    Vertex& end = cornerAt(clockwise ? 3 : 1);
    const float slope = std::tan(amount * math::Pi / 2);
    // Up to the diagonal the hand meets the edge from `start` to `opposite`, at tan(22.5°) = 0.41
    // of it for an amount of 0.25. Two corners fall together there, which leaves a triangle.
    if (amount <= 0.5f) {
        end = opposite = Between(start, opposite, slope);
    } else {
        // Past the diagonal it meets the edge between `end` and `opposite`, so only `end` moves:
        // an amount of 0.75 puts it 1 / 2.41 = 0.41 of the way to `opposite`.
        end = Between(end, opposite, 1 / slope);
    }
}

/// How much of one of `count` sectors is filled, when it is the `place`-th in clockwise order.
float SectorAmount(const ImageFill& fill, int place, int count) {
    const int before = fill.clockwise ? place : count - 1 - place;
    // An amount of 0.6 over 4 sectors is 2.4: the first two are full, the third gets 0.4 and the
    // last 0. Counter-clockwise, the places count from the other end.
    return math::Clamp01(fill.amount * static_cast<float>(count) - static_cast<float>(before));
}

Band Half(Band band, bool upper) {
    return upper ? band.Part(0.5f, 1) : band.Part(0, 0.5f);
}

// The hand is fixed at the middle of an edge: origin 0 is the bottom, 1 the left, 2 the top and 3
// the right. Side 0 is the half that a clockwise hand sweeps first, and the corner passed on is
// the one of each half that touches that middle.
void AddHalfTurn(MeshBuilder& mesh, const ImageShape& image, Band x, Band y, const ImageFill& fill, int origin) {
    const bool sideBySide = origin % 2 == 0;
    for (int side = 0; side < 2; ++side) {
        const bool leftOrTop = side == (origin > 1 ? 1 : 0);
        AddSector(mesh, image, sideBySide ? Half(x, !leftOrTop) : x, sideBySide ? y : Half(y, leftOrTop),
                  SectorAmount(fill, side, 2), fill.clockwise, (side + origin + 3) % 4);
    }
}

// The quarters run clockwise from the lower left, each turning about its corner at the centre. The
// origin shifts their places: 0 starts at the bottom, 1 at the right, 2 at the top and 3 at the
// left.
void AddFullTurn(MeshBuilder& mesh, const ImageShape& image, Band x, Band y, const ImageFill& fill, int origin) {
    for (int quarter = 0; quarter < 4; ++quarter) {
        AddSector(mesh, image, Half(x, quarter >= 2), Half(y, quarter == 1 || quarter == 2),
                  SectorAmount(fill, (quarter + origin) % 4, 4), fill.clockwise, (quarter + 2) % 4);
    }
}

}  // namespace

void BuildSimpleImage(MeshBuilder& mesh, const ImageShape& image) {
    AddQuad(mesh, image, DrawnBand(image, 0), DrawnBand(image, 1));
}

void BuildSpriteMeshImage(MeshBuilder& mesh, const ImageShape& image) {
    const Sprite& sprite = image.sprite;
    const Vector2 bounds = sprite.GetBounds().Size().XY();
    // The points are divided by the bounds below, so a flat sprite draws nothing.
    if (bounds.x <= 0 || bounds.y <= 0) return;
    const Vector2 size = FittedRect(image).Size();
    // Moves the sprite's own pivot, as a fraction of its size, onto the image's.
    const Vector2 offset = (image.pivot - sprite.GetPivot() / sprite.GetRect().Size()) * size;

    const auto points = sprite.GetVertices();
    const auto uvs = sprite.GetUVs();
    std::array<Vertex, 4> corners;
    for (size_t i = 0; i < corners.size(); ++i) {
        corners[i] = MakeUIVertex(points[i] / bounds * size - offset, image.color, uvs[i], image.uv1);
    }
    mesh.AddQuad(corners);
}

void BuildSlicedImage(MeshBuilder& mesh, const ImageShape& image) {
    if (!HasBorder(image.sprite)) {
        ImageShape stretched = image;
        // Without borders the image is stretched over its whole rectangle, whatever the aspect
        // setting; the caller's shape stays unchanged.
        stretched.preserveAspect = false;
        return BuildSimpleImage(mesh, stretched);
    }
    const Vector4 padding = image.sprite.GetPadding() / image.pixelsPerUnit;
    const Slices columns = Slice(image, 0, padding);
    const Slices rows = Slice(image, 1, padding);
    for (size_t column = 0; column < 3; ++column) {
        for (size_t row = 0; row < 3; ++row) {
            if (image.fillCenter || column != 1 || row != 1) AddQuad(mesh, image, columns[column], rows[row]);
        }
    }
}

bool BuildTiledImage(MeshBuilder& mesh, const ImageShape& image) {
    const bool hasBorder = HasBorder(image.sprite);
    // True means that the tile size was kept, which also holds when nothing is drawn.
    if (!hasBorder && !image.fillCenter) return true;

    Tiling x(image, 0);
    Tiling y(image, 1);
    const Texture* texture = image.sprite.GetTexture();
    // One quad will do if the texture itself repeats. A packed sprite cannot use this, because
    // wrapping repeats the whole texture and not the sprite's part of it.
    if (!hasBorder && !image.sprite.IsPacked() && texture && texture->wrapMode == TextureWrapMode::Repeat) {
        AddQuad(mesh, image, x.Repeated(), y.Repeated());
        return true;
    }
    // With a border the work goes on, since the corners are drawn even around an empty middle.
    if (!hasBorder && x.count * y.count == 0) return true;

    const bool keptTileSize = LimitTiles(x, y, hasBorder, image.fillCenter);
    for (int row = 0; image.fillCenter && row < y.count; ++row) {
        for (int column = 0; column < x.count; ++column) AddQuad(mesh, image, x.Tile(column), y.Tile(row));
    }
    if (hasBorder) AddTiledBorder(mesh, image, x, y);
    return keptTileSize;
}

void BuildFilledImage(MeshBuilder& mesh, const ImageShape& image, const ImageFill& fill) {
    // The negated test also rejects NaN.
    if (!(fill.amount >= LeastFill)) return;
    const Band x = DrawnBand(image, 0);
    const Band y = DrawnBand(image, 1);
    if (fill.amount >= 1) return AddQuad(mesh, image, x, y);

    // Keeps the origin between 0 and 3, as the corner and sector arithmetic needs.
    const int origin = fill.origin & 3;
    const auto filled = [&](Band band) {
        // Origin 1 fills from the far end: an amount of 0.25 keeps 0.75 to 1. The other origins
        // fill from the near end.
        return origin == 1 ? band.Part(1 - fill.amount, 1) : band.Part(0, fill.amount);
    };
    switch (fill.method) {
        case FillMethod::Horizontal: return AddQuad(mesh, image, filled(x), y);
        case FillMethod::Vertical: return AddQuad(mesh, image, x, filled(y));
        case FillMethod::Radial90: return AddSector(mesh, image, x, y, fill.amount, fill.clockwise, origin);
        case FillMethod::Radial180: return AddHalfTurn(mesh, image, x, y, fill, origin);
        case FillMethod::Radial360: return AddFullTurn(mesh, image, x, y, fill, origin);
    }
}

}  // namespace zorva::engine
