/*
 * Moves two kinds of attackers through their rushes. The first waits, dashes along a prepared path
 * and then jumps along that path's second leg; the second walks in, charges up and dashes until it
 * meets a plant or reaches its end. Timers and flags live in `ComDash` and `ComRiderCharge`, so
 * each `Enter` has to set the ones its `Update` reads. A state that changes the speed or starts a
 * movement calls `Movement().Init` before `StartMove`. Each rush carries a buff that is given at
 * its start and taken back on the exit of its last state.
 */
#include "battle/units/states/DashStates.h"

#include <ranges>

#include "base/Numbers.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/TDDataManager.h"
#include "battle/core/TDGrid.h"
#include "battle/core/TDGridManager.h"
#include "battle/core/Trace.h"
#include "battle/skills/actions/ActionDoHarm.h"
#include "battle/skills/casts/BaseSkill.h"
#include "battle/skills/harm/DoHarmReport.h"
#include "battle/skills/movement/SkillMovmentObj.h"
#include "battle/skills/selectors/AttackPosType.h"
#include "battle/units/attributes/AttributeType.h"
#include "battle/units/attributes/BaseAttribute.h"
#include "battle/units/base/AnimationKeys.h"
#include "battle/units/base/BaseEntity.h"
#include "battle/units/base/MoveEntity.h"
#include "battle/units/components/ComFSM.h"
#include "battle/units/components/Components.h"
#include "battle/units/plants/OneShotPlants.h"
#include "battle/units/zombies/FSMZombieEntity.h"

namespace zorva::battle {

namespace {

// Keys into the `TDBuff` table. If a row is missing, giving and taking the buff both do nothing.
constexpr int RiderDashBuff = 4001;
constexpr int GoblinDashBuff = 4003;

void GiveDashBuff(FSMZombieEntity& entity, int buffId) {
    if (const auto* row = Tables().getBaseDataLONoLog<TDBuff>(buffId)) entity.TryAddOwnBuff(row);
}

/// The buff stays on a unit that could not receive it at this moment.
void TakeDashBuff(FSMZombieEntity& entity, int buffId) {
    const auto* row = Tables().getBaseDataLONoLog<TDBuff>(buffId);
    if (row && !entity.IsDie && entity.CheckCanAddBuff(row)) entity.RemoveBuff(buffId);
}

void StartStraight(FSMZombieEntity& entity, FixVector2 start, FixVector2 end) {
    entity.StartMove(entity.m_moveEntity, start, end, Fix64::Zero, Fix64::Zero, MoveType::Towards);
}

}  // namespace

void StateDash::Enter(FSMZombieEntity& entity) {
    Trace(TraceId::StateDash_Enter);
    auto& dash = entity.RequireComponent<ComDash>();
    // The component outlives the state, so flags from an earlier dash would otherwise skip the
    // wait or the launch.
    dash.m_bPrepartionComplete = false;
    dash.m_bInDashing = false;
    dash.m_PreparDelayDur = ComDash::m_PreparDelay;
    dash.m_JumpDelayDur = ComDash::m_JumpDelay;
    entity.ChangeAnimation(AnimationKeys::ATTACK3, 1);
    GiveDashBuff(entity, GoblinDashBuff);
}

void StateDash::Update(ComFSM&, FSMZombieEntity& entity, Fix64 deltaTime) {
    Trace(TraceId::StateDash_Update, deltaTime);
    auto& dash = entity.RequireComponent<ComDash>();
    // The branches exclude each other, so each update does one thing: wait, launch, move, or wait
    // for the jump. A delay of 100 with steps of 40 runs 60, 20, -20, and the fourth update
    // launches.
    if (dash.m_PreparDelayDur > Fix64::Zero) {
        dash.m_PreparDelayDur -= deltaTime;
        // Set from the first waiting step on, not at its end; the condition above is what holds
        // back the launch. The delay must start above zero, or this flag stays false and the
        // launch is never reached.
        dash.m_bPrepartionComplete = true;
    } else if (dash.m_bPrepartionComplete && !dash.m_bInDashing) {
        const SkillMovmentObj& path = Require(dash.m_data);
        // The dash speed has to be in place before the movement starts. `Exit` restores the
        // walking speed.
        entity.Movement().Init(MoveType::Towards, dash.m_speed, &entity);
        StartStraight(entity, path.startPos, path.endPos);
        dash.m_bInDashing = true;
    } else if (!entity.Movement().IsEnd) {
        entity.ZombieMove();
    } else {
        dash.m_JumpDelayDur -= deltaTime;
        // Strictly below zero, so a timer at exactly zero waits one more update. The message is
        // sent again with each update until the state is left.
        if (dash.m_JumpDelayDur < Fix64::Zero) entity.SendMessage(ComEventID::OnJump);
    }
}

void StateDash::Exit(FSMZombieEntity& entity) {
    Trace(TraceId::StateDash_Exit);
    entity.RequireComponent<ComDash>().m_dashing = false;
    // The buff is not taken here: it covers the jump too, and `StateJump::Exit` removes it.
    entity.RestoreWalkingSpeed();
}

void StateJump::Enter(FSMZombieEntity& entity) {
    Trace(TraceId::StateJump_Enter);
    auto& dash = entity.RequireComponent<ComDash>();
    const SkillMovmentObj& path = Require(dash.m_data);
    entity.Movement().Init(MoveType::Towards, dash.m_speed, &entity);
    // Uses the second leg of the same path data as the dash, this time as an arc with a height.
    entity.StartMove(entity.m_moveEntity, path.startPos1, path.endPos1, Fix64::Zero, ComDash::m_jumpHight,
                     MoveType::Projile);
    dash.m_jumpStartTime = ComDash::m_jumpStartDur;
    dash.m_bJumpS1Finished = dash.m_bJumpS2Finished = false;
    entity.ChangeAnimation(AnimationKeys::JUMP, 1);
}

void StateJump::Update(ComFSM& com, FSMZombieEntity& entity, Fix64 deltaTime) {
    Trace(TraceId::StateJump_Update, deltaTime);
    auto& dash = entity.RequireComponent<ComDash>();
    // Take-off, flight and landing animations follow in this order. The `else` keeps the landing
    // from starting in the update that ends the take-off, so a very short jump shows them one
    // update apart.
    if (!dash.m_bJumpS1Finished) {
        dash.m_jumpStartTime -= deltaTime;
        dash.m_bJumpS1Finished = dash.m_jumpStartTime < Fix64::Zero;
        if (dash.m_bJumpS1Finished) entity.ChangeAnimation(AnimationKeys::FLY, 1);
    } else if (!dash.m_bJumpS2Finished && entity.Movement().m_moveTime <= ComDash::m_jumpEndDur) {
        dash.m_bJumpS2Finished = true;
        entity.ChangeAnimation(AnimationKeys::DOWN, 1);
    }
    // Tested before moving, so the final step of the flight is noticed in the following update.
    if (entity.Movement().IsEnd) {
        com.Transition(eState::Idle);
    } else {
        entity.ZombieMove();
    }
}

void StateJump::Exit(FSMZombieEntity& entity) {
    Trace(TraceId::StateJump_Exit);
    ReverDashBuff(entity);
}

void StateJump::ReverDashBuff(FSMZombieEntity& entity) {
    Trace(TraceId::StateJump_ReverDashBuff);
    TakeDashBuff(entity, GoblinDashBuff);
}

void StateRiderMoveToDestination::Enter(FSMZombieEntity& entity) {
    Trace(TraceId::StateRiderMoveToDestination_Enter);
    MoveEntity& movement = entity.Movement();
    // Sets up the movement again with the unit's own current speed; this is a walk, not yet the
    // dash.
    movement.Init(MoveType::Towards, movement.MoveSpeed(), &entity);
    const Fix64 cellWidth = entity.Battle().Grids->cellX;
    auto& rider = entity.RequireComponent<ComRiderCharge>();
    rider.m_bReadyFinished = true;  // Even an interrupted entry is not repeated.
    rider.m_ReadyX = 10 * cellWidth;
    const Fix64 row = movement.WorldPostion.y;
    // The walk starts at a fixed column edge, wherever the unit stood, and keeps its row: with
    // cells 2 wide it goes from x = 22 to x = 20.
    StartStraight(entity, {11 * cellWidth, row}, {rider.m_ReadyX, row});
    entity.ChangeAnimation(AnimationKeys::WALK, 1);
}

void StateRiderMoveToDestination::Update(ComFSM& com, FSMZombieEntity& entity, Fix64 deltaTime) {
    Trace(TraceId::StateRiderMoveToDestination_Update, deltaTime);
    // The unit walks towards smaller x, so "at or below" also catches a step that overshoots the
    // mark.
    if (entity.Movement().WorldPostion.x <= entity.RequireComponent<ComRiderCharge>().m_ReadyX) {
        com.Transition(eState::Idle);
    } else {
        entity.ZombieMove();
    }
}

void StateRiderMoveToDestination::Exit(FSMZombieEntity&) {
    Trace(TraceId::StateRiderMoveToDestination_Exit);
}

void StateCharge::Enter(FSMZombieEntity& entity) {
    Trace(TraceId::StateCharge_Enter);
    auto& rider = entity.RequireComponent<ComRiderCharge>();
    // Reloads the countdown from the total, so an interrupted charge starts again in full.
    rider.m_chargeDur = rider.m_chargeTotalTime;
    entity.ChangeAnimation(AnimationKeys::CHARGE, 1);
}

void StateCharge::Update(ComFSM& com, FSMZombieEntity& entity, Fix64 deltaTime) {
    Trace(TraceId::StateCharge_Update, deltaTime);
    auto& rider = entity.RequireComponent<ComRiderCharge>();
    rider.m_chargeDur -= deltaTime;
    // Zero is enough to go: with 100 on the timer and steps of 50, the second update starts the
    // dash. Until then the unit keeps moving.
    if (rider.m_chargeDur <= Fix64::Zero) {
        com.Transition(eState::RiderDash);
    } else {
        entity.ZombieMove();
    }
}

void StateCharge::Exit(FSMZombieEntity&) {
    Trace(TraceId::StateCharge_Exit);
}

void StateRiderDash::Enter(FSMZombieEntity& entity) {
    Trace(TraceId::StateRiderDash_Enter);
    if (!entity.CheckCanAttackOrMove || entity.InFlyState()) {
        // Always refused, since the charge has no such edge; the rider stays here without dashing.
        entity.RequireComponent<ComFSM>().Transition(eState::Idle);
        return;
    }
    auto& rider = entity.RequireComponent<ComRiderCharge>();
    entity.ChangeAnimation(AnimationKeys::RUN, 1);
    MoveEntity& movement = entity.Movement();
    movement.Init(MoveType::Towards, rider.m_dashSpeed, &entity);
    // The dash aims at half a cell from x = 0, across the field. The row comes from the movement's
    // end point, not from the current position.
    StartStraight(entity, movement.WorldPostion, {entity.Battle().Grids->m_cellHalfSize.x, movement.EndPos.y});
    // Set at the start already, so a dash that is interrupted still counts as done.
    rider.m_bDashFinished = true;
    GiveDashBuff(entity, RiderDashBuff);
}

void StateRiderDash::Update(ComFSM& com, FSMZombieEntity& entity, Fix64 deltaTime) {
    Trace(TraceId::StateRiderDash_Update, deltaTime);
    // Moves first, so that the overlap is tested at the position just reached.
    entity.ZombieMove();
    const int guid = PickDashTarget(entity);
    if (guid != -1) {
        if (BaseEntity* plant = entity.Battle().GetEntity(guid)) RunDown(entity, *plant);
        // Any target found stops the dash, even one that has left the battle or takes no harm from
        // `RunDown`.
        FinshDash(entity);
    }
    // Covers both endings: a dash that was stopped by a target and one that ran its full way.
    if (entity.Movement().IsEnd) com.Transition(eState::Idle);
}

/// Of the plants that the rider overlaps in its own column and the two ahead: a shield, or else the first.
int StateRiderDash::PickDashTarget(FSMZombieEntity& entity) {
    Trace(TraceId::StateRiderDash_PickDashTarget);
    const BaseEntity* first = nullptr;
    for (int ahead = 0; ahead < 3; ++ahead) {
        // From column 5 the cells 5, 4 and 3 are searched; those outside the grid give null and
        // are skipped.
        const TDGrid* cell = entity.Battle().Grids->GetGridByXY(WrappingSubtract(entity.X, ahead), entity.Y);
        if (!cell) continue;
        // Goes from the back of the list, so among plants in one cell the last one is met first.
        for (BaseEntity* plant : cell->Plants | std::views::reverse) {
            if ((plant->m_posType & AttackPosType::POSB_101) || !plant->CanHit() ||
                !entity.RecContains(plant->m_boxRect))
                continue;
            // Returns at once, so a shield two columns ahead is preferred to an ordinary plant in
            // the rider's own column. A plain plant is only remembered until the search is over.
            if (EntitySubType::IsShield(plant->SubType())) return plant->Guid;
            if (!first) first = plant;
        }
    }
    return first ? first->Guid : -1;
}

void StateRiderDash::RunDown(FSMZombieEntity& entity, BaseEntity& plant) {
    // One-shot plants are flagged for removal and take no damage.
    if (dynamic_cast<OneShotPlant*>(&plant)) {
        plant.m_isClientRemove = true;
        return;
    }
    // The damage is dealt through the second normal skill, so a rider with fewer than two does
    // none.
    if (plant.IsDeadOrLeaving() || entity.m_normalSkills.size() < 2) return;
    BaseSkill* skill = entity.m_normalSkills[1];
    // Started with -1, the value used here for "no unit"; the plant is handed directly to
    // `EasyDamage` instead.
    skill->StartSkill(-1);
    const BaseAttribute& attributes = entity.Attributes();
    ActionDoHarm::EasyDamage(attributes.GetAttribute(AttributeType::Attack),
                             attributes.GetAttribute(AttributeType::HarmAddPct), skill, &plant);
}

void StateRiderDash::PlayHit(BaseEntity& target) {
    Trace(TraceId::StateRiderDash_PlayHit);
    constexpr int audioId = 500;
    // The harm equals the target's current hit points.
    DoHarmReport::UpdateTargetHp(&target, target.Hp(), -1, audioId, nullptr);
}

void StateRiderDash::FinshDash(FSMZombieEntity& entity) {
    Trace(TraceId::StateRiderDash_FinshDash);
    entity.Movement().Stop(false);
}

void StateRiderDash::Exit(FSMZombieEntity& entity) {
    Trace(TraceId::StateRiderDash_Exit);
    // Runs on every way out, so an interrupted dash gives up its buff too, within the limits of
    // `TakeDashBuff`.
    ReverDashBuff(entity);
}

void StateRiderDash::ReverDashBuff(FSMZombieEntity& entity) {
    Trace(TraceId::StateRiderDash_ReverDashBuff);
    TakeDashBuff(entity, RiderDashBuff);
}

}  // namespace zorva::battle
