#pragma once

#include "engine/render/MeshRenderer.h"
#include "runtime/ThreadMonoBehavior.h"

namespace zorva {

/// A march line: a strip from one cell to another whose texture scrolls, and a child "ArmyObject" that moves along it
/// by the server's clock. The object needs a mesh filter and renderer, and stays at x = y = 0.
class LineSegmentSetting final : public ThreadMonoBehavior {
public:
    static void Describe(TypeBuilder<LineSegmentSetting>& type);

    /// The server's path has the drawn line's x, but its own y.
    void SetPosition(float orgX, float orgY, float destX, float destY, float serveOrgY, float serverDestY);
    /// The start, the present end and the first announced end in server milliseconds; `speed` in cells per hour.
    /// The texture of a march that was hurried scrolls faster.
    void SetArmyTime(double sT, double eT, double oT, double speed);
    /// 0 is the whole line; 1 only its two ends, if it is long enough for them.
    void SetShowType(int type);
    void CustomUpdate() override;

    engine::Vector2 StartCell;
    engine::Vector2 EndCell;
    engine::Vector2 ServerStartCell;
    engine::Vector2 ServerEndCell;
    /// Which of the texture's four bands it shows, from 1 at the bottom.
    int LineType = 3;
    /// Of each end piece.
    float ShowLength = 4;
    /// The strip's width, and the length after which its texture repeats.
    float LineHeight = 8.0f / 71;
    /// In repeats per second.
    double Speed = 1;
    /// For the scripts.
    float ArmyPos = 0;
    int LineMaxSpeed = 14;
    /// At the outer and at the inner ends of the end pieces.
    float StartAlpha = 1;
    float EndAlpha = 0;
    /// Rests while no camera sees the line.
    bool VisibleCon = true;

private:
    /// Where the pairs of vertices lie along the line, in 0..1: two pairs for each piece.
    struct Stations {
        std::array<float, 4> fractions;
        size_t count;
    };

    void Start() override;

    void positionFilter();
    void updateMesh();
    float Length() const { return engine::Vector2::Distance(StartPoint, EndPoint); }
    Stations GetStations(bool isTwoEnds) const;
    void WriteUVs(engine::Mesh& mesh) const;
    void MoveArmy();

    int ShowType = 0;
    Handle<engine::Transform> ArmyObject;
    Handle<engine::MeshFilter> mf;
    Handle<engine::MeshRenderer> mr;
    float uvOffset = 0;
    engine::Vector2 StartPoint;
    engine::Vector2 EndPoint;
    double startTime = 0;
    double endTime = 0;
    /// The length of the server's path, in cells.
    float diatance = 1;
    /// In cells per millisecond.
    float armySpeed = 0;
};

}  // namespace zorva
