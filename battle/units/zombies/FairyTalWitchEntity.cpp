/*
 * Runs two normal skills side by side in one zombie. DoNormalSkill lets a running transformation
 * finish first, then serves the first skill, and starts the transformation only if the first is
 * not attacking afterwards. Move holds the walk while either skill attacks or a plant blocks the
 * way. Init takes the second skill from the list and builds its selector, which the choice of a
 * victim depends on.
 */
#include "battle/units/zombies/FairyTalWitchEntity.h"

#include <algorithm>

#include "battle/core/TDGrid.h"
#include "battle/core/TDGridManager.h"
#include "battle/core/Trace.h"
#include "battle/skills/casts/BaseSkill.h"
#include "battle/skills/selectors/AttackPosType.h"
#include "battle/skills/selectors/AttackSelector.h"
#include "battle/skills/selectors/SelectorInfo.h"
#include "battle/units/base/BaseEntity.h"
#include "battle/units/base/MoveEntity.h"

namespace zorva::battle {

namespace {

// Plants that cannot be hit, and those at the two excluded position types, do not hold her up.
bool BlocksTheWay(BaseEntity* plant) {
    return plant->CanHit() && plant->m_posType != AttackPosType::POSB_102 &&
           plant->m_posType != AttackPosType::POSB_101;
}

}  // namespace

void FairyTalWitchEntity::Init(int baseId, FixVector2 position, int teamType) {
    Trace(TraceId::FairyTalWitchEntity_Init, baseId, position, teamType);
    ZombieEntity::Init(baseId, position, teamType);
    if (m_normalSkills.size() < 2) return;
    m_changeSheepSkill = m_normalSkills[1];
    _selector1 = AttackSelector::Selector(this, m_changeSheepSkill->TargetParam, m_changeSheepSkill);
}

void FairyTalWitchEntity::UpdateSkillCoolTime(Fix64 deltaTime) {
    Trace(TraceId::FairyTalWitchEntity_UpdateSkillCoolTime, deltaTime);
    UpdateTransformation(m_changeStillTime - deltaTime);  // The base does it again: she recovers twice as fast.
    // The base cools m_tmpSkill and the condition skills only, so the second skill needs its own
    // call.
    Require(m_changeSheepSkill).CheckCanRealseSkill(deltaTime);
    ZombieEntity::UpdateSkillCoolTime(deltaTime);
}

void FairyTalWitchEntity::Move(Fix64 deltaTime) {
    Trace(TraceId::FairyTalWitchEntity_Move, deltaTime);
    if (Require(m_changeSheepSkill).IsAttacking() || IsUsingFirstSkill()) return;
    // Displacement is tested before the plants, so a blocked way does not stop it. Only a walk of
    // her own is halted below.
    if (IsDisplaced() || checkCanMove()) return ZombieEntity::Move(deltaTime);
    ChangeIdle();
    if (m_moveEntity) m_moveEntity->Stop(false);
}

bool FairyTalWitchEntity::IsUsingFirstSkill() const {
    return m_tmpSkill && m_tmpSkill->IsAttacking();
}

void FairyTalWitchEntity::DoNormalSkill(Fix64 deltaTime) {
    Trace(TraceId::FairyTalWitchEntity_DoNormalSkill, deltaTime);
    if (!CheckCanAttackOrMove) return StopNormalSkill(false);
    BaseSkill& spell = Require(m_changeSheepSkill);
    // While the transformation runs, the first skill is not stepped. The call in which it ends
    // starts nothing new; that waits for the next one.
    if (spell.IsAttacking()) {
        spell.Update(deltaTime);
        if (spell.m_isEnd && checkCanMove()) ResetToMove();
        return;
    }
    UseNormalSkill(deltaTime);
    // Tested after UseNormalSkill, which may just have started the first skill.
    if (IsUsingFirstSkill() || spell.IsCD) return;
    if (const BaseEntity* victim = SeletedChangeEntity()) StartAttack(spell, victim->Guid);
}

void FairyTalWitchEntity::UseNormalSkill(Fix64 deltaTime) {
    Trace(TraceId::FairyTalWitchEntity_UseNormalSkill, deltaTime);
    if (IsDisplaced()) return StopNormalSkill(false);
    if (!m_tmpSkill) return;
    // Three cases leave early: the skill is still running, it is cooling, or it has just started.
    // Only a skill that ended in this step or failed to start goes on to the return to moving.
    if (m_tmpSkill->IsAttacking()) {
        m_tmpSkill->Update(deltaTime);
        if (!m_tmpSkill->m_isEnd) return;
    } else if (m_tmpSkill->IsCD || StartAttack(*m_tmpSkill, -1)) {
        return;
    }
    if (checkCanMove()) ResetToMove();
}

/// The only candidate that is no shield, however far; of several, the rightmost within two columns.
BaseEntity* FairyTalWitchEntity::SeletedChangeEntity() {
    Trace(TraceId::FairyTalWitchEntity_SeletedChangeEntity);
    Require(_selector1).Parse();
    selectedList.clear();
    for (BaseEntity* unit : _selector1->listEntity) {
        if (!EntitySubType::IsShield(unit->SubType())) selectedList.push_back(unit);
    }
    // A single candidate is taken before any distance is measured.
    if (selectedList.size() == 1) return selectedList.front();
    BaseEntity* chosen = nullptr;
    for (BaseEntity* unit : selectedList) {
        // Distance counts to both sides and includes the limit: from column 5, columns 3 to 7
        // qualify. At equal positions the candidate listed first stays chosen.
        const bool isNear = Fix64::Abs(unit->GridIndex.x - GridIndex.x) <= Fix64::Two;
        if (isNear && (!chosen || unit->WorldPosX() > chosen->WorldPosX())) chosen = unit;
    }
    return chosen;
}

/// Always scans both her own column and the next: each look-up enters the checksum.
bool FairyTalWitchEntity::checkCanMove() {
    Trace(TraceId::FairyTalWitchEntity_CheckCanMove);
    bool isFree = true;
    // Only columns above zero are looked up: at column 5 she scans 5 and 4, at column 1 only her
    // own. A missing cell counts as free.
    for (const Fix64 column : {GridIndex.x, GridIndex.x - 1}) {
        const TDGrid* cell = column > Fix64::Zero ? Grid().GetGridByXY(column, GridIndex.y) : nullptr;
        if (cell && std::any_of(cell->Plants.rbegin(), cell->Plants.rend(), BlocksTheWay)) isFree = false;
    }
    return isFree;
}

/// Unlike other zombies she is reset on her way into the pool as well as out of it, and the two selectors of the base
/// never go back. The checksum counts on both.
void FairyTalWitchEntity::OnPoolDispose() {
    Trace(TraceId::FairyTalWitchEntity_OnPoolDispose);
    // The qualified call skips her own override, so m_changeSheepSkill keeps its value until
    // OnPoolReset clears it.
    ZombieEntity::OnPoolReset();
    DisposeAndClear(_selector1);
}

void FairyTalWitchEntity::OnPoolReset() {
    Trace(TraceId::FairyTalWitchEntity_OnPoolReset);
    m_changeSheepSkill = nullptr;
    ZombieEntity::OnPoolReset();
}

}  // namespace zorva::battle
