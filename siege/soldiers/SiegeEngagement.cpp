// The soldier's half on the update thread. It reads each handle once, since the main thread may null one at any time.

#include "siege/Ground.h"
#include "siege/Living.h"
#include "siege/SiegeBattleData.h"
#include "siege/soldiers/SiegeArmyBehaviorBase.h"
#include "siege/troops/SiegeTroopBase.h"

namespace zorva {

using namespace engine;

namespace {

constexpr double Pi = std::numbers::pi;

Vector2 FromAbove(Vector3 point) {
    // World z becomes the y of the flat vector; the angles below rely on that.
    return {point.x, point.z};
}

/// In degrees, from 0 up to 360.
float Heading(Vector2 direction) {
    // The direction (0, -1) gives -90, which becomes 270.
    const float degrees = std::atan2(direction.y, direction.x) * math::Rad2Deg;
    return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace

void SiegeArmyBehaviorBase::ThreadUpdate(float deltaTime, float unscaledDeltaTime) {
    if (_isImpacting) return;
    const float time = IsIgnoreTimeScale() ? unscaledDeltaTime : deltaTime;
    if (_isDead) return DeadThreadUpdate(time);

    // Noted for the main half as well, which decides by it whether an attack is still playing.
    _curMotion = GetCurMotionType();
    const bool isAttacking = IsAttackMotion(_curMotion);
    const bool isStanding = _curMotion == SiegeMotionType::stand;
    // Running does not count, so a soldier that has run for long is no nearer to its next attack.
    if (isAttacking || isStanding) _attackCDCount += time;
    if (!isAttacking) {
        // The order matters: this may set a new move target, which the next line then follows in
        // the same step.
        ThreadUpdateAttackState(time);
        ThreadUpdateMoveToTarget(time);
        if (_isReadyCelebrate && isStanding) UpdateCelebration(time);
    }
    UpdateThreadAttackRotation(time);
}

void SiegeArmyBehaviorBase::ThreadUpdateAttackState(float) {
    const SiegeArmyBehaviorBase* target = GetAttackTargetArmy();
    if (!SiegeBattleData::isBattling || !target) return;
    const SiegeTroopBase* troop = GetAttackingTroop();
    const SiegeTroopBase* enemy = target->GetMyTroop();
    // Also lets go when the troop's order has ended, so that the main half searches afresh once it
    // is given again.
    if (!troop || !enemy || target->_isDead) return _attackTargetArmy.reset();
    if (!troop->isCanMove) return StandAndAttack();

    Vector3 point = target->_myPos;
    // With its own x as the goal, the soldier goes straight along z.
    if (target->_isBaseArmy) point.x = _myPos.x;
    const float inner = minAttackDistance * SiegeBattleData::gridSizeY;
    const float outer = maxAttackDistance * SiegeBattleData::gridSizeY;
    const float radii = enemy->armySize + troop->armySize;
    // Measured from edge to edge. With a grid size of 2, distances of 1 and 3 and radii of 1 in
    // all, the band runs from 2 to 6: at a distance of 10 the gap is 9, and the soldier closes in.
    const float gap = Vector3::Distance(_myPos, point) - radii;

    // A soldier on its way round goes on even when already in range, until it arrives or is
    // stopped.
    if (gap > outer || _isBeseting) {
        // Whoever is the target's own target meets it head-on and does not circle.
        _isBeseting =
            troop->canBeset && enemy->isBeset && !target->_isBaseArmy && target->GetAttackTargetArmy() != this;
        // The middle of the band: 2 to 6 with radii of 1 gives a circle of 5.
        if (_isBeseting) point = GetBesetPoint(point, *troop, inner + (outer - inner) * 0.5f + radii);
        MoveTo(point);
    } else if (gap < inner && troop->isBackMove) {
        // Backs off to the outer edge of the band, 7 from the centre with those numbers.
        MoveTo(point + (_myPos - point).Normalized() * (outer + radii));
    } else {
        StandAndAttack();
    }
    if (gap < 0) SlideApart(point, gap);
}

void SiegeArmyBehaviorBase::StandAndAttack() {
    StopMove();
    if (_attackCDCount > attackCD) _isAttack = true;
}

Vector3 SiegeArmyBehaviorBase::GetBesetPoint(Vector3 center, const SiegeTroopBase& troop, float radius) {
    _anglePos1 = FromAbove(troop.GetMyPos());
    _anglePos2 = FromAbove(center);
    // The bearing has no sign, so a troop that comes from +z fans out as one that comes from -z does.
    const float bearing = Vector2::Angle(_anglePos1 - _anglePos2, {1, 0});
    // For a troop on the -z side the bearing is 90 degrees, so a `besetAngle` of 0 gives the point
    // nearest to that troop.
    const double angle = besetAngle - bearing * Pi / 180;
    return {static_cast<float>(center.x + std::cos(angle) * radius), center.y,
            static_cast<float>(center.z + std::sin(angle) * radius)};
}

void SiegeArmyBehaviorBase::SlideApart(Vector3 point, float gap) {
    // The side depends on how the point has moved since it was last noted, however long ago that was.
    _anglePos1 = FromAbove(_myPos);
    // `_anglePos2` still holds the old point here, which GetBesetPoint may have written too; it
    // must be read before the next line replaces it.
    const float oldHeading = Heading(_anglePos2 - _anglePos1);
    _anglePos2 = FromAbove(point);
    const Vector2 way = _anglePos2 - _anglePos1;
    const float swing = oldHeading - Heading(way);

    const double turn = swing > 0 && swing <= 180 ? Pi / 2 : -Pi / 2;
    const Vector3 aside(static_cast<float>(std::cos(turn) * way.x - std::sin(turn) * way.y), 0,
                        static_cast<float>(std::sin(turn) * way.x + std::cos(turn) * way.y));
    // The gap is negative, so the soldier moves against `aside`. With the way along +x, a swing of
    // 10 and a gap of -0.5, `aside` is +z and the soldier slides 0.5 towards -z.
    _myPos += gap * aside.Normalized();
}

void SiegeArmyBehaviorBase::ThreadUpdateMoveToTarget(float time) {
    const SiegeTroopBase* troop = GetMyTroop();
    // Hesitate stands last because it uses up time, which should pass only while there is a move
    // to wait for.
    if (time <= 0 || !ground::IsSet(_moveTargetPos) || !troop || Hesitate(time)) return;
    // Set ahead of the arrival check, so that the final position reaches the object as well.
    _isMove = true;
    if (Vector3::Distance(_myPos, _moveTargetPos) < troop->GetArrivalRadius()) return Arrive();

    // A step of 0.02 seconds turns the soldier a tenth of the way.
    _myRotation = Quaternion::Lerp(_myRotation, ground::Facing(_myPos, _moveTargetPos), _turnSmoothing * time);
    _isRotation = true;
    _moveSpeed = math::Lerp(_moveSpeed, troop->GetTopSpeed(), moveSpeedDampTime * time);
    UpdateRunMotion(_moveSpeed, troop->GetTopSpeed(), time);
    _myPos = ground::Step(_myPos, _moveTargetPos, _moveSpeed, IsIgnoreTimeScale() ? 1 : timeScale);
}

void SiegeArmyBehaviorBase::Arrive() {
    // Lands exactly on the goal and clears it in one go.
    _myPos = std::exchange(_moveTargetPos, Vector3::Zero);
    UpdateAnim(SiegeMotionType::stand, false, 1);
    _stupidTimeCount = 0;
    _isRandom = true;
    _isMoveEnd = true;
}

bool SiegeArmyBehaviorBase::Hesitate(float time) {
    // Once run out, the count stays full until an arrival or a celebration resets it. New goals
    // during a move therefore bring no new wait.
    if (_stupidTimeCount >= _curStupidTime) return false;
    _stupidTimeCount += time;
    return true;
}

void SiegeArmyBehaviorBase::UpdateCelebration(float time) {
    if (Hesitate(time)) return;
    StopMove();
    UpdateAnim(SiegeMotionType::win, false, KeepSpeed);
    _stupidTimeCount = 0;
    // Cleared so that one order plays the motion once.
    _isReadyCelebrate = false;
    _isRandom = true;
}

}  // namespace zorva
