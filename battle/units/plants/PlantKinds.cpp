/*
 * Replaces single steps of the plain plant's frame for several kinds and leaves the rest to the
 * base class. Some change only what is shown or how normal skills are stepped. The life-time and
 * summoned plants wrap Update and decide whether the base frame runs at all, while the treehopper
 * replaces the death step so that it can stand up again.
 */
#include "battle/units/plants/PlantKinds.h"

#include "battle/core/ConfigRecords.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/TDGridManager.h"
#include "battle/core/TaskCommandManager.h"
#include "battle/core/Trace.h"
#include "battle/skills/casts/BaseSkill.h"
#include "battle/skills/plants/MothSkills.h"
#include "battle/skills/plants/TreehopperDieSkill.h"
#include "battle/units/base/AnimationKeys.h"
#include "battle/units/base/BaseEntity.h"
#include "battle/units/injury/BaseInjuredState.h"

namespace zorva::battle {

void BeeEntity::OnPlayPowSkillAnim() {
    Trace(TraceId::BeeEntity_OnPlayPowSkillAnim);
    ChangeSkiAnimation(m_powSkill, 1);
}

void SnailEntity::OnPlayPowSkillAnim() {
    Trace(TraceId::SnailEntity_OnPlayPowSkillAnim);
    ChangeSkiAnimation(m_powSkill, 1);
}

void ScorpionEntity::UseNormalSkill(Fix64 deltaTime) {
    Trace(TraceId::ScorpionEntity_UseNormalSkill, deltaTime);
    if (IsTransformed()) return;
    // An empty skill list, not a skill's own cool-down, brings up the cooling pose. With m_isReady
    // set, the base step runs even on an empty list.
    if (m_normalSkills.empty() && !m_isReady) return ChangeAnim(AnimationKeys::COOLING);
    BasePlant::UseNormalSkill(deltaTime);
}

void LightningMothEntity::ChangeSkiAnimation(BaseSkill* skill, int changeCount) {
    PlaySkillAnimation(Require(skill), changeCount);
    m_skillEffectId = skill->EffectUrl();
    if (m_skillEffectId.empty()) return;
    // A view, not a copy, so the text it points to must stay unchanged until ShowSkillEffect has
    // been called. For other skills it stays empty.
    std::string_view linkedUnits = "";
    if (skill->GetPoolKey() == PoolKey::LIGHTNING_MOTH_SKILL)
        linkedUnits = Require(FirstSkill<LightningMothSkill>()).m_strSelectGUID;
    ShowSkillEffect(*skill, linkedUnits);
}

void AntlionEntity::UseNormalSkill(Fix64 deltaTime) {
    Trace(TraceId::AntlionEntity_UseNormalSkill, deltaTime);
    StepNormalSkills(deltaTime);
}

void AntlionEntity::ShowCooling(BaseSkill& skill) {
    // Outside the rollback stage no animation is asked for, which leaves the last pose standing.
    if (skill.InRollbackStage()) ChangeRollback();
}

void AntlionEntity::ChangeAnimation(std::string_view animationName, int changeCount) {
    // A request for the animation already playing is dropped together with its changeCount, so
    // asking in each frame does not restart it.
    if (m_animationName != animationName) PlayAnimation(animationName, changeCount);
}

void AntlionEntity::OnPoolReset() {
    Trace(TraceId::AntlionEntity_OnPoolReset);
    BasePlant::OnPoolReset();
}

void LifeTimeEntity::Init(int baseId, FixVector2 position, int teamType) {
    Trace(TraceId::LifeTimeEntity_Init, baseId, position, teamType);
    BasePlant::Init(baseId, position, teamType);
    // The attribute row is required here, so a plant set up without one cannot get past this line.
    m_lifeDuration = Fix64(Require(m_tDHeroAttribute).lifeTime);
}

void LifeTimeEntity::Update(Fix64 deltaTime) {
    Trace(TraceId::LifeTimeEntity_Update, deltaTime);
    // Expiry is tested ahead of the whole base frame, so the life time also runs during the set-up
    // wait, and an expired plant skips its death step.
    if (!Expire(m_lifeDuration, deltaTime)) BasePlant::Update(deltaTime);
}

void LifeTimeEntity::OnPoolReset() {
    Trace(TraceId::LifeTimeEntity_OnPoolReset);
    m_lifeDuration = Fix64::Zero;
    BasePlant::OnPoolReset();
}

void TreehopperEntity::Init(int baseId, FixVector2 position, int teamType) {
    Trace(TraceId::TreehopperEntity_Init, baseId, position, teamType);
    BasePlant::Init(baseId, position, teamType);
}

void TreehopperEntity::OnPoolReset() {
    Trace(TraceId::TreehopperEntity_OnPoolReset);
    BasePlant::OnPoolReset();
}

bool TreehopperEntity::_onDead(Fix64 deltaTime) {
    Trace(TraceId::TreehopperEntity_OnDead, deltaTime);
    // Taken afresh from the attributes in each call, which is how a revived plant counts as alive
    // again in the next frame.
    IsDie = Attributes().isDie();
    if (!IsDie) return false;
    // A plant that flies away is removed without its death skill.
    if (isFlyAway) RemoveState = true;
    if (RemoveState) return true;
    // The first dead frame starts the skill. Later ones, or a plant without a death skill, go
    // through UpdateDeath.
    if (m_deadSkill && !m_deadSkill->m_isStart) {
        StartDeathSkill();
    } else {
        UpdateDeath(deltaTime);
    }
    return true;
}

/// The skill acts at once, so a plant that is not revived leaves in this very frame.
void TreehopperEntity::StartDeathSkill() {
    TreehopperDieSkill& skill = *CheckedCast<TreehopperDieSkill>(m_deadSkill);
    // A true result from StartSkill means failure here, and the harm is then left out.
    const bool failed = skill.StartSkill(-1);
    // Read after StartSkill and copied before the harm, so nothing the harm does can change which
    // branch follows.
    const bool revives = skill.doRelive;
    if (!failed) skill.CreateSkillDoHarm();
    if (revives) {
        Revive();
        // Cleared so that this answer is not still standing at a later death.
        skill.doRelive = false;
        skill.Stop();
    } else {
        ChangeSkiAnimation(&skill, skill.m_useCount);
        RemoveState = true;
    }
}

void TreehopperEntity::Revive() {
    constexpr std::string_view effect = "50125";
    TaskCommandManager::SetSkillEffect(Guid, effect, 0, ViewQueue(), "");
    ChangeAnimation(AnimationKeys::Resurrection, 1);
    // Hit points come first: the injury stage has to match the full value, and _onDead would find
    // the plant dead again without them.
    FullHp();
    UpdateInjuryStage();
}

void SubPlantEntity::Init(int baseId, BaseEntity* caster, FixVector2 showGrid, int teamType) {
    Trace(TraceId::SubPlantEntity_Init, baseId, showGrid, teamType);
    m_caster = caster;
    m_showPos = Battle().Grids->ServerToClientPos(showGrid);
    m_callState = true;
    // The plant is set up on the caster's cell, so the caster must not be null; showGrid goes only
    // into m_showPos.
    BasePlant::Init(baseId, Require(caster).GridIndex, teamType);
}

void SubPlantEntity::InitAttribute() {
    // Stays empty because the attributes arrive through InitAttributeByHash.
    Trace(TraceId::SubPlantEntity_InitAttribute);
}

void SubPlantEntity::InitAttributeByHash(const AttributeTable* attributes) {
    Trace(TraceId::SubPlantEntity_InitAttributeByHash);
    Attributes().Init(attributes, true);
    // The reset and the new stage follow the attributes, so the stage is worked out from the new
    // values.
    InjuredState().Reset();
    UpdateInjuryStage();
}

void SubPlantEntity::Update(Fix64 deltaTime) {
    Trace(TraceId::SubPlantEntity_Update, deltaTime);
    if (!m_callState) BasePlant::Update(deltaTime);
}

bool SubPlantEntity::HitCondition() {
    Trace(TraceId::SubPlantEntity_HitCondition);
    // A plant set up through the inherited Init has m_callState false, so it is updated and can be
    // hit like a plain one.
    return !m_callState;
}

void SubPlantEntity::OnPoolReset() {
    Trace(TraceId::SubPlantEntity_OnPoolReset);
    BasePlant::OnPoolReset();
    m_showPos = {};
    m_callState = false;
    m_caster = nullptr;
}

}  // namespace zorva::battle
