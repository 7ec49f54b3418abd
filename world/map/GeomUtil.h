#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/Object.h"
#include "engine/math/Vector3.h"

namespace zorva {

/// The geometry of the map's diamond lattice. Cell (x, y) exists where x + y is even, and reaches one cell width and
/// one cell height to each side of its centre. Rows grow downwards, so a row's world y is negative.
class GeomUtil {
public:
    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;

    static void Describe(TypeBuilder<GeomUtil>& type);

    /// Turns x towards z by that many degrees. `createNew` drops y.
    static Vector3 rotationPosition(Vector3 pos, float angle, bool createNew = false);
    /// Edges and corners count as inside; a degenerate triangle holds nothing.
    static bool CheckPointInTriangle(Vector3 a, Vector3 b, Vector3 c, Vector3 p);
    static float ConvertPixelLenToMeter(float pixelLen, float cameraSize, float cameraPixelHeight);

    /// The server's key of a cell. y is not masked, so only 0..65535 comes back from a key.
    static constexpr int32_t ConvertPointToKey(int32_t xPos, int32_t yPos) { return (xPos << 16) | yPos; }
    static Vector2 ConvertKeyToPoint(int32_t key);
    /// From "x:y".
    static Vector2 ConvertKeyToPoint(std::string_view keyStr);

    static Vector2 WorldPosToCellPos(float xPos, float yPos, float cellWidth, float cellHeight);
    /// Not quite the inverse: the caller negates y.
    static Vector2 CellPosToWorldPos(int cellX, int cellY, float cellWidth, float cellHeight);

    /// The two ends of the part of a segment that lies in the rectangle, if any does.
    static std::optional<std::vector<Vector2>> GetCrossRectangleLinePoint(Vector2 tl, Vector2 tr, Vector2 br,
                                                                          Vector2 bl, Vector2 startPt, Vector2 endPt);
    /// Touching counts, but segments on one line never intersect.
    static bool IsIntersect(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4);
    /// Where the line p1-p2 crosses the segment p3-p4, given that it does.
    static Vector2 GetIntersectPoint(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4);

private:
    static bool IsOn(Vector2 checkPt, Vector2 endPt, Vector2 startPt);
};

}  // namespace zorva
