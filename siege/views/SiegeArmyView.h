#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "siege/soldiers/SiegeArmyBehaviorBase.h"

namespace zorva {

namespace engine {
class Shader;
}

/// What the soldier's three looks share: motion requests, the hit flash, facing the enemy and the death. A subclass
/// drives one kind of animation component, on the main thread only. The update thread sees a copy of the clip's name,
/// and leaves its requests for the next main-thread update.
class SiegeArmyView : public SiegeArmyBehaviorBase {
public:
    static void Describe(TypeBuilder<SiegeArmyView>& type);

    /// The last request before the next main-thread update wins. The dead ignore this and the setters below.
    void UpdateAnim(SiegeMotionType motionType, bool isResetTime, float movieSpeedPercent) final;
    void StopMove() final;
    void GetHitEffect() override;
    bool IsIgnoreTimeScale() const final { return _isIgnoreTimeScale; }
    void SetIgnoreTimeScale(bool value) final;
    void SetMoviePlaySpeed(float value) final;
    float GetMaxMoveMovieSpeed() const final { return _maxMoveMovieSpeed; }
    void SetMaxMoveMovieSpeed(float value) final;

    /// The callbacks get `(parmSelf, soldier)`.
    void SetMotionInCallBack(SiegeMotionType motion, Callback callback) { motionCallbacks.SetIn(motion, callback); }
    void SetMotionOutCallBack(SiegeMotionType motion, Callback callback) { motionCallbacks.SetOut(motion, callback); }
    /// Call it after changing either property name.
    void UpdateShaderName();

    /// For the scripts to play.
    std::vector<Handle<engine::Asset>> audios;
    /// The body turns within this many degrees, and flies that far backwards.
    float deadDirAngle = 90;
    float deadFlyDistance = 0.15f;
    /// It sinks to this local height after that many seconds, and is destroyed three seconds later.
    float deadDownYPos = -5;
    float deadDestoryTime = 10;
    bool isAutoRotation = true;
    bool isReverseDir = false;
    /// Unless zero, the soldier faces this point in place of its enemy.
    engine::Vector3 lookAtTarget;
    std::string hitShaderColorName = "_Color";
    /// The float of this name is 0 when lit.
    std::string receiveLightShaderName = "_IsReceiveLight";
    float hitEffectTime = 0.2f;
    engine::Color hitColor = engine::Color::Red;

protected:
    struct ShownClip {
        std::string name;
        bool isPlaying = true;
    };

    /// The shader that stands for "lit" where there is no float for it.
    static engine::Shader* GetLightShader();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void UpdateMainHalf() override;
    void UpdateThreadAttackRotation(float time) override;

    virtual void CollectAnims() = 0;
    /// Of the first component; nothing when there is none.
    virtual std::optional<ShownClip> ReadClip() const = 0;
    virtual void StartClip(SiegeMotionType motion, bool isResetTime) = 0;
    /// Whether a motion start does nothing at all, callbacks included.
    virtual bool KeepsMotion(SiegeMotionType /*motion*/, bool /*isResetTime*/) const { return false; }
    virtual void ApplyPlaySpeed(float speed) = 0;
    virtual void ApplyRunSpeed(float speed) = 0;
    virtual void ApplyIgnoreTimeScale(bool value) = 0;
    virtual void ApplyColor(engine::Color color) = 0;
    /// Hands the requests to the components.
    virtual void ApplyRequests();
    /// Whether a requested play speed waits for the next motion to start.
    virtual bool DefersPlaySpeed() const { return false; }
    /// Whether an error in the main-thread update just ends it, unreported.
    virtual bool DropsErrors() const { return false; }

    SiegeMotionType GetCurMotionType() const final;
    /// These three take one request each, if there is one.
    void StartRequestedMotion();
    void ApplyRequestedPlaySpeed();
    void ApplyRequestedRunSpeed();
    /// A clip's event. "1" marks the end of a motion.
    void OnAnimEvent(std::string_view eventMsg);

    std::optional<ShownClip> shownClip;
    std::optional<SiegeMotionType> _curMotionChange;
    int _hitShaderColorId = 0;
    int _receiveLightShaderId = 0;
    engine::Color _curColor = _initColor;

private:
    static constexpr engine::Color _initColor = engine::Color::White;

    void UpdateRunMotion(float curSpeed, float maxSpeed, float time) final;
    void UpdateAttackRotation() final;
    void DeadUpdate() final;
    void DeadThreadUpdate(float time) final { _deadTime += time; }

    void PlayerMotion(SiegeMotionType motion, bool isResetTime);
    void StartDeathFly();
    void UpdateHitEffect();
    std::optional<engine::Vector3> FindPointToFace() const;

    MotionCallbacks motionCallbacks;
    bool _isResetTime = false;
    std::optional<float> _curMotionSpeed;
    std::optional<float> _curRunSpeed;
    float _maxMoveMovieSpeed = 1;
    bool _isIgnoreTimeScale = false;

    engine::Quaternion _attackRotation;
    bool _isNeedUpdateRotation = false;
    bool _isGetHit = false;
    float _getHitEffectTimeCount = 0;
    bool _isDeadMove = false;
    float _deadTime = 0;
};

}  // namespace zorva
