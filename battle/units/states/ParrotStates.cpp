/*
 * Runs a parrot's raid in three states that hand over through ComParrotPicking. StateParrotMove
 * draws a plant, stores its Guid and position and flies there, StateParrotStay waits above it, and
 * StateParrotPicking takes the plant's hit points, rests, and puts the parrot back at InitPos. A
 * TargetGUID of -1 means there is no prey; the parrot then still goes on to the later states, but
 * without waiting out the hover.
 */
#include "battle/units/states/ParrotStates.h"

#include "battle/core/TDBattleData.h"
#include "battle/core/TaskCommandManager.h"
#include "battle/core/Trace.h"
#include "battle/skills/selectors/SelectorParser.h"
#include "battle/skills/selectors/SelectorSteps.h"
#include "battle/skills/selectors/UnitList.h"
#include "battle/units/base/BaseEntity.h"
#include "battle/units/base/MoveEntity.h"
#include "battle/units/components/ComFSM.h"
#include "battle/units/components/Components.h"
#include "battle/units/injury/BaseInjuredState.h"
#include "battle/units/zombies/FSMZombieEntity.h"

namespace zorva::battle {

namespace {

// Works in the selector's shared scratch lists, so it has to clear them first. The shuffle covers
// all plants before the spared kinds are removed; filtering first would shuffle a shorter list and
// could yield another plant.
const BaseEntity* DrawPrey(TDBattleData& battle) {
    UnitList& plants = battle.Selector->TmpEntityList;
    plants.clear();
    battle.Selector->TmpGridList.clear();
    EntitySelectAll::Exe(battle, plants, EntityType::Plant);
    SelectShuffle::Exe(battle.Selector->TmpGridList, plants, battle);
    for (int spared : {EntitySubType::AmanitaEntity, EntitySubType::Shield_Wall, EntitySubType::Shield}) {
        EntitySelectSubType::Exe(plants, spared, /*keep=*/false);
    }
    return plants.empty() ? nullptr : plants[0];
}

/// Null when the prey is gone.
BaseEntity* LivingPrey(FSMZombieEntity& entity, const ComParrotPicking& picking) {
    BaseEntity* prey = entity.Battle().GetEntity(picking.TargetGUID);
    return prey && !prey->IsDeadOrLeaving() ? prey : nullptr;
}

}  // namespace

FixVector2 StateParrotMove::GetEndPos(FSMZombieEntity& entity) {
    Trace(TraceId::StateParrotMove_GetEndPos);
    const BaseEntity* prey = DrawPrey(entity.Battle());
    auto& picking = entity.RequireComponent<ComParrotPicking>();
    picking.TargetGUID = prey ? prey->Guid : -1;
    // TargetPos keeps its old value here, which does no harm because ReMove ignores it while
    // TargetGUID is -1.
    if (!prey) return entity.WorldPostion;
    return picking.TargetPos = prey->WorldPostion;
}

void StateParrotMove::Update(ComFSM& com, FSMZombieEntity& entity, Fix64 deltaTime) {
    Trace(TraceId::StateParrotMove_Update, deltaTime);
    if (entity.InjuredState().Injured) return;
    // Must come before ZombieMove: after the step that arrives, the movement has stopped, and
    // ReMove would take that for a broken-off flight and start it again.
    ReMove(entity);
    if (!entity.ZombieMove()) com.Transition(eState::ParrotStay);
}

/// Takes up a flight that was stopped.
void StateParrotMove::ReMove(FSMZombieEntity& entity) {
    Trace(TraceId::StateParrotMove_ReMove);
    const auto& picking = entity.RequireComponent<ComParrotPicking>();
    if (!entity.Movement().IsMoving && picking.TargetGUID != -1) entity.WalkTo(picking.TargetPos);
}

void StateParrotStay::Enter(FSMZombieEntity& entity) {
    Trace(TraceId::StateParrotStay_Enter);
    entity.RequireComponent<ComMoveStateData>().IdleTime = Fix64::Zero;
}

void StateParrotStay::Update(ComFSM& com, FSMZombieEntity& entity, Fix64 deltaTime) {
    Trace(TraceId::StateParrotStay_Update, deltaTime);
    const Fix64 hovered = entity.RequireComponent<ComMoveStateData>().IdleTime += deltaTime;
    auto& picking = entity.RequireComponent<ComParrotPicking>();
    // A prey that dies during the hover ends it at once instead of after the full duration.
    if (!LivingPrey(entity, picking)) picking.TargetGUID = -1;
    if (picking.TargetGUID == -1 || hovered >= picking.ParrotStayToKillDuration) com.Transition(eState::ParrotPicking);
}

// Nothing to undo, since Enter resets the hover clock each time.
void StateParrotStay::Exit(FSMZombieEntity&) {
    Trace(TraceId::StateParrotStay_Exit);
}

void StateParrotPicking::Enter(FSMZombieEntity& entity) {
    Trace(TraceId::StateParrotPicking_Enter);
    auto& picking = entity.RequireComponent<ComParrotPicking>();
    picking.ParrotPickingTime = Fix64::Zero;
    if (BaseEntity* prey = LivingPrey(entity, picking)) {
        // Has to be set before UpdateHp takes the last hit points, as the plant's end is shown by
        // the FlyAway command below.
        prey->IsAutoSendDeadView = false;
        prey->UpdateHp(-prey->Hp(), false);
        prey->isFlyAway = true;
        TaskCommandManager::FlyAway(prey->Guid, true, entity.ViewQueue());
    }
    TaskCommandManager::FlyAway(entity.Guid, false, entity.ViewQueue());
}

void StateParrotPicking::Update(ComFSM& com, FSMZombieEntity& entity, Fix64 deltaTime) {
    Trace(TraceId::StateParrotPicking_Update, deltaTime);
    auto& picking = entity.RequireComponent<ComParrotPicking>();
    picking.ParrotPickingTime += deltaTime;
    // Both durations run from the same start, so the longer one counts: with 1500 and 4000 the
    // parrot returns once the clock is past 4000, not 5500.
    if (picking.ParrotPickingTime <= Fix64::Max(picking.ParrotPickingDuration, picking.ParrotPickingRestDuration))
        return;
    entity.UpdatePos(entity.InitPos);
    TaskCommandManager::ResetToInitPos(entity.Guid, entity.ViewQueue());
    com.Transition(eState::Idle);
}

void StateParrotPicking::Exit(FSMZombieEntity&) {
    Trace(TraceId::StateParrotPicking_Exit);
}

}  // namespace zorva::battle
