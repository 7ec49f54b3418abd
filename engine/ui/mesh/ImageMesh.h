#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"

// The meshes of the image types. Each builder appends to the mesh.
namespace zorva::engine {

class MeshBuilder;
class Sprite;

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

/// Which part of a filled image shows. The origin counts, for Horizontal: left, right; Vertical: bottom, top; Radial90:
/// bottom left, top left, top right, bottom right; Radial180: bottom, left, top, right; Radial360: bottom, right, top,
/// left.
struct ImageFill {
    FillMethod method = FillMethod::Radial360;
    float amount = 1;
    bool clockwise = true;
    int origin = 0;
};

/// What an image draws, and where.
struct ImageShape {
    const Sprite& sprite;
    Rect rect;           ///< Adjusted to whole pixels on a pixel-perfect canvas.
    Vector2 layoutSize;  ///< The size before that adjustment.
    Vector2 pivot;
    float pixelsPerUnit = 1;  ///< Sprite pixels per unit, for borders and tiles.
    bool preserveAspect = false;
    bool fillCenter = true;
    Color32 color;
    Vector4 uv1;  ///< Given to every vertex.
};

void BuildSimpleImage(MeshBuilder& mesh, const ImageShape& image);
/// The sprite's own triangles in place of a quad.
void BuildSpriteMeshImage(MeshBuilder& mesh, const ImageShape& image);
void BuildSlicedImage(MeshBuilder& mesh, const ImageShape& image);
/// Returns false when there would have been too many tiles, so that it made them larger.
bool BuildTiledImage(MeshBuilder& mesh, const ImageShape& image);
void BuildFilledImage(MeshBuilder& mesh, const ImageShape& image, const ImageFill& fill);

}  // namespace zorva::engine
