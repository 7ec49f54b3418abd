/*
 * Draws a march line as a strip of one or two quads, scrolls its texture and moves the army along
 * it. SetPosition turns cells into world points and rebuilds the mesh; CustomUpdate then rewrites
 * only the texture coordinates and places the army. The drawn path gives the shape, while the
 * server's path gives the length by which time becomes progress. Before Start there is no mesh
 * filter, so the setters only store their values and Start builds from them.
 */
#include "world/map/LineSegmentSetting.h"

#include "base/TypeBuilder.h"
#include "engine/scene/Time.h"
#include "runtime/ServerTimeManager.h"
#include "world/map/QuadMesh.h"

namespace zorva {

using namespace engine;

namespace {

// Cell (4, 6) lies at (4, -3).
constexpr Vector2 CellToWorld(1, -0.5f);
constexpr float BandHeight = 0.25f;
/// The scroll offset wraps here, before a float gets too coarse for it.
constexpr float OffsetPeriod = 1000;
constexpr size_t TwoEndsVertexCount = 8;

/// Keeps a path on the map, and gives it some length.
void FilterPath(Vector2& start, Vector2& end) {
    start = Vector2::Max(start, Vector2::Zero);
    end = Vector2::Max(end, Vector2::Zero);
    // The length is a divisor further on, and the direction is normalized. Clamping can itself
    // make the ends equal: (-3, 2) and (0, 2) both become (0, 2).
    if (start == end) end.x += 0.001f;
}

}  // namespace

void LineSegmentSetting::Describe(TypeBuilder<LineSegmentSetting>& type) {
    type.Base<ThreadMonoBehavior>()
        .Field("StartCell", &LineSegmentSetting::StartCell)
        .Field("EndCell", &LineSegmentSetting::EndCell)
        .Field("ServerStartCell", &LineSegmentSetting::ServerStartCell)
        .Field("ServerEndCell", &LineSegmentSetting::ServerEndCell)
        .Field("LineType", &LineSegmentSetting::LineType)
        .Field("ShowLength", &LineSegmentSetting::ShowLength)
        .Field("LineHeight", &LineSegmentSetting::LineHeight)
        .Field("Speed", &LineSegmentSetting::Speed)
        .Field("ArmyPos", &LineSegmentSetting::ArmyPos)
        .Field("LineMaxSpeed", &LineSegmentSetting::LineMaxSpeed)
        .Field("StartAlpha", &LineSegmentSetting::StartAlpha)
        .Field("EndAlpha", &LineSegmentSetting::EndAlpha)
        .Field("VisibleCon", &LineSegmentSetting::VisibleCon)
        .Method("SetPosition", &LineSegmentSetting::SetPosition)
        .Method("SetArmyTime", &LineSegmentSetting::SetArmyTime)
        .Method("SetShowType", &LineSegmentSetting::SetShowType);
}

void LineSegmentSetting::Start() {
    ArmyObject = GetTransform()->Find("ArmyObject");
    mf = &Require(GetComponent<MeshFilter>());
    mf->SetSharedMesh(nullptr);
    mr = GetComponent<MeshRenderer>();
    positionFilter();
    updateMesh();
}

void LineSegmentSetting::SetPosition(float orgX, float orgY, float destX, float destY, float serveOrgY,
                                     float serverDestY) {
    StartCell = {orgX, orgY};
    EndCell = {destX, destY};
    ServerStartCell = {orgX, serveOrgY};
    ServerEndCell = {destX, serverDestY};
    positionFilter();
    updateMesh();
}

void LineSegmentSetting::SetArmyTime(double sT, double eT, double oT, double speed) {
    startTime = sT;
    endTime = eT;
    // Per hour to per millisecond: 36000 becomes 0.01.
    armySpeed = static_cast<float>(speed) / 3600 / 1000;
    // The announced duration over the present one: 60 seconds cut to 20 give 3. The times are
    // subtracted as doubles, since a float is too coarse for large millisecond values.
    const float hurry = static_cast<float>(oT - sT) / static_cast<float>(eT - sT);
    Speed = eT == oT ? 1 : math::Min(hurry, static_cast<float>(LineMaxSpeed));
}

void LineSegmentSetting::SetShowType(int type) {
    ShowType = type;
    updateMesh();
}

void LineSegmentSetting::CustomUpdate() {
    // The army rests along with the texture, but its place comes from the clock and not from a
    // sum, so it is right again on the first update after a pause.
    if (!mf || (VisibleCon && !(mr && mr->IsVisible()))) return;
    uvOffset -= Time::GetDeltaTime() * static_cast<float>(Speed);
    // A whole number of repeats, so the pattern does not jump.
    if (uvOffset <= -OffsetPeriod) uvOffset += OffsetPeriod;
    WriteUVs(*mf->GetMesh());
    if (ArmyObject) MoveArmy();
}

void LineSegmentSetting::positionFilter() {
    FilterPath(StartCell, EndCell);
    FilterPath(ServerStartCell, ServerEndCell);
    StartPoint = StartCell * CellToWorld;
    EndPoint = EndCell * CellToWorld;
    diatance = Vector2::Distance(ServerStartCell, ServerEndCell);
}

LineSegmentSetting::Stations LineSegmentSetting::GetStations(bool isTwoEnds) const {
    if (!isTwoEnds) return {{0, 1}, 2};
    const float length = Length();
    // For length 10 and ShowLength 4 these are 0, 0.4, 0.6 and 1; the part from 0.4 to 0.6 stays
    // empty.
    return {{0, math::Clamp01(ShowLength / length), math::Clamp01((length - ShowLength) / length), 1}, 4};
}

void LineSegmentSetting::updateMesh() {
    if (!mf) return;
    StartAlpha = math::Clamp01(StartAlpha);
    EndAlpha = math::Clamp01(EndAlpha);
    // A line too short for two end pieces is drawn whole, so the pieces never overlap.
    const bool isTwoEnds = ShowType != 0 && Length() >= 2 * ShowLength;
    if (isTwoEnds && ShowType != 1) return;

    const Vector2 way = EndPoint - StartPoint;
    // The way turned by a right angle, at half the strip's width, as it is laid off to both sides
    // of the middle.
    const Vector2 toRight = Vector2(way.y, -way.x).Normalized() * (LineHeight / 2);
    const Stations stations = GetStations(isTwoEnds);
    std::vector<Vector3> points;
    std::vector<Vector2> alphas;
    std::vector<int> triangles;
    for (size_t station = 0; station < stations.count; ++station) {
        if (station % 2 == 0) {
            // Must come before the piece's points are added, so that their count is the index of
            // its first vertex: 0, then 4.
            for (const int corner : QuadTriangles) triangles.push_back(static_cast<int>(points.size()) + corner);
        }
        const Vector2 middle = StartPoint + way * stations.fractions[station];
        points.insert(points.end(), {Vector3(middle - toRight), Vector3(middle + toRight)});
        const bool isOuter = station == 0 || station == stations.count - 1;
        // The second set of texture coordinates carries the opacity in x. Both vertices of a pair
        // get the same value, so it fades only along the line.
        alphas.insert(alphas.end(), 2, Vector2(!isTwoEnds ? 1 : isOuter ? StartAlpha : EndAlpha, 0));
    }
    Mesh& mesh = *mf->GetMesh();
    mesh.Clear();
    mesh.SetPositions(points);
    mesh.SetUVs(1, alphas);
    mesh.SetTriangles(triangles);
    // Clearing the mesh dropped these, and CustomUpdate may rest while the line is unseen.
    WriteUVs(mesh);
}

void LineSegmentSetting::WriteUVs(Mesh& mesh) const {
    if (mesh.GetVertexCount() == 0) return;
    // The mesh tells the form: the settings may have changed since it was built.
    const Stations stations = GetStations(mesh.GetVertices().size() == TwoEndsVertexCount);
    const float repeats = Length() / LineHeight;
    // LineType 3 covers 0.75 down to 0.5.
    const float top = BandHeight * static_cast<float>(LineType);
    std::array<Vector2, TwoEndsVertexCount> uvs;
    for (size_t station = 0; station < stations.count; ++station) {
        const float u = uvOffset + repeats * stations.fractions[station];
        uvs[2 * station] = {u, top};
        uvs[2 * station + 1] = {u, top - BandHeight};
    }
    // Only the filled part, 4 or 8 entries, to match the vertices.
    mesh.SetUVs(0, std::span<const Vector2>(uvs).first(2 * stations.count));
}

void LineSegmentSetting::MoveArmy() {
    const auto millisecondsLeft = static_cast<float>(endTime - ServerTimeManager::instance().curTime());
    // The share of the way still to go, which is why the blend below runs from the end to the
    // start. At 0.001 cells per millisecond, 5000 milliseconds left and a path of 10 cells, it is
    // 0.5. Without a valid time span, as before SetArmyTime, the army stands at the start.
    const float ahead = startTime >= endTime ? 1 : millisecondsLeft < 0 ? 0 : armySpeed * millisecondsLeft / diatance;
    ArmyObject->SetPosition(
        Vector3(Vector2::Lerp(EndPoint, StartPoint, ahead), GetTransform()->GetPosition().z - 0.1f));
}

}  // namespace zorva
