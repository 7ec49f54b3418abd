/*
 * Runs the ant's life frame by frame: wait, cool, come out, light a fuse on a zombie found on its
 * cell, explode and vanish. Whether the ant is out is held in its skill's isReadyFire, not in the
 * plant, and that one flag steers its look, whether it can be hit and whether it may attack. The
 * fuse, once lit, takes over the later frames from the skill steps.
 */
#include "battle/units/plants/FormicinaeEntity.h"

#include "battle/core/TDBattleData.h"
#include "battle/core/Trace.h"
#include "battle/skills/casts/BaseSkill.h"
#include "battle/skills/plants/AntSkills.h"
#include "battle/skills/records/TDSkillHarmVo.h"
#include "battle/units/base/AnimationKeys.h"
#include "battle/units/base/BaseEntity.h"

namespace zorva::battle {

// isBigSkillCreate must be set before this call, because it is handed to the skill only here.
// Without a normal skill m_targetSkill stays null, and the ant never comes out or attacks.
void FormicinaeEntity::Init(int baseId, FixVector2 position, int teamType) {
    Trace(TraceId::FormicinaeEntity_Init, baseId, position, teamType);
    BasePlant::Init(baseId, position, teamType);
    m_targetSkill = FirstSkill<FormicinaeSkill>();
    if (m_targetSkill && isBigSkillCreate) m_targetSkill->isBigSkillCreate = true;
}

void FormicinaeEntity::InitAttributeByHash(const AttributeTable* attributes) {
    Trace(TraceId::FormicinaeEntity_InitAttributeByHash);
    Attributes().Init(attributes, true);
}

void FormicinaeEntity::Update(Fix64 deltaTime) {
    Trace(TraceId::FormicinaeEntity_Update, deltaTime);
    if (!m_tdHero) return;
    if (m_isClientRemove) return Vanish();
    // The clock moves before CoolSetWaitTime compares it with the wait. Create skills run even
    // while the ant still waits.
    m_createMs += deltaTime;
    RunCreateSkills();
    CoolSetWaitTime(deltaTime);
    if (m_waitMs) return;
    // Tested before death, so an ant killed while its fuse burns still explodes. A removal
    // request, tested further up, does cancel the explosion.
    if (m_isStartBoom) return BurnFuse(deltaTime);
    if (IsDie || Attributes().isDie()) return Vanish();
    DoPowSkill(deltaTime);
    UseNormalSkill(deltaTime);
}

void FormicinaeEntity::CoolSetWaitTime(Fix64 deltaTime) {
    Trace(TraceId::FormicinaeEntity_CoolSetWaitTime, deltaTime);
    if (!m_waitMs) return;
    // With a wait of 1000 and frames of 400, the clock reads 400, 800, 1200: the third frame ends
    // the wait and goes straight on to the skills.
    m_waitMs = m_createMs < m_setwaitms;
    if (m_waitMs) {
        ShowWaiting();
    } else if (!isBigSkillCreate) {
        ChangeAnimation(AnimationKeys::COOLING, 1);
    }
}

void FormicinaeEntity::ShowWaiting() {
    if (!isBigSkillCreate) return IsOut() ? ChangeIdle() : ChangeAnimation(AnimationKeys::COOLING, 1);
    // A spawned ant without a normalAnimation shows its skill animation and does not come out
    // during the wait.
    if (normalAnimation.empty()) return ChangeAnimation(AnimationKeys::Skill, 1);
    if (m_targetSkill) ComeOut();
    ChangeAnimation(normalAnimation, 1);
}

bool FormicinaeEntity::IsOut() const {
    return m_targetSkill && m_targetSkill->isReadyFire;
}

void FormicinaeEntity::ComeOut() {
    m_targetSkill->isReadyFire = true;
    m_posType = 102;  // The position code itself, not its bit; selections match against the bits of this number.
}

void FormicinaeEntity::UseNormalSkill(Fix64 deltaTime) {
    Trace(TraceId::FormicinaeEntity_UseNormalSkill, deltaTime);
    constexpr Fix64 fuseMs(700);
    if (IsTransformed() || !m_targetSkill) return;
    if (!m_targetSkill->IsAttacking()) m_targetSkill->StartSkill(-1);
    if (m_targetSkill->IsCD || !m_targetSkill->IsAttacking()) return;
    // Coming out and lighting the fuse are separate branches, so they never happen in the same
    // call.
    if (!IsOut()) {
        ChangeAnimation(AnimationKeys::STAND_OUT, 1);
        ComeOut();
    } else if (const BaseEntity* zombie = FindZombieOnCell(*m_targetSkill)) {
        ChangeAnimation(AnimationKeys::ATTACK, 1);
        m_isStartBoom = true;
        // The fuse starts to burn in a later update. At 100 ms a frame, 700 reaches zero on the
        // seventh, and zero already explodes.
        m_delayTime = fuseMs;
        targetGuid = zombie->Guid;
    }
}

void FormicinaeEntity::BurnFuse(Fix64 deltaTime) {
    m_delayTime -= deltaTime;
    if (m_delayTime > Fix64::Zero) return;
    // The target is looked up again by its guid, since units are pooled and a pointer kept across
    // the fuse could go stale.
    m_targetSkill->StartBoom(Battle().GetEntity(targetGuid));
    Vanish();
}

bool FormicinaeEntity::DoPowSkill(Fix64 deltaTime) {
    Trace(TraceId::FormicinaeEntity_DoPowSkill, deltaTime);
    // Coming out makes IsOut true, so this block does not repeat on later frames. Update ignores
    // the result, so the normal skill still gets its turn in the same frame.
    if (m_targetSkill && !IsOut() && m_usePowSkill) {
        ComeOut();
        m_targetSkill->SetFastCool();
    }
    return BasePlant::DoPowSkill(deltaTime);
}

bool FormicinaeEntity::HitCondition() {
    Trace(TraceId::FormicinaeEntity_HitCondition);
    return !IsOut();
}

void FormicinaeEntity::Thorns(BaseEntity*, Fix64 harm, TDSkillHarmVo*) {
    Trace(TraceId::FormicinaeEntity_Thorns, harm);
    // Harm makes an ant that is out look for a zombie at once; zero means that no time passes.
    if (!m_targetSkill || IsOut()) UseNormalSkill(Fix64::Zero);
}

void FormicinaeEntity::OnPoolReset() {
    Trace(TraceId::FormicinaeEntity_OnPoolReset);
    m_targetSkill = nullptr;
    isBigSkillCreate = m_isStartBoom = false;
    normalAnimation.clear();
    m_delayTime = Fix64::Zero;
    targetGuid = -1;
    BasePlant::OnPoolReset();
}

}  // namespace zorva::battle
