#pragma once

#include "base/Callback.h"
#include "engine/scene/Behaviour.h"

namespace zorva {

/// The siege's camera rig. It follows a pivot at the offset that it starts with, times a zoom, and never turns; its
/// child "CameraNeck" does that. It runs on the unscaled clock, and stays idle without a pivot or a neck.
class SiegeCameraControler final : public engine::Behaviour {
public:
    /// Stands for "no pan".
    static constexpr engine::Vector3 OUT_POINT{-1000, -1000, -1000};

    static void Describe(TypeBuilder<SiegeCameraControler>& type);

    /// Lets the pivot glide there, at its own height.
    void PointToPos(engine::Vector3 targetPos);
    void ClearMove() { _moveToTarget = OUT_POINT; }
    engine::Vector3 GetCurLookAtPosition() const { return lookAtTarget->GetPosition(); }

    /// The node that the neck turns to; null releases it. Nothing changes when it is that node already.
    void SetLookAtDir(engine::Transform* lookAtDir, bool isResetSmooth);
    void SetLookAtDir(engine::Transform* lookAtDir, float dSmooth, float dAddSpeed);

    /// Ends the pan, and puts the rig at the full `zoom`. The zoom's own blend goes on from where it was.
    void ForceUpdatePosition();
    void ForceUpdateLookAtDir();
    void OnCameraAnimEvent(std::string_view evtType) const;

    Callback onCameraEvent;
    /// The pivot.
    Handle<engine::Transform> lookAtTarget;
    float lookAtTargetMoveSmooth = 0.15f;
    float endDistanceCheck = 0.2f;
    float moveSmooth = 3;
    float zoom = 1;
    float zoomSmooth = 1;
    /// The rate of the neck's turn, and how much that grows with each frame of turning.
    float dirSmooth = DefaultDirSmooth;
    float dirAddSpeed = DefaultDirAddSpeed;
    /// At 0.2 the neck stays on the rig, at 0 it goes onto its node, and above 0.2 it backs away.
    float dirZoom = 0.2f;
    float dirZoomSmooth = 0.7f;
    bool isLock = false;
    /// The neck turns, but neither it nor the rig moves.
    bool isOnlyLook = false;

private:
    static constexpr float DefaultDirSmooth = 1;
    static constexpr float DefaultDirAddSpeed = 0.2f;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override { lookAtTarget.reset(); }

    void Pan(float time);
    void ReleaseNeck(float time);
    void TurnNeck(float time);
    void Follow(float time);
    engine::Vector3 GetNeckGoal() const;

    Handle<engine::Transform> _lookObj;
    Handle<engine::Transform> _lookAtDir;
    engine::Vector3 _relCameraPos;
    engine::Vector3 _moveToTarget = OUT_POINT;
    float _curZoom = 1;
    float _curDirZoom = 1;
};

}  // namespace zorva
