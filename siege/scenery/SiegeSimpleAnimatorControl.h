#pragma once

#include "siege/MotionAnimators.h"

namespace zorva {

/// An animated prop that the scripts walk about and switch between motions. It has no troop and does not fight.
class SiegeSimpleAnimatorControl final : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<SiegeSimpleAnimatorControl>& type);

    /// These thaw and freeze it, animators and all.
    void StartUp() { SetRunning(true); }
    void Shutdown() { SetRunning(false); }

    void PlayerMotion(SiegeMotionType motion, bool isResetTime);
    /// "stand" when there is no clip.
    std::string GetCurMotionName() const;
    /// The callbacks get the prop's object.
    void SetMotionInCallBack(SiegeMotionType motion, Callback callback) { motionCallbacks.SetIn(motion, callback); }
    void SetMotionOutCallBack(SiegeMotionType motion, Callback callback) { motionCallbacks.SetOut(motion, callback); }

    /// The prop keeps its height. False when it has that very target already.
    bool MoveTo(engine::Vector3 target);
    void StopMove();
    void SetIgnoreTimeScale(bool value);

    /// For the scripts to play.
    std::vector<Handle<engine::Asset>> audios;
    Value parmSelf;
    /// Gets `(parmSelf, prop)`.
    Callback onMoveEnd;
    /// Its top speed, and the speed at which the run plays at its normal rate.
    float maxMoveMovieSpeed = 800;
    float normalMoveMovieSpeed = 400;
    float moveSpeedDampTime = 999;
    motion_animators::Animators _anims;

private:
    /// The arrival radius at a speed of 400.
    static constexpr float _endDistanceCheck = 0.3f;
    static constexpr float _turnSmoothing = 5;

    void Update() override;
    void OnDestroy() override { motionCallbacks.Clear(); }

    void SetRunning(bool isRunning);
    void Arrive();
    void Walk(float time);

    MotionCallbacks motionCallbacks;
    engine::Vector3 _moveTargetPos;
    float _moveSpeed = 0;
    bool _isIgnoreTimeScale = false;
};

}  // namespace zorva
