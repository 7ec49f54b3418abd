/*
 * Converts between lattice cells, packed keys and world positions, and cuts a segment to a
 * rectangle. The functions keep no state. WorldPosToCellPos rests on the triangle test, while
 * GetCrossRectangleLinePoint tests each edge with IsIntersect before it asks GetIntersectPoint for
 * the point, which is that function's precondition.
 */
#include "world/map/GeomUtil.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/TypeBuilder.h"

namespace zorva {

using namespace engine;

namespace {

// Its sign tells on which side of `v` the vector `u` lies; 0 means that they are parallel or one
// has no length.
float Cross(Vector2 u, Vector2 v) {
    return u.x * v.y - u.y * v.x;
}

Vector2 CellOf(int32_t x, int32_t y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

Vector3 GeomUtil::rotationPosition(Vector3 pos, float angle, bool createNew) {
    const float radians = angle * math::Pi / 180;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    // At 90 degrees (1, 0, 0) becomes (0, 0, 1).
    return {pos.x * cos - pos.z * sin, createNew ? 0 : pos.y, pos.x * sin + pos.z * cos};
}

bool GeomUtil::CheckPointInTriangle(Vector3 a, Vector3 b, Vector3 c, Vector3 p) {
    const float cc = Vector3::Dot(c - a, c - a);
    const float cb = Vector3::Dot(c - a, b - a);
    const float cp = Vector3::Dot(c - a, p - a);
    const float bb = Vector3::Dot(b - a, b - a);
    const float bp = Vector3::Dot(b - a, p - a);
    // Solves p = a + weightC * (c - a) + weightB * (b - a). For corners on one line the divisor
    // and both numerators come to 0, barring rounding, so the weights are NaN and the comparisons
    // fail.
    const float inverse = 1 / (bb * cc - cb * cb);
    const float weightC = (bb * cp - cb * bp) * inverse;
    const float weightB = (cc * bp - cb * cp) * inverse;
    return weightC >= 0 && weightB >= 0 && weightC + weightB <= 1;
}

float GeomUtil::ConvertPixelLenToMeter(float pixelLen, float cameraSize, float cameraPixelHeight) {
    // The camera size is half the visible height: at size 5 and 1000 pixels, 100 pixels make a
    // metre and 50 give 0.5.
    return pixelLen / (cameraPixelHeight / (2 * cameraSize));
}

Vector2 GeomUtil::ConvertKeyToPoint(int32_t key) {
    // The shift keeps the sign of x, while y comes back unsigned: 196613 is 3 * 65536 + 5, hence
    // (3, 5).
    return CellOf(key >> 16, key & 0xFFFF);
}

Vector2 GeomUtil::ConvertKeyToPoint(std::string_view keyStr) {
    const auto parts = Split(keyStr, ':');
    return CellOf(ParseInt32(At(parts, 0)), ParseInt32(At(parts, 1)));
}

Vector2 GeomUtil::WorldPosToCellPos(float xPos, float yPos, float cellWidth, float cellHeight) {
    // The point lies in a rectangle of which two opposite corners are cells; the other diagonal parts them.
    const int32_t column = math::FloorToInt(xPos / cellWidth);
    const int32_t row = math::FloorToInt(-yPos / cellHeight);
    const auto corner = [&](int right, int down) { return CellOf(WrappingAdd(column, right), WrappingAdd(row, down)); };
    const auto place = [&](int right, int down) {
        return Vector3(corner(right, down) * Vector2(cellWidth, cellHeight));
    };
    // For an even sum of column and row the cells are corners (0, 0) and (1, 1), otherwise (1, 0)
    // and (0, 1). `upper` is the column offset of the cell on the upper side, and the triangle is
    // the half around it. With cells 2 by 1, the point (3, -0.4) has column 1 and row 0, so
    // `upper` is 1; it lies in that half, and the result is (2, 0).
    const int upper = (column ^ row) & 1;
    const bool isUpper = CheckPointInTriangle(place(0, 0), place(1, 0), place(upper, 1), {xPos, -yPos, 0});
    return isUpper ? corner(upper, 0) : corner(1 - upper, 1);
}

Vector2 GeomUtil::CellPosToWorldPos(int cellX, int cellY, float cellWidth, float cellHeight) {
    return CellOf(cellX, cellY) * Vector2(cellWidth, cellHeight);
}

std::optional<std::vector<Vector2>> GeomUtil::GetCrossRectangleLinePoint(Vector2 tl, Vector2 tr, Vector2 br, Vector2 bl,
                                                                         Vector2 startPt, Vector2 endPt) {
    const auto isInside = [&](Vector2 q) { return tl.x <= q.x && q.x <= tr.x && bl.y <= q.y && q.y <= tl.y; };
    // Such a segment need not cross an edge, so the search below could find nothing.
    if (isInside(startPt) && isInside(endPt)) return std::vector{startPt, endPt};

    std::vector<Vector2> crossings;
    for (const auto& [from, to] : {std::pair{tl, tr}, {tr, br}, {bl, br}, {tl, bl}}) {
        if (IsIntersect(startPt, endPt, from, to)) crossings.push_back(GetIntersectPoint(startPt, endPt, from, to));
    }
    if (crossings.empty()) return std::nullopt;

    // A corner is a crossing of two edges, and an end on an edge is one too: only the outermost ones count.
    const auto [nearest, farthest] =
        std::ranges::minmax(crossings, {}, [&](Vector2 point) { return Vector2::Distance(startPt, point); });
    // An inner end stays, an outer one moves to the edge: in a square from 0 to 10, the segment
    // (5, 5) to (15, 5) becomes (5, 5) to (10, 5).
    return std::vector{isInside(startPt) ? startPt : nearest, isInside(endPt) ? endPt : farthest};
}

bool GeomUtil::IsIntersect(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4) {
    // The first two tell the sides of p1 and p2 from the line p3-p4, the other two those of p3 and
    // p4 from the line p1-p2.
    const float side1 = Cross(p1 - p3, p4 - p3);
    const float side2 = Cross(p2 - p3, p4 - p3);
    const float side3 = Cross(p3 - p1, p2 - p1);
    const float side4 = Cross(p4 - p1, p2 - p1);
    // A segment without length is also turned away here, as both products with it are 0.
    if ((side1 == 0 && side2 == 0) || (side3 == 0 && side4 == 0)) return false;
    if (side1 * side2 < 0 && side3 * side4 < 0) return true;
    // A zero side puts that end on the other's line, so the box test of IsOn is enough to put it
    // on the segment.
    return (side1 == 0 && IsOn(p1, p4, p3)) || (side2 == 0 && IsOn(p2, p4, p3)) || (side3 == 0 && IsOn(p3, p2, p1)) ||
           (side4 == 0 && IsOn(p4, p2, p1));
}

Vector2 GeomUtil::GetIntersectPoint(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4) {
    const float side4 = Cross(p2 - p1, p4 - p1);
    // p4 lies on the line itself; this also keeps the division below from a zero.
    if (side4 == 0) return p4;
    // The ratio of the distances of p3 and p4 from the line. At distances 1 and 3 it is 1/3, and
    // the result is three quarters p3 and one quarter p4. The signs are dropped, so the two must
    // not lie on the same side.
    const float ratio = std::abs(Cross(p2 - p1, p3 - p1)) / std::abs(side4);
    return (p3 + p4 * ratio) / (1 + ratio);
}

bool GeomUtil::IsOn(Vector2 checkPt, Vector2 endPt, Vector2 startPt) {
    const Vector2 min = Vector2::Min(startPt, endPt);
    const Vector2 max = Vector2::Max(startPt, endPt);
    return min.x <= checkPt.x && checkPt.x <= max.x && min.y <= checkPt.y && checkPt.y <= max.y;
}

void GeomUtil::Describe(TypeBuilder<GeomUtil>& type) {
    type.StaticMethod("rotationPosition", &rotationPosition, {false})
        .StaticMethod("CheckPointInTriangle", &CheckPointInTriangle)
        .StaticMethod("ConvertPixelLenToMeter", &ConvertPixelLenToMeter)
        .StaticMethod("ConvertPointToKey", &ConvertPointToKey)
        .StaticMethod("ConvertKeyToPoint", Overload<int32_t>(&ConvertKeyToPoint))
        .StaticMethod("ConvertKeyToPoint", Overload<std::string_view>(&ConvertKeyToPoint))
        .StaticMethod("WorldPosToCellPos", &WorldPosToCellPos)
        .Named("xPos", "yPos", "cellWidth", "cellHeight")
        .StaticMethod("CellPosToWorldPos", &CellPosToWorldPos)
        .Named("cellX", "cellY", "cellWidth", "cellHeight")
        .StaticMethod("GetCrossRectangleLinePoint", &GetCrossRectangleLinePoint)
        .StaticMethod("IsIntersect", &IsIntersect)
        .StaticMethod("GetIntersectPoint", &GetIntersectPoint);
}

}  // namespace zorva
