// What a unit tells the view: its moves, its animations, its arrival and its death.
#include "battle/core/ConfigRecords.h"
#include "battle/core/TaskCommandManager.h"
#include "battle/core/Trace.h"
#include "battle/skills/casts/BaseSkill.h"
#include "battle/units/attributes/BaseAttribute.h"
#include "battle/units/base/AnimationKeys.h"
#include "battle/units/base/BaseEntity.h"
#include "battle/units/base/MoveEntity.h"

namespace zorva::battle {

// Starts a straight move that is not aimed at a bone or a unit.
void BaseEntity::StartMove(MoveEntity* entity, FixVector2 startPos, FixVector2 endPos, Fix64 angle, Fix64 high) {
    Trace(TraceId::BaseEntity_StartMove, startPos, endPos, angle, high);
    StartPlainMove(Require(entity), startPos, endPos, angle, high, MoveType::Towards);
}

void BaseEntity::StartMove(MoveEntity* entity, FixVector2 startPos, FixVector2 endPos, Fix64 angle, Fix64 high,
                           int moveType) {
    Trace(TraceId::BaseEntity_StartMoveOfType, startPos, endPos, angle, high, moveType);
    StartPlainMove(Require(entity), startPos, endPos, angle, high, moveType);
}

// Resets what an earlier move may have left in the shared movement object: the gravity rate and
// the target guid. Both must be set before the start, since an arc is calculated with the rate and
// the view is sent the guid.
void BaseEntity::StartPlainMove(MoveEntity& movement, FixVector2 startPos, FixVector2 endPos, Fix64 angle, Fix64 high,
                                int moveType) {
    movement.SetParabolicSpeedRate(Fix64::One);
    movement.TargetGUID = -1;
    StartMove(&movement, startPos, endPos, angle, high, moveType, std::nullopt, false);
}

// The other overloads end here. The movement starts first, then the view is told. `TargetGUID` is
// read from the movement, so a caller with a target sets it beforehand. The bone name is kept as a
// view and must outlive the move.
void BaseEntity::StartMove(MoveEntity* entity, FixVector2 startPos, FixVector2 endPos, Fix64 angle, Fix64 high,
                           int moveType, std::optional<std::string_view> targetBoneName, bool ignorePlayAnim) {
    Trace(TraceId::BaseEntity_StartMoveToBone, startPos, endPos, angle, high, moveType);
    Require(entity).StartMove(startPos, endPos, angle, high, moveType);
    entity->TargetBoneName = targetBoneName;
    TaskCommandManager::StartMove(Guid, targetBoneName, entity->TargetGUID, this, ViewQueue(), ignorePlayAnim);
}

void BaseEntity::WalkTo(FixVector2 target) {
    StartMove(m_moveEntity, WorldPostion, target, Fix64::Zero, Fix64::Zero);
}

// The view hears of the new speed only while a move is running. For an idle movement the value is
// just stored for the next start.
void BaseEntity::ChangeSpeed(MoveEntity* entity, Fix64 speed) {
    Trace(TraceId::BaseEntity_ChangeSpeed, speed);
    Require(entity).SetMoveSpeed(speed);
    if (entity->IsStart) TaskCommandManager::ChangeMoveSpeed(Guid, speed, ViewQueue());
}

// The base answer is that no move state is active; the time is only traced.
bool BaseEntity::CheckMoveState(Fix64 deltaTimeSecond) {
    Trace(TraceId::BaseEntity_CheckMoveState, deltaTimeSecond);
    return false;
}

bool BaseEntity::InFlyState() {
    Trace(TraceId::BaseEntity_InFlyState);
    return false;
}

void BaseEntity::FinishFlyState() {
    Trace(TraceId::BaseEntity_FinishFlyState);
}

void BaseEntity::OnPush(Fix64 speed) {
    Trace(TraceId::BaseEntity_OnPush, speed);
}

// Outside an attack, a request for the animation already playing is dropped, even when
// `changeCount` differs.
void BaseEntity::ChangeAnimation(std::string_view animationName, int changeCount) {
    if (IsPlayingAttack()) {
        // An attack is replayed on every request, and the "stand" that follows it does not count as idle yet.
        PlayAnimation(animationName, changeCount);
        // Has to follow `PlayAnimation`, which sets the flag from the name and would make it true
        // for "stand".
        m_bIsIdle = false;
    } else if (m_animationName != animationName) {
        PlayAnimation(animationName, changeCount);
    }
}

// Before the first animation the name is an empty optional, which equals none of these keys, so
// the answer is false.
bool BaseEntity::IsPlayingAttack() const {
    return m_animationName == AnimationKeys::ATTACK || m_animationName == AnimationKeys::ATTACK2 ||
           m_animationName == AnimationKeys::ATTACK3;
}

// Sends the animation to the view without checking for a repeat; `ChangeAnimation` does that
// filtering.
void BaseEntity::PlayAnimation(std::string_view animationName, int changeCount) {
    // `PlayCurrentAnim` passes the stored name itself, so an equal name is not assigned again.
    if (m_animationName != animationName) m_animationName = animationName;
    m_bIsIdle = animationName == AnimationKeys::STAND;
    TaskCommandManager::ChangeAnimation(Guid, animationName, changeCount, ViewQueue());
}

// Shows the effect with no target guids, then plays the animation. A skill without an animation
// name leaves the current one running.
void BaseEntity::ChangeSkiAnimation(BaseSkill* skill, int changeCount) {
    ShowSkillEffect(Require(skill), "");
    if (!skill->AnimationName().empty()) PlaySkillAnimation(*skill, changeCount);
}

// Stores the effect id even when it is empty, which forgets the previous skill's effect. The
// effect record is required only after that check, so a skill without an effect url may lack one.
void BaseEntity::ShowSkillEffect(BaseSkill& skill, std::string_view targetGuids) {
    m_skillEffectId = skill.EffectUrl();
    if (m_skillEffectId.empty()) return;
    TaskCommandManager::SetSkillEffect(Guid, skill.EffectUrl(), Require(skill.m_normalSkillEffect).hitPostision,
                                       ViewQueue(), targetGuids);
}

// A count in the skill's row wins over the caller's: with `aniCnt` 3 and `changeCount` 1 the view
// gets 3, with `aniCnt` 0 it gets 1.
void BaseEntity::PlaySkillAnimation(BaseSkill& skill, int changeCount) {
    const int configuredCount = Require(skill.m_tdSkill).aniCnt;
    ChangeAnimation(skill.AnimationName(), configuredCount != 0 ? configuredCount : changeCount);
}

// Tests the idle flag and not the name, so a "stand" that followed an attack still gets through to
// `ChangeAnimation`, which then drops it as a repeat.
void BaseEntity::ChangeIdle() {
    if (!m_bIsIdle) ChangeAnimation(AnimationKeys::STAND, 1);
}

// Unlike `ChangeAnimation`, this does not restart an attack that is already playing under the same
// name.
void BaseEntity::ChangeAnim(std::string_view anim) {
    if (m_animationName != anim) ChangeAnimation(anim, 1);
}

void BaseEntity::ChangeRollback() {
    ChangeAnim(AnimationKeys::COOLING2);
}

// Replays only a current attack: for any other name `ChangeAnimation` sees a repeat and sends
// nothing. Before the first animation there is nothing to replay.
void BaseEntity::PlayCurrentAnim() {
    if (m_animationName) ChangeAnimation(*m_animationName, 1);
}

void BaseEntity::ShowInView() {
    TaskCommandManager::Init(this, ViewQueue());
}

// Sends the current health along with the new maximum.
void BaseEntity::ShowMaxHp() {
    TaskCommandManager::UpdateMaxHp(Guid, Hp(), Attributes().GetMaxHp(), ViewQueue());
}

// With `IsAutoSendDeadView` off, the death is traced but the view is not told here.
void BaseEntity::DeadView() {
    Trace(TraceId::BaseEntity_DeadView);
    if (IsAutoSendDeadView) TaskCommandManager::Dead(this, ViewQueue());
}

}  // namespace zorva::battle
