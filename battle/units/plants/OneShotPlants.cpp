/*
 * Runs plants that spend a single shot. Each kind's Init picks the skill, its Update or a hit
 * starts it, and AdvanceShot drives it to its end. The shared flag m_isRealseSkill then makes the
 * next Update that reaches its test remove the plant. The kinds differ in what triggers the shot
 * and in how early they test for removal.
 */
#include "battle/units/plants/OneShotPlants.h"

#include "battle/core/Trace.h"
#include "battle/skills/casts/BaseSkill.h"
#include "battle/skills/plants/OneShotSkills.h"
#include "battle/skills/records/TDSkillHarmVo.h"
#include "battle/units/attributes/AttributeType.h"
#include "battle/units/attributes/BaseAttribute.h"
#include "battle/units/base/BaseEntity.h"

namespace zorva::battle {

void OneShotPlant::OnPoolReset() {
    shot = nullptr;
    m_isRealseSkill = false;
    BasePlant::OnPoolReset();
}

bool OneShotPlant::KeepWaiting() {
    // Works as a latch: once the wait is over it stays over. It only reads the clock, which the
    // caller has to advance.
    m_waitMs = m_waitMs && m_createMs < m_setwaitms;
    if (m_waitMs) ChangeIdle();
    return m_waitMs;
}

bool OneShotPlant::AdvanceShot(Fix64 deltaTime) {
    if (!shot || !shot->IsAttacking()) return false;
    shot->Update(deltaTime);
    if (!shot->IsAttacking()) m_isRealseSkill = true;
    // True even in the frame in which the skill ends. Otherwise the caller would take the plant
    // for idle and start a second shot before it leaves.
    return true;
}

void OneShotPlant::StartShot() {
    // The result is not looked at: if the skill does not start, it is still not attacking, and a
    // later frame may try again.
    Require(shot).StartSkill(-1);
    ChangeSkiAnimation(shot, 1);
}

void MorningGloryEntity::Init(int baseId, FixVector2 position, int teamType) {
    Trace(TraceId::MorningGloryEntity_Init, baseId, position, teamType);
    BasePlant::Init(baseId, position, teamType);
    shot = FirstSkill<MorningGlorySkill>();
}

void MorningGloryEntity::InitAttribute() {
    Trace(TraceId::MorningGloryEntity_InitAttribute);
    InitAttributeFromRow("MorningGloryEntity");
}

void MorningGloryEntity::Update(Fix64 deltaTime) {
    Trace(TraceId::MorningGloryEntity_Update, deltaTime);
    if (m_isRealseSkill) return Vanish();
    m_createMs += deltaTime;
    // While the plant is transformed a running shot stands still, and it goes on afterwards.
    if (KeepWaiting() || IsTransformed() || !shot) return;
    if (!AdvanceShot(deltaTime)) StartShot();
}

void MorningGloryEntity::OnPoolReset() {
    Trace(TraceId::MorningGloryEntity_OnPoolReset);
    OneShotPlant::OnPoolReset();
}

void AmanitaEntity::Init(int baseId, FixVector2 position, int teamType) {
    Trace(TraceId::AmanitaEntity_Init, baseId, position, teamType);
    BasePlant::Init(baseId, position, teamType);
    shot = FirstSkill<AmanitaSkill>();
}

void AmanitaEntity::InitAttribute() {
    Trace(TraceId::AmanitaEntity_InitAttribute);
    InitAttributeFromRow("AmanitaEntity");
}

void AmanitaEntity::Update(Fix64 deltaTime) {
    Trace(TraceId::AmanitaEntity_Update, deltaTime);
    m_createMs += deltaTime;
    if (KeepWaiting()) return;
    // Stands after the wait, so a removal request takes effect only once the wait is over.
    if (m_isClientRemove || m_isRealseSkill) return Vanish();
    // Only advances the shot; starting it is left to Thorns.
    if (!IsTransformed()) AdvanceShot(deltaTime);
}

void AmanitaEntity::Thorns(BaseEntity* attacker, Fix64 harm, TDSkillHarmVo*) {
    Trace(TraceId::AmanitaEntity_Thorns, harm);
    // m_isThorns stays set until the pool reset, so the first attacker is the target and later
    // ones change nothing. The wait is not tested: a hit during it starts the skill, which then
    // advances only when the wait ends.
    if (!shot || m_isRealseSkill || !attacker || m_isThorns) return;
    if (attacker->Attributes().GetAttribute(AttributeType::IsRefuseCharming) != Fix64::Zero) {
        m_isRealseSkill = true;  // Spent for nothing.
    } else {
        m_isThorns = true;
        shot->StartSkill(attacker->Guid);
    }
}

void AmanitaEntity::OnPoolReset() {
    Trace(TraceId::AmanitaEntity_OnPoolReset);
    m_isThorns = false;
    OneShotPlant::OnPoolReset();
}

void FrostTrapEntity::Init(int baseId, FixVector2 position, int teamType) {
    Trace(TraceId::FrostTrapEntity_Init, baseId, position, teamType);
    BasePlant::Init(baseId, position, teamType);
    shot = FirstSkill<FrostTrapSkill>();
}

void FrostTrapEntity::InitAttribute() {
    Trace(TraceId::FrostTrapEntity_InitAttribute);
    InitAttributeFromRow("FrostTrapEntity");
}

void FrostTrapEntity::Update(Fix64 deltaTime) {
    Trace(TraceId::FrostTrapEntity_Update, deltaTime);
    if (KeepWaiting()) return;
    if (m_isClientRemove || m_isRealseSkill) return Vanish();
    UseNormalSkill(deltaTime);
}

void FrostTrapEntity::UseNormalSkill(Fix64 deltaTime) {
    Trace(TraceId::FrostTrapEntity_UseNormalSkill, deltaTime);
    // AdvanceShot comes before the search, so a running shot is never started again by a zombie
    // still on the cell.
    if (IsTransformed() || AdvanceShot(deltaTime)) return;
    // The zombie only springs the trap; it is not passed on as the target.
    if (FindZombieOnCell(Require(shot))) StartShot();
}

void FrostTrapEntity::OnPoolReset() {
    Trace(TraceId::FrostTrapEntity_OnPoolReset);
    OneShotPlant::OnPoolReset();
}

}  // namespace zorva::battle
