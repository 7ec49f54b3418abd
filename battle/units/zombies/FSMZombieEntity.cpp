/*
 * Runs a zombie through its state machine instead of the fixed frame of the base. Update first
 * runs the create skills and the injury state and then steps the ComFSM, whose edges call back
 * into DoNormalSkill and CheckMoveState. The component is looked up in InitCom; without one,
 * Update ends after the injury state.
 */
#include "battle/units/zombies/FSMZombieEntity.h"

#include "battle/core/TDBattleData.h"
#include "battle/core/TDGrid.h"
#include "battle/core/TDGridManager.h"
#include "battle/core/Trace.h"
#include "battle/skills/casts/BaseSkill.h"
#include "battle/units/base/MoveEntity.h"
#include "battle/units/components/ComFSM.h"
#include "battle/units/injury/BaseInjuredState.h"

namespace zorva::battle {

void FSMZombieEntity::Init(int baseId, FixVector2 position, int teamType) {
    Trace(TraceId::FSMZombieEntity_Init, baseId, position, teamType);
    ZombieEntity::Init(baseId, position, teamType);
    InitPos = WorldPostion;
}

void FSMZombieEntity::InitCom() {
    Trace(TraceId::FSMZombieEntity_InitCom);
    ZombieEntity::InitCom();
    _comFSM = GetComponent<ComFSM>();
}

void FSMZombieEntity::OnSetMoveEntityEnd() {
    Trace(TraceId::FSMZombieEntity_OnSetMoveEntityEnd);
    if (isNeedAutoStartMove) ZombieEntity::OnSetMoveEntityEnd();
}

void FSMZombieEntity::OnPoolReset() {
    Trace(TraceId::FSMZombieEntity_OnPoolReset);
    isNeedAutoStartMove = false;
    _comFSM = nullptr;
    InitPos = {};
    ZombieEntity::OnPoolReset();
}

// Left empty so that the base walk does not run; ZombieMove steps the movement instead.
void FSMZombieEntity::Move(Fix64 deltaTime) {
    Trace(TraceId::FSMZombieEntity_Move, deltaTime);
}

void FSMZombieEntity::Update(Fix64 deltaTime) {
    Trace(TraceId::FSMZombieEntity_Update, deltaTime);
    _updateLegacyLogic(deltaTime);
    if (_comFSM) _comFSM->Update(*this, deltaTime);
}

void FSMZombieEntity::_updateLegacyLogic(Fix64 deltaTime) {
    Trace(TraceId::FSMZombieEntity_UpdateLegacyLogic, deltaTime);
    RunCreateSkills();
    InjuredState().Update(deltaTime);
}

void FSMZombieEntity::ChangeMove() {
    ChangeAnimation(GetMoveAnimation(), 1);
}

bool FSMZombieEntity::CheckMoveState(Fix64 deltaTimeSecond) {
    Trace(TraceId::FSMZombieEntity_CheckMoveState, deltaTimeSecond);
    const bool displaced = IsDisplaced();
    // A displaced unit passes even when it may not act, but an attack, an injury stun or a missing
    // move entity still holds it.
    if ((!CheckCanAttackOrMove && !displaced) || m_isAttack || !m_moveEntity || InjuredState().Injured) return false;
    // The step that ends a displacement does not move the unit; a later check decides afresh.
    if (displaced && m_moveEntity->IsEnd) {
        FlyState()->FinishFly();
        return false;
    }
    // Displacement goes on in spite of a target. Otherwise a target halts a walk that has started.
    if (displaced || !Target) return true;
    if (m_moveEntity->IsStart) m_moveEntity->Stop(false);
    return false;
}

bool FSMZombieEntity::ZombieMove() {
    constexpr Fix64 deltaTimeSecond = TDBattleData::OneLogicFrameTs;
    Trace(TraceId::FSMZombieEntity_ZombieMove, deltaTimeSecond);
    if (!CheckMoveState(deltaTimeSecond)) return false;
    // IsMoving is read before and after the step: the last step still updates the position but
    // returns false.
    m_isMove = m_moveEntity->IsMoving;
    if (!m_isMove) return false;
    m_moveEntity->Move(deltaTimeSecond);
    UpdatePos(m_moveEntity->WorldPostion);
    return m_moveEntity->IsMoving;
}

void FSMZombieEntity::DoNormalSkill(Fix64 deltaTime) {
    Trace(TraceId::FSMZombieEntity_DoNormalSkill, deltaTime);
    if (!m_tmpSkill) return;
    if (m_tmpSkill->IsAttacking()) {
        FinishAttack(deltaTime);
        return;
    }

    const TDGrid* cell = Grid().GetGridByXY(X, Y);
    // The target's cell counts only when the unit's own is not crowded. PreferShield then leaves
    // Target alone unless the chosen cell is crowded.
    if (!IsCrowded(cell) && TargetsShieldPlant()) cell = Grid().GetGridByXY(Target->X, Target->Y);
    PreferShield(cell);
    SelectedTarget(m_tmpSkill);

    // Without a living target the attack flag is dropped, even during a cooldown. With one, a
    // cooldown leaves both flag and target as they are.
    if (!IsAlive(Target)) return SetIsAttack(false);
    if (m_tmpSkill->IsCD) return;
    // The signed distance is used here whatever m_isFillpX says, unlike in IsInRange.
    if (CanReach(WorldPosX() - Target->WorldPosX(), *m_tmpSkill)) {
        AttackTarget();
    } else {
        Target = nullptr;
    }
}

}  // namespace zorva::battle
