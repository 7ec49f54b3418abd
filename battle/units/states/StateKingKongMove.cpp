/*
 * Runs a leap as a chain of phases: wind up, fly to the target, land and strike, then either go
 * idle or wait, fly back and go idle. While the unit stands, Update calls _onEndMoving again and
 * again, so flags make sure that each animation and the blow happen once. leap.Time is a single
 * clock that is set back to zero along the way, so the durations compared with it count from the
 * latest take-off, landing or phase change.
 */
#include "battle/units/states/StateKingKongMove.h"

#include <utility>

#include "battle/core/TDBattleData.h"
#include "battle/core/TDGridManager.h"
#include "battle/core/Trace.h"
#include "battle/skills/selectors/SelectorInfo.h"
#include "battle/units/base/AnimationKeys.h"
#include "battle/units/base/MoveEntity.h"
#include "battle/units/components/ComFSM.h"
#include "battle/units/components/Components.h"
#include "battle/units/zombies/FSMZombieEntity.h"

namespace zorva::battle {

namespace {

using Phase = LeapProgress::eState;

// Milliseconds after a landing.
constexpr Fix64 _hitDuration(500);
// Must not be shorter than _hitDuration, or the phase could end before the blow: the blow is due
// at 500 and the phase ends at 2567.
constexpr Fix64 _preFallDuration(2567);
constexpr Fix64 _toIdleDuration(1100);

/// Plays an animation and restarts the leap's clock, the first time only.
void PlayOnce(bool& isPlayed, std::string_view animation, FSMZombieEntity& entity, ComMoveToTarget& leap) {
    if (std::exchange(isPlayed, true)) return;
    entity.ChangeAnimation(animation, 1);
    leap.Time = Fix64::Zero;
}

void LeapTo(FixVector2 position, FSMZombieEntity& entity, ComMoveToTarget& leap) {
    MoveEntity& movement = entity.Movement();
    movement.SetParabolicSpeedRate(leap.ParabolicSpeedRate);
    movement.TargetGUID = -1;
    entity.StartMove(&movement, entity.WorldPostion, position, Fix64::Zero, leap.ParabolicHeight, leap.MoveType,
                     std::nullopt, true);
    leap.Time = Fix64::Zero;
}

/// The first cell of the selection; the unit's own position when it has none.
FixVector2 ChooseLandingPoint(FSMZombieEntity& entity, SelectorInfo& selector) {
    selector.Parse();
    if (selector.listGrid.empty()) return entity.WorldPostion;
    const FixVector2 cell = selector.listGrid.front()->ToFixVector2();
    return entity.Battle().Grids->ServerToClientPos(cell.x, cell.y);
}

}  // namespace

void StateKingKongMove::Enter(FSMZombieEntity& entity) {
    Trace(TraceId::StateKingKongMove_Enter);
    auto& leap = entity.RequireComponent<ComMoveToTarget>();
    leap.StartPos = entity.WorldPostion;
    leap.Current = Phase::ToTarget;
    leap.Time = leap.TargetPosIdleTime = Fix64::Zero;
    leap.IsStarted = false;
    // With no selector, the TargetPos already in the component is used.
    if (leap.MoveSelector) leap.TargetPos = ChooseLandingPoint(entity, *leap.MoveSelector);
    entity.ChangeAnimation(AnimationKeys::ATTACK2_1, 1);
    // The state object outlives a single leap, and flags left over from the last one would
    // suppress the animations and the blow.
    _isPlayedPreFall = _isHit = _isPlayedBackJump = _isPlayedBackFall = false;
    entity.IsOnInvincibleState = true;
}

void StateKingKongMove::Update(ComFSM& com, FSMZombieEntity& entity, Fix64 deltaTime) {
    Trace(TraceId::StateKingKongMove_Update, deltaTime);
    auto& leap = entity.RequireComponent<ComMoveToTarget>();
    leap.Time += deltaTime;
    if (!leap.IsStarted) {
        if (leap.Time < leap.PreDuration) return;
        LeapOut(entity, leap);
    }
    if (StepUntilStanding(com, entity)) _onEndMoving(com, entity, deltaTime);
}

void StateKingKongMove::LeapOut(FSMZombieEntity& entity, ComMoveToTarget& leap) {
    constexpr int seconds = 2;
    // The speed is set for a two-second flight at any distance: 6 units give a speed of 3. The
    // leap back does not call Init again and relies on what is set here.
    entity.Movement().Init(leap.MoveType, FixVector2::Distance(entity.WorldPostion, leap.TargetPos) / seconds, &entity);
    LeapTo(leap.TargetPos, entity, leap);
    leap.IsStarted = true;
}

void StateKingKongMove::_onEndMoving(ComFSM& com, FSMZombieEntity& entity, Fix64 deltaTime) {
    Trace(TraceId::StateKingKongMove_OnEndMoving);
    auto& leap = entity.RequireComponent<ComMoveToTarget>();
    switch (leap.Current) {
        case Phase::ToTarget: Land(entity, leap); break;
        case Phase::OnTarget:
            if (leap.IsBack) {
                WaitToLeapBack(entity, leap, deltaTime);
            } else {
                com.Transition(eState::Idle);
            }
            break;
        case Phase::ToStart:
            // PlayOnce restarts the clock at touchdown. Without that the flight itself would
            // count, and its two seconds would already exceed the 1100 milliseconds.
            PlayOnce(_isPlayedBackFall, AnimationKeys::BACK2, entity, leap);
            if (leap.Time >= _toIdleDuration) com.Transition(eState::Idle);
            break;
    }
}

void StateKingKongMove::Land(FSMZombieEntity& entity, ComMoveToTarget& leap) {
    entity.Movement().Stop(true);
    PlayOnce(_isPlayedPreFall, AnimationKeys::ATTACK2_2, entity, leap);
    // The time is tested first, so the flag is set only when the blow is due.
    if (leap.Time >= _hitDuration && !std::exchange(_isHit, true)) leap.ExeActionOnTarget(leap.MoveSelector);
    if (leap.Time < _preFallDuration) return;
    leap.Current = Phase::OnTarget;
    leap.Time = Fix64::Zero;
}

void StateKingKongMove::WaitToLeapBack(FSMZombieEntity& entity, ComMoveToTarget& leap, Fix64 deltaTime) {
    // Counted apart from leap.Time, which PlayOnce sets back to zero on the first pass.
    leap.TargetPosIdleTime += deltaTime;
    PlayOnce(_isPlayedBackJump, AnimationKeys::BACK, entity, leap);
    if (leap.TargetPosIdleTime < leap.TargetPosIdleDuration) return;
    leap.Current = Phase::ToStart;
    LeapTo(leap.StartPos, entity, leap);
}

void StateKingKongMove::Exit(FSMZombieEntity& entity) {
    Trace(TraceId::StateKingKongMove_Exit);
    // Undoes what Enter set, or the unit would stay invincible in the states that follow.
    entity.IsOnInvincibleState = false;
}

}  // namespace zorva::battle
