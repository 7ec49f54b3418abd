/*
 * Drives a plant through its frames. Init prepares the injury stages and the optional power skill
 * before the plant enters the grid. Update then follows a fixed priority: removal, creation
 * skills, waiting, death, power skill, condition skills and finally normal skills, where an
 * earlier step can end the frame for those after it. Cooldowns advance separately in
 * UpdateSkillCoolTime, and starting a skill also switches the animation.
 */
#include "battle/units/plants/BasePlant.h"

#include <ranges>

#include "base/Numbers.h"
#include "battle/core/ConfigRecords.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/TDBattleLog.h"
#include "battle/core/TDGrid.h"
#include "battle/core/TDGridManager.h"
#include "battle/core/Trace.h"
#include "battle/core/XRandomUtil.h"
#include "battle/skills/casts/BaseSkill.h"
#include "battle/units/attributes/BaseAttribute.h"
#include "battle/units/injury/BaseInjuredState.h"

namespace zorva::battle {

void BasePlant::Init(int baseId, FixVector2 position, int teamType) {
    Trace(TraceId::BasePlant_Init, baseId, position, teamType);
    // Update makes the plant vanish while this is set, so a value left from earlier use must not
    // survive into a new start.
    m_isClientRemove = false;
    BaseEntity::Init(baseId, position, teamType);
    m_injuredState = &injuryStages;
    injuryStages.InitInjuredState(Require(m_tDHeroAttribute), *this);
    InitPowerSkill();
    Battle().Grids->AddEntity(this);
    ShowInView();
}

void BasePlant::InitPowerSkill() {
    if (m_tdHero->powskill.empty()) return;
    if (!MakeSkill(ParseInt32(m_tdHero->powskill), m_powSkill)) {
        TDBattleLog::Log(">>>>>>>>>> tdHero id = {} 没有配置大招技能 ", m_tdHero->id);
    } else if (!m_tdHero->powSkillRate.empty()) {
        // Whether the power skill will be used is drawn once, when the plant is set up, and not
        // again in each frame.
        m_usePowSkill = Battle().Ramdoms->ToIntRandom(m_tdHero->powSkillRate);
    }
}

void BasePlant::UpdateSkillCoolTime(Fix64 deltaTime) {
    Trace(TraceId::BasePlant_UpdateSkillCoolTime, deltaTime);
    UpdateTransformation(Fix64::FastSub(m_changeStillTime, deltaTime));
    for (BaseSkill* skill : m_normalSkills) {
        m_tmpSkill = skill;  // Stays on the last one; the beetle relies on it.
        skill->CheckCanRealseSkill(deltaTime);
    }
    CoolConditionSkills(deltaTime);
}

void BasePlant::Update(Fix64 deltaTime) {
    Trace(TraceId::BasePlant_Update, deltaTime);
    if (!m_tdHero) return;
    // Comes before the death test, so a plant removed this way does not run its death skill.
    if (m_isClientRemove) return Vanish();
    if (!m_createSkills.empty()) CastCreateSkill();
    // While a wait is running, nothing below happens, including the death test.
    if (m_waitMs) return CoolSetWaitTime(deltaTime);
    // Either step ends the frame early, so m_isTouch keeps its value while the plant is dead or
    // its power skill is running.
    if (_onDead(deltaTime) || DoPowSkill(deltaTime)) return;
    if (m_conditionList.empty() || !DoConditionSkill(deltaTime)) UseNormalSkill(deltaTime);
    m_isTouch = false;
}

void BasePlant::CastCreateSkill() {
    Trace(TraceId::BasePlant_CastCreateSkill);
    RunCreateSkills();
}

/// A death skill that does not start is tried again in every frame, and keeps the dead plant on the field.
bool BasePlant::_onDead(Fix64 deltaTime) {
    Trace(TraceId::BasePlant_OnDead, deltaTime);
    IsDie = Attributes().isDie();
    // Once removal is requested the death skill is no longer stepped, but the result stays true
    // and keeps the other skills from running.
    if (IsDie && !RemoveState) UpdateDeath(deltaTime);
    return IsDie;
}

BaseEntity::DeathSkillStep BasePlant::UpdateDeath(Fix64 deltaTime) {
    const DeathSkillStep step = StepDeathSkill(deltaTime);
    switch (step) {
        // RemoveState is left alone here, so the next frame gets to try again; until then the
        // plant shows its idle animation.
        case DeathSkillStep::FailedToStart:
            ChangeIdle();
            m_skillEffectId.clear();
            break;
        case DeathSkillStep::Started: ChangeSkiAnimation(m_deadSkill, m_deadSkill->m_useCount); break;
        case DeathSkillStep::Running: break;
        // Without a death skill the plant is removed at once, in the same way as after one that
        // has ended.
        case DeathSkillStep::Absent:
        case DeathSkillStep::Ended: RemoveState = true; break;
    }
    return step;
}

bool BasePlant::DoPowSkill(Fix64 deltaTime) {
    Trace(TraceId::BasePlant_DoPowSkill, deltaTime);
    if (!m_powSkill) return false;
    if (m_powSkill->IsAttacking()) {
        m_powSkill->Update(deltaTime);
        return true;
    }
    if (!m_usePowSkill) return false;
    // StartSkill returns true when the skill did not start.
    const bool failed = m_powSkill->StartSkill(-1);
    // Cleared after a failure too, so the power skill gets a single attempt and the plant goes on
    // with its other skills in the same frame.
    m_usePowSkill = false;
    if (failed) {
        TDBattleLog::Log(">>>>>>>>>> tdHero id = {} 释放大招失败 ", m_baseId);
        return false;
    }
    if (IsTransformed()) SetChangeEntityId(-1);
    OnPlayPowSkillAnim();
    return true;
}

void BasePlant::OnPlayPowSkillAnim() {
    Trace(TraceId::BasePlant_OnPlayPowSkillAnim);
    ChangeSkiAnimation(m_powSkill, m_powSkill->m_useCount);
}

bool BasePlant::IsUsingPowSkill() const {
    return m_powSkill && m_powSkill->IsAttacking();
}

void BasePlant::UseNormalSkill(Fix64 deltaTime) {
    Trace(TraceId::BasePlant_UseNormalSkill, deltaTime);
    StepNormalSkills(deltaTime);
}

void BasePlant::StepNormalSkills(Fix64 deltaTime) {
    if (m_normalSkills.empty()) return ChangeIdle();
    // A transformed plant neither starts normal skills nor advances those already running.
    if (IsTransformed()) return;
    // By index, with the count read once: a skill's action can replace an entry of the list.
    const auto count = std::ssize(m_normalSkills);
    for (int i = 0; i < count; ++i) {
        m_tmpSkill = At(m_normalSkills, i);
        // A skill that is under way continues even when CheckCanAttackOrMove is false; that flag
        // only holds back new starts.
        if (m_tmpSkill->IsAttacking()) {
            m_tmpSkill->Update(deltaTime);
        } else if (CheckCanAttackOrMove) {
            TryStartNormalSkill(*m_tmpSkill);
        }
    }
    m_tmpSkill = nullptr;
}

void BasePlant::TryStartNormalSkill(BaseSkill& skill) {
    if (skill.IsCD) return ShowCooling(skill);
    const bool failed = skill.StartSkill(-1);
    // Returns before the cooldown is set, so a skill that could not start may try again in the
    // next frame.
    if (failed) return ChangeIdle();
    skill.CalCooTime();
    ChangeSkiAnimation(&skill, skill.m_useCount);
}

void BasePlant::ShowCooling(BaseSkill&) {
    ChangeIdle();
}

BaseEntity* BasePlant::FindZombieOnCell(BaseSkill& skill) {
    const TDGrid* cell = Battle().Grids->GetGridByXY(GridIndex);
    if (!cell) return nullptr;
    // Goes from the back of the cell's list, so of several suitable zombies the last in the list
    // is chosen.
    for (BaseEntity* unit : cell->Zombies | std::views::reverse) {
        if (unit->EnitityType != EntityType::Zombie || !unit->CanHit() || unit->InjuredState().m_isLastInjured)
            continue;
        // The skill's positions only matter for zombies of the Air type. Any other type is
        // accepted even when its positions do not match.
        if (skill.CheckPosArray(Require(unit->m_tDHeroAttribute).posTypeT) || unit->MonsterType() != MonsterType::Air)
            return unit;
    }
    return nullptr;
}

void BasePlant::OnPoolReset() {
    Trace(TraceId::BasePlant_OnPoolReset);
    // Disposed here because m_powSkill belongs to this class, and before the base entity resets
    // its own state.
    DisposeAndClear(m_powSkill);
    BaseEntity::OnPoolReset();
}

}  // namespace zorva::battle
