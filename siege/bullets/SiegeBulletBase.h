#pragma once

#include "base/Callback.h"
#include "runtime/ThreadMonoBehavior.h"

namespace zorva {

namespace engine {
class MeshFilter;
class TweenAnimation;
}  // namespace engine

class SiegeArmyBehaviorBase;
class SiegeTroopBase;

/// A pooled projectile that flies an arc onto a target, wherever that goes meanwhile. The scripts fire it and decide
/// what a hit does. Main thread only; it needs no lock, since the update thread writes nothing that it reads.
class SiegeBulletBase final : public ThreadMonoBehavior {
public:
    /// Where free bullets wait.
    static constexpr engine::Vector3 POSITION{1000, 1000, 1000};

    static void Describe(TypeBuilder<SiegeBulletBase>& type);

    // The pool: see SiegeBulletPool.
    static void AddBulletSrc(SiegeBulletBase& bullet, int buffNum);
    static SiegeBulletBase* GetBullet(const std::string& bulletType);
    /// Does nothing once the battle has stopped.
    static void RecycleBullet(SiegeBulletBase& bullet);
    static void ClearBuff();

    /// Puts the bullet in its launcher; only then can it fly. With `lookAtTranform` it turns along its path.
    void ReadyShot(SiegeArmyBehaviorBase* army, engine::Transform& readyTranform, engine::Transform* lookAtTranform);
    /// Launches it. Without a soldier it flies to `targetPos`.
    void Init(SiegeArmyBehaviorBase* targetArmy, engine::Vector3 targetPos, SiegeTroopBase* myTroop, bool isFocusTroop);
    void CustomUpdate() override;
    void Recycle();
    /// Switches it off, out of sight.
    void Park();

    Handle<engine::MeshFilter> tail;
    std::string bulletType;
    float gravity = -1;
    /// The flight takes this many seconds times the root of the distance.
    float flyTimeDamp = 1.5f;
    bool isIgnoreTimeScale = false;
    bool isTail = true;
    /// The longest tail, as a share of the flight.
    float tailTimePercent = 0.2f;

    Callback onUsedHandler;
    Callback onReadyHandler;
    /// The bullet has landed. With this set, recycling it is up to the scripts.
    Callback onDamageHandler;
    Callback onRecycleHandler;

private:
    void Awake() override;
    void OnDestroy() override;

    void ChooseHitNode(const SiegeArmyBehaviorBase& target);
    void ForgetTargets();
    void Land();
    void FollowTarget();
    engine::Vector3 GetFlyPosition(float time) const;
    void UpdateTail();

    std::vector<Handle<engine::TweenAnimation>> _tweens;
    Handle<SiegeArmyBehaviorBase> _attackTargetArmy;
    Handle<SiegeTroopBase> _attackTargetTroop;
    Handle<SiegeTroopBase> _myTroop;
    Handle<engine::Transform> _hitPostion;
    engine::Vector3 _hitPostionOffset;
    engine::Vector3 _startPos;
    engine::Vector3 _targetPos;
    float _moveTime = 0;
    float _moveTimeCount = 0;
    float _startSpeedV = 0;
    /// The tail is this long, in seconds of flight, at that time.
    float _maxTailTime = 0;
    float _maxTailPos = 0;
    bool _isAlive = false;
    bool _isReady = false;
    bool _hasDir = false;
    bool _isFocusTroop = false;
};

}  // namespace zorva
