/*
 * Carries out a strike on one target, whose damage rises after enough casts, and big variants with
 * a longer timeline, one of which hits everything its selector finds. UseSkill builds one effect
 * record per use, filled with harm records; StartDoHarm later applies the repetitions in one go.
 * The use count must be rolled before Cast, since UseSkill loops over it. m_useSkillCount links
 * the casts: it drives both the damage bonus and the charged look.
 */
#include "battle/skills/plants/BeetleSkills.h"

#include "battle/core/ConfigRecords.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/TDGridManager.h"
#include "battle/skills/effects/EffectParamParseUtils.h"
#include "battle/skills/effects/EffectParamTable.h"
#include "battle/skills/harm/DoHarmReport.h"
#include "battle/skills/records/TDSkillDataVo.h"
#include "battle/skills/records/TDSkillEffectVo.h"
#include "battle/skills/records/TDSkillHarmVo.h"
#include "battle/skills/selectors/AttackSelector.h"
#include "battle/skills/selectors/SelectorInfo.h"
#include "battle/units/base/AnimationKeys.h"
#include "battle/units/base/BaseEntity.h"

namespace zorva::battle {

namespace {

constexpr std::string_view ChargedEffect = "10103";
constexpr int WindUpMs = 1800;

}  // namespace

void UnicornHerculesSkillEntity::Init(const TDSkill* skillLo, BaseEntity* caster) {
    Trace(TraceId::UnicornHerculesSkillEntity_Init);
    BaseSkill::Init(skillLo, caster);
    // Without this parameter the condition count and value are not set here; a value of zero makes
    // the later bonus a factor of 1.
    if (const FieldList* charged = FindEffectParam(m_effectParams, EffectParamParseType::ChargedCast)) {
        m_useConditionCount = charged->Int(1);
        m_useConditionValue = charged->Fix(2);
    }
}

void UnicornHerculesSkillEntity::OnPoolReset() {
    Trace(TraceId::UnicornHerculesSkillEntity_OnPoolReset);
    m_useSkillCount = m_useConditionCount = 0;
    m_useConditionValue = Fix64::Zero;
    BaseSkill::OnPoolReset();
}

bool UnicornHerculesSkillEntity::StartSkill(int targetGuid) {
    Trace(TraceId::UnicornHerculesSkillEntity_StartSkill, targetGuid);
    // True means that no cast took place. A call without a target is accepted only while the unit
    // is idling.
    if (targetGuid == -1 && !IsIdling()) return true;
    target = targetGuid;
    RollUseCount();
    if (Cast()) return true;
    // Counted only after Cast succeeds, so a refused cast does not bring the bonus closer.
    AddUseSkillCount();
    return false;
}

void UnicornHerculesSkillEntity::AddUseSkillCount() {
    Trace(TraceId::UnicornHerculesSkillEntity_AddUseSkillCount);
    ++m_useSkillCount;
}

void UnicornHerculesSkillEntity::SetState(int targetGuid) {
    Trace(TraceId::UnicornHerculesSkillEntity_SetState, targetGuid);
    StartPlainTimeline(targetGuid);
}

TDSkillDataVo* UnicornHerculesSkillEntity::UseSkill(const TDSkillEffect* effectLo) {
    Trace(TraceId::UnicornHerculesSkillEntity_UseSkill);
    if (!effectLo || !IsAlive(m_caster) || target == -1) return nullptr;
    TDSkillDataVo* data = TDSkillDataVo::Take();
    const Fix64 power = RollAttackPower(effectLo);
    const bool needGridData = CheckNeedGridData();
    // The result is discarded, but the call must stay between the attack roll and the distance
    // bonus, which also receives the random source; moving it could reorder the draws.
    CalculateSkillEffect(0, m_normalSkillEffect, nullptr);  // For its draw and its cool time only.

    BaseEntity* unit = Battle().GetEntity(target);
    // A target that no longer exists yields a record marked as failed and without repetitions, not
    // null, and the draws above have been made by then.
    data->fireFail = !unit;
    if (!unit) return data;
    // Worked out once, so all repetitions share the same distance bonus.
    const Fix64 attack = WithDistanceBonus(power, *unit);
    for (int use = 0; use < m_useCount; ++use) {
        TDSkillEffectVo* repetition = data->harmVos.emplace_back(TDSkillEffectVo::Take());
        TDSkillHarmVo* hit = DoHarmReport::CreateSkillHarmVo(this, effectLo, unit, attack, needGridData);
        // Changes the attack inside the new record, not the shared value, so the bonus does not
        // pile up from one repetition to the next.
        DoHarmAttackPct(hit->caseterAttack);
        repetition->harms.push_back(hit);
    }
    return data;
}

// The bonus is a fraction added to 1: an attack of 100 with a bonus of 0.2 becomes 120.
Fix64 UnicornHerculesSkillEntity::WithDistanceBonus(Fix64 attack, const BaseEntity& unit) const {
    const FieldList* rule = FindEffectParam(m_effectParams, EffectParamParseType::DistanceBonus);
    return attack * (1 + EffectParamParseUtils::ParseType_109(rule, Caster().WorldPosX(), unit.WorldPosX(),
                                                              Battle().Grids->ClientCellSize.x, *Battle().Ramdoms));
}

void UnicornHerculesSkillEntity::DoHarmAttackPct(Fix64& attackNum) {
    Trace(TraceId::UnicornHerculesSkillEntity_DoHarmAttackPct);
    // The current cast is not counted yet, hence the 1. With a condition count of 3 and a value of
    // 0.5, casts one and two are unchanged, and from the third on the attack is multiplied by 1.5.
    const int thisCast = m_useSkillCount + 1;
    if (thisCast >= m_useConditionCount) attackNum *= 1 + m_useConditionValue;
}

bool UnicornHerculesSkillEntity::CheckNeedGridData() {
    Trace(TraceId::UnicornHerculesSkillEntity_CheckNeedGridData);
    return EffectParamParseUtils::SpreadsHarm(m_effectParams);
}

// All repetitions land in this one call, without spacing, so deltaTime plays no part.
void UnicornHerculesSkillEntity::StartDoHarm(Fix64 deltaTime) {
    Trace(TraceId::UnicornHerculesSkillEntity_StartDoHarm, deltaTime);
    ApplyRepetitions();
    currentState = CastState::HarmDone;
}

bool UnicornHerculesSkillEntity::LooksCharged() const {
    // The first test also keeps the remainder from dividing by zero. With a condition count of 3
    // this holds at counts 0, 3 and 6.
    return m_useConditionCount > 0 && m_useSkillCount % m_useConditionCount == 0;
}

std::string_view UnicornHerculesSkillEntity::AnimationName() const {
    if (!m_normalSkillEffect) return "";
    return LooksCharged() ? AnimationKeys::ATTACK2 : std::string_view(m_normalSkillEffect->skillAnimationName);
}

std::string_view UnicornHerculesSkillEntity::EffectUrl() const {
    return LooksCharged() ? ChargedEffect : BaseSkill::EffectUrl();
}

void UnicornHerculesBigSkillEntity_P::Init(const TDSkill* skillLo, BaseEntity* caster) {
    Trace(TraceId::UnicornHerculesBigSkillEntity_P_Init);
    UnicornHerculesSkillEntity::Init(skillLo, caster);
    // The selector is made once per Init, parsed again for each cast and given back in
    // OnPoolDispose.
    _selector = AttackSelector::Selector(caster, "", this);
}

void UnicornHerculesBigSkillEntity_P::OnPoolDispose() {
    Trace(TraceId::UnicornHerculesBigSkillEntity_P_OnPoolDispose);
    BaseSkill::OnPoolDispose();
    DisposeAndClear(_selector);
}

// Unlike the single strike, this neither asks for idling nor stores the target, and it does not
// raise m_useSkillCount.
bool UnicornHerculesBigSkillEntity_P::StartSkill(int targetGuid) {
    Trace(TraceId::UnicornHerculesBigSkillEntity_P_StartSkill, targetGuid);
    RollUseCount();
    return Cast();
}

void UnicornHerculesBigSkillEntity_P::SetState(int targetGuid) {
    Trace(TraceId::UnicornHerculesBigSkillEntity_P_SetState, targetGuid);
    StartWoundUpTimeline(targetGuid, Fix64(SkillLo().actionStartTime), WindUpMs, Fix64::Zero);
}

// The points build on each other. A first point of 500, a wind-up of 1800, an actionEndTime of 700
// and no extra give 500, 2300 and 3000. The extra time lengthens only the last stretch.
void UnicornHerculesBigSkillEntity_P::StartWoundUpTimeline(int targetGuid, Fix64 firstPoint, int windUp, Fix64 extra) {
    MarkStarted(targetGuid);
    stateTime_1 = firstPoint;
    stateTime_2 = firstPoint + windUp;
    stateTime_3 = stateTime_2 + SkillLo().actionEndTime + extra;
    CoolAtLeastTheCast();
}

TDSkillDataVo* UnicornHerculesBigSkillEntity_P::UseSkill(const TDSkillEffect* effectLo) {
    Trace(TraceId::UnicornHerculesBigSkillEntity_P_UseSkill);
    if (!effectLo || !m_caster) return nullptr;
    TDSkillDataVo* data = TDSkillDataVo::Take();
    const Fix64 power = RollAttackPower(effectLo);
    const bool needGridData = CheckNeedGridData();
    // Parsed once per cast, so every repetition works from the same list. If it is empty, the
    // record still holds m_useCount repetitions, each without harm.
    Require(_selector).Parse();
    for (int use = 0; use < m_useCount; ++use) {
        TDSkillEffectVo* repetition = data->harmVos.emplace_back(TDSkillEffectVo::Take());
        for (BaseEntity* unit : _selector->listEntity) {
            if (!IsAlive(unit)) continue;
            // Worked out anew for each living unit in each repetition, because the distance
            // differs by unit. The order of the list is therefore also the order in which the
            // random source is passed on.
            const Fix64 attack = WithDistanceBonus(power, *unit);
            repetition->harms.push_back(DoHarmReport::CreateSkillHarmVo(this, effectLo, unit, attack, needGridData));
        }
    }
    return data;
}

// Takes its first point from FirstPoint and puts RepetitionMs in place of the fixed wind-up;
// RepetitionTime then delays the end of the cast.
void UnicornHerculesBigSkillEntity_O::SetState(int targetGuid) {
    Trace(TraceId::UnicornHerculesBigSkillEntity_O_SetState, targetGuid);
    StartWoundUpTimeline(targetGuid, FirstPoint(), RepetitionMs, RepetitionTime());
}

}  // namespace zorva::battle
