/*
 * Runs one skill of a unit from target choice through harm to cool-down. StartSkill finds targets,
 * rolls the number of uses, has the harm records built and starts a timeline; Update then moves
 * that timeline on and applies one repetition per frame once the harm point is reached. The
 * timeline and the cool-down are separate clocks: currentTime counts up through a cast, while
 * m_nexAttackTime counts down in CheckCanRealseSkill. The skill owns its records, and releases
 * them before the next cast or when it goes back to the pool.
 */
#include "battle/skills/casts/BaseSkill.h"

#include <algorithm>

#include "base/Numbers.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/TDBattleLog.h"
#include "battle/core/TDDataManager.h"
#include "battle/core/TDPoolManager.h"
#include "battle/core/TaskCommandManager.h"
#include "battle/core/Trace.h"
#include "battle/core/XRandomUtil.h"
#include "battle/skills/effects/EffectParamParseUtils.h"
#include "battle/skills/effects/EffectParamTable.h"
#include "battle/skills/harm/DoHarmReport.h"
#include "battle/skills/records/SkillEffectType.h"
#include "battle/skills/records/TDSkillDataVo.h"
#include "battle/skills/records/TDSkillEffectVo.h"
#include "battle/skills/records/TDSkillHarmVo.h"
#include "battle/skills/selectors/AttackPosType.h"
#include "battle/skills/selectors/AttackSelector.h"
#include "battle/skills/selectors/SelectorInfo.h"
#include "battle/units/attributes/BaseAttribute.h"
#include "battle/units/base/BaseEntity.h"

namespace zorva::battle {

namespace {

// An id without a row gives the fallback, and nothing is logged.
const TDSkillEffect* EffectOr(int id, const TDSkillEffect* fallback) {
    const auto* effect = Tables().getBaseDataLONoLog<TDSkillEffect>(id);
    return effect ? effect : fallback;
}

// The level stands on the left: with COMPARE_TYPE_MORE, level 5 passes against grade 4 but not
// against 5. An unknown comparison fails.
bool PassesGradeTest(std::string_view comparison, int level, int grade) {
    using namespace ReplaceSkillEffectType;
    if (comparison == COMPARE_TYPE_MORE) return level > grade;
    if (comparison == COMPARE_TYPE_LESS) return level < grade;
    if (comparison == COMPARE_TYPE_MORE_EQUAL) return level >= grade;
    if (comparison == COMPARE_TYPE_LESS_EQUAL) return level <= grade;
    return comparison == COMPARE_TYPE_EQUAL && level == grade;
}

}  // namespace

// ---- Set-up ----

BaseSkill* BaseSkill::GetSkill(int id, BaseEntity* entity) {
    Trace(TraceId::BaseSkill_GetSkill, id);
    const auto* row = Tables().getSingleBaseDataByAttr<TDSkill>(id);
    if (!row) return nullptr;
    // The row's pool key decides which kind of skill is taken. An id without a row has already
    // given null.
    BaseSkill* skill = Take(*row);
    skill->TdData = Require(entity).TdData;
    skill->Init(row, entity);
    return skill;
}

BaseSkill* BaseSkill::Take(const TDSkill& row) {
    return battle::Take<BaseSkill>(row.SkillPoolTypeKey);
}

void BaseSkill::Init(const TDSkill* skillLo, BaseEntity* caster) {
    Trace(TraceId::BaseSkill_Init);
    if (!skillLo) return TDBattleLog::Log("BaseSkill >>>>>>>> 传入的 skillLo = null， BaseSkill 初始化失败");
    if (!caster) return TDBattleLog::Log("BaseSkill >>>>>>>> 传入的 caster = null， BaseSkill 初始化失败");

    m_caster = caster;
    m_tdSkill = skillLo;
    TdData = caster->TdData;
    TargetParam = skillLo->targetParam;
    targetType = skillLo->targetType;
    targetNum = skillLo->targetNum;
    xDis = skillLo->xdis;
    yDis = skillLo->ydis;
    checkSide = skillLo->checkSide;
    posTypeArr = skillLo->posTypes;
    castCountLimit = skillLo->castCountLimit;

    // The effect column is read as a single id. If it names no effect, this is logged and the
    // skill stays without effect and parameters.
    m_normalSkillEffect = Tables().getBaseDataLONoLog<TDSkillEffect>(ParseInt32(skillLo->effectIDS));
    if (m_normalSkillEffect) {
        m_skillAniName = m_normalSkillEffect->skillAnimationName;
        m_effectParams = Battle().Parse(m_normalSkillEffect->id, m_normalSkillEffect->effectparam);
    } else {
        TDBattleLog::Log(">>>>>>>>>>>>>>>>>>>>> this.m_tdSkill.effectIDS = {}  ", skillLo->effectIDS);
    }

    IsCD = true;
    // This reads the row through SkillLo, so m_tdSkill must be set by now. It also loads the first
    // wait, which comes from cdmsInit rather than cdms.
    ResetOriginCoolTime(true, nullptr);
    Selector = AttackSelector::Selector(caster, TargetParam, this);
}

void BaseSkill::OnPoolReset() {
    Trace(TraceId::BaseSkill_OnPoolReset);
    m_caster = nullptr;
    m_tdSkill = nullptr;
    m_normalSkillEffect = nullptr;
    m_effectParams = nullptr;
    m_skillAniName = "stand";
    TargetParam = {};
    targetType = targetNum = xDis = yDis = checkSide = posTypeArr = 0;

    // -1 stands for no target throughout this class.
    target = -1;
    targetlist.clear();
    // The records must go back to their pool here, while the skill still points at them.
    ReleaseRecords();
    m_useCount = currentCount = currentDoHarmCount = castCount = castCountLimit = 0;
    currentState = CastState::Started;
    m_isStart = m_isEnd = IsCD = false;
    currentTime = stateTime_1 = stateTime_2 = stateTime_3 = Fix64::Zero;
    m_originCoolTime = m_coolTime = m_nexAttackTime = Fix64::Zero;
    BaseLivingObject::OnPoolReset();
}

void BaseSkill::OnPoolDispose() {
    Trace(TraceId::BaseSkill_OnPoolDispose);
    DisposeAndClear(Selector);
}

// ---- Starting a cast ----

bool BaseSkill::StartSkill(int targetGuid) {
    Trace(TraceId::BaseSkill_StartSkill, targetGuid);
    // Returns true when no cast was started, and false when one is running. A guid of -1 keeps the
    // target that the last cast left.
    if (targetGuid != -1) target = targetGuid;
    // A limit of 0 means no limit. With a limit of 2 the third call stops here, since castCount
    // rises only after a cast has started.
    if (SkillLo().castCountLimit != 0 && castCount >= castCountLimit) return true;
    if (target == -1 && CheckSelectTarget()) return true;

    currentCount = 0;
    // This must come before Cast, because both the records and the timeline are built from
    // m_useCount.
    RollUseCount();
    if (Cast()) return true;
    ++castCount;
    return false;
}

bool BaseSkill::CheckSelectTarget() {
    Trace(TraceId::BaseSkill_CheckSelectTarget);
    Require(Selector).Parse();
    // True means that there is nothing to cast at. An idling skill may go on without a target.
    return target == -1 && Selector->listEntity.empty() && !IsIdling();
}

std::vector<int>& BaseSkill::SelectTarget() {
    Trace(TraceId::BaseSkill_SelectTarget);
    targetlist.clear();
    // A fixed target is taken as it is, without asking the selector or testing whether it lives.
    if (target != -1) {
        targetlist.push_back(target);
        return targetlist;
    }
    for (const BaseEntity* unit : Require(Selector).listEntity) {
        // The list dates from the last Parse, so units that have died or are not in the battle are
        // left out.
        if (IsAlive(unit) && Battle().GetEntity(unit->Guid)) targetlist.push_back(unit->Guid);
    }
    return targetlist;
}

void BaseSkill::RollUseCount() {
    const FieldList* useCount = GetEffectParamByType(EffectParamParseType::UseCount);
    m_useCount = EffectParamParseUtils::CalculateUseNum(useCount, Effect().skillCount, *Battle().Ramdoms);
}

bool BaseSkill::Cast() {
    // The records of the cast before are released first; afterwards the pointer to them would be
    // overwritten.
    DisposeSkillData();
    m_skillDataVo = UseSkill(m_normalSkillEffect);
    // The timeline is started only after a success, so a failed cast leaves the skill's state and
    // times alone.
    if (!m_skillDataVo || m_skillDataVo->fireFail) return true;
    BeginTimeline();
    return false;
}

TDSkillDataVo* BaseSkill::UseSkill(const TDSkillEffect* effectLo) {
    Trace(TraceId::BaseSkill_UseSkill);
    if (!effectLo || !m_caster) return nullptr;
    SelectTarget();
    return CreateRecords(effectLo);
}

TDSkillDataVo* BaseSkill::CreateRecords(const TDSkillEffect* effectLo) {
    // An idling skill gets a record even with an empty target list.
    if (targetlist.empty() && !IsIdling()) return nullptr;
    TDSkillDataVo* data = TDSkillDataVo::Take();
    DoHarmReport::CreateSkillDataVo(targetlist, this, effectLo, data, m_useCount);
    return data;
}

// Builds a record in which the caster is its own target. It holds no attack value yet, and the
// caller takes it over.
TDSkillHarmVo* BaseSkill::CreateHitOnCaster(const TDSkillEffect& effect) const {
    TDSkillHarmVo* hit = TDSkillHarmVo::Take();
    hit->SetSkillEffectlo(&effect);
    hit->skillLo = m_tdSkill;
    hit->targetGuid = hit->casterGuid = Caster().Guid;
    hit->casterHeroLo = Caster().m_tdHero;
    hit->bulletY = Caster().GridIndex.y;
    hit->audioId = effect.audioId;
    return hit;
}

const TDSkillEffect* BaseSkill::CalculateSkillEffect(int targetGrade, const TDSkillEffect* origEffectLo,
                                                     BaseEntity* targetEntity) {
    Trace(TraceId::BaseSkill_CalculateSkillEffect, targetGrade);
    const FieldList* rule = GetEffectParamByType(EffectParamParseType::ReplaceEffect);
    if (!rule) return origEffectLo;

    using namespace ReplaceSkillEffectType;
    const std::string& mode = rule->Text(1);
    // This mode is handled apart, as its fields are laid out differently from those of the other
    // two.
    if (mode == TYPE_2) return ReplaceByGrade(*rule, targetGrade, origEffectLo, targetEntity);
    // In the other modes field 2 is the condition and field 3 the new effect. For TYPE_3 with 2
    // and 501, an injury level of 2 or more gives effect 501. The random draw is made for TYPE_1
    // alone, so other modes do not advance the random sequence.
    const bool replaces = (mode == TYPE_1 && Battle().Ramdoms->ToIntRandom(rule->Fix(2))) ||
                          (mode == TYPE_3 && Caster().InjuredStateLevel() >= rule->Int(2));
    return replaces ? EffectOr(rule->Int(3), origEffectLo) : origEffectLo;
}

/// The rule is 1_2_comparison_grade_effectId_coolTime_animation.
const TDSkillEffect* BaseSkill::ReplaceByGrade(const FieldList& rule, int targetGrade,
                                               const TDSkillEffect* origEffectLo, BaseEntity* targetEntity) {
    // Field 3 holds either the marker for the target's grade or a fixed number.
    const int grade = rule.Text(3) == ReplaceSkillEffectType::GRADE_TARGET_TYPE ? targetGrade : rule.Int(3);
    // The caster's hero level is compared with that grade. A failed test puts the row's cool-down
    // back, in case an earlier cast had replaced it.
    if (!PassesGradeTest(rule.Text(2), Require(Caster().m_tdHero).level, grade)) {
        ResetOriginCoolTime(false, targetEntity);
        return origEffectLo;
    }
    // SetState carries this value into m_coolTime when the timeline starts. It is taken over even
    // if the effect id below names no row.
    m_originCoolTime = rule.Fix(5);
    m_skillAniName = rule.Text(6);
    return EffectOr(rule.Int(4), origEffectLo);
}

Fix64 BaseSkill::RollAttackPower(const TDSkillEffect* effectLo) const {
    return DoHarmReport::CalAttackPower(CasterAttribute(AttributeType::Attack),
                                        CasterAttribute(AttributeType::HarmAddPct), effectLo, TdData);
}

Fix64 BaseSkill::RollUntracedAttackPower(const TDSkillEffect* effectLo) const {
    return CalculateAttrUtils::CalAttrAttack(CasterAttribute(AttributeType::Attack),
                                             CasterAttribute(AttributeType::HarmAddPct), effectLo, TdData);
}

void BaseSkill::DisposeSkillData() {
    Trace(TraceId::BaseSkill_DisposeSkillData);
    ReleaseRecords();
}

// The order decides which record the next cast reuses, and so belongs to the checksum.
void BaseSkill::ReleaseRecords() {
    // The same record may also be listed in m_skillDataVo. Its address is kept so that
    // ReleaseDataRecord can skip it and not return it to the pool twice.
    const TDSkillEffectVo* current = effectVo;
    DisposeAndClear(effectVo);
    ReleaseDataRecord(current);
}

void BaseSkill::ReleaseDataRecord(const TDSkillEffectVo* alreadyReleased) {
    if (!m_skillDataVo) return;
    // The repetitions go first, as the record that lists them is given back right after.
    for (TDSkillEffectVo* repetition : m_skillDataVo->harmVos) {
        if (repetition != alreadyReleased) repetition->Dispose();
    }
    DisposeAndClear(m_skillDataVo);
}

// ---- The timeline ----

void BaseSkill::BeginTimeline() {
    currentState = CastState::Started;
    currentDoHarmCount = 0;
    SetState(target);
}

void BaseSkill::SetState(int targetGuid) {
    Trace(TraceId::BaseSkill_SetState, targetGuid);
    MarkStarted(targetGuid);
    const Fix64 harmPoint = FirstPoint();
    // One use with a start time of 300 and an end time of 500 harms at 300 and ends at 800.
    // Several uses harm from 0 on, and each one after the first lengthens the cast by
    // RepetitionMs.
    SetTimeline(harmPoint, harmPoint + SkillLo().actionEndTime + RepetitionTime());
    // A cool-down of 600 is raised to 800 in that case, so that it is no shorter than the cast,
    // before the interval attribute is applied.
    m_coolTime = Fix64::Max(m_originCoolTime, stateTime_3);
}

void BaseSkill::MarkStarted(int targetGuid) {
    currentState = CastState::Started;
    m_isStart = true;
    m_isEnd = false;
    target = targetGuid;
}

Fix64 BaseSkill::FirstPoint() const {
    return m_useCount > 1 ? Fix64::Zero : Fix64(SkillLo().actionStartTime);
}

Fix64 BaseSkill::RepetitionTime() const {
    return (Fix64(m_useCount) - 1) * RepetitionMs;
}

void BaseSkill::SetTimeline(Fix64 harmPoint, Fix64 endPoint) {
    stateTime_1 = stateTime_2 = harmPoint;
    stateTime_3 = endPoint;
}

// Makes room for a single use, whatever m_useCount says, and cools by the row's cdms instead of
// m_originCoolTime.
void BaseSkill::StartPlainTimeline(int targetGuid) {
    MarkStarted(targetGuid);
    const Fix64 harmPoint(SkillLo().actionStartTime);
    SetTimeline(harmPoint, harmPoint + SkillLo().actionEndTime);
    CoolAtLeastTheCast();
}

void BaseSkill::StartSpacedTimeline(int targetGuid, int spacedUses) {
    if (m_useCount <= 1) return StartPlainTimeline(targetGuid);
    MarkStarted(targetGuid);
    // The wait for the first point is skipped, so harm is due from the first update.
    currentState = CastState::FirstPointPassed;
    // Three spaced uses with a start time of 300 and an end time of 500 end at 1400.
    SetTimeline(Fix64::Zero, Fix64(SkillLo().actionStartTime) * spacedUses + SkillLo().actionEndTime);
    CoolAtLeastTheCast();
}

void BaseSkill::CoolAtLeastTheCast() {
    m_coolTime = Fix64::Max(Fix64(SkillLo().cdms), stateTime_3);
}

void BaseSkill::Update(Fix64 deltaTime) {
    Trace(TraceId::BaseSkill_Update, deltaTime);
    // The timeline reports only that harm is due; StartDoHarm is what moves the state on to
    // HarmDone.
    if (AdvanceTimeline(deltaTime)) StartDoHarm(deltaTime);
}

// At most one point is passed per frame.
bool BaseSkill::AdvanceTimeline(Fix64 deltaTime) {
    if (!m_isStart) return false;
    currentTime += deltaTime;
    // The comparisons rely on the order of the CastState values. Harm is tested before the end, so
    // even a frame longer than the whole cast cannot skip it: the point, the harm and the end then
    // fall in successive updates.
    if (currentTime >= stateTime_1 && currentState < CastState::FirstPointPassed) {
        currentState = CastState::FirstPointPassed;
    } else if (currentTime >= stateTime_2 && currentState < CastState::HarmDone) {
        // The state is left unchanged, so this is reached again in each frame until all uses are
        // done. Three uses from point 0 pass the point in the first update and harm in the next
        // three.
        return true;
    } else if (currentTime >= stateTime_3 && currentState <= CastState::HarmDone) {
        EndCast();
    }
    return false;
}

bool BaseSkill::IsUseDue(Fix64& timeUp, Fix64 deltaTime) const {
    // The caller owns this clock and has to set it back after a use; otherwise every later call is
    // due as well.
    timeUp += deltaTime;
    return static_cast<int>(timeUp) >= SkillLo().actionStartTime;
}

Fix64 BaseSkill::ConfiguredSpacing() const {
    constexpr Fix64 defaultSpacing(200);
    // There are three outcomes: 0 without any parameters, 200 when there are parameters but no
    // interval among them, and otherwise the interval's first value.
    if (!m_effectParams) return Fix64::Zero;
    const FieldList* spacing = m_effectParams->Find(EffectParamParseType::Interval);
    return spacing ? spacing->Fix(1) : defaultSpacing;
}

void BaseSkill::StartDoHarm(Fix64 deltaTime) {
    Trace(TraceId::BaseSkill_StartDoHarm, deltaTime);
    ShowActionEffect();
    // There may be fewer records than uses. The count below still rises, so the cast reaches
    // HarmDone either way.
    if (m_skillDataVo && currentDoHarmCount < std::ssize(m_skillDataVo->harmVos)) {
        DoHarm(m_skillDataVo->harmVos[currentDoHarmCount], true);
    }
    if (++currentDoHarmCount >= m_useCount) currentState = CastState::HarmDone;
}

void BaseSkill::ShowActionEffect() const {
    const std::string& effectId = Effect().actionEffectID;
    if (!effectId.empty()) TaskCommandManager::SetSkillEffect(Caster().Guid, effectId, 0, ViewQueue(), "");
}

// A hit may stop this skill or start it again, so these loops hold no iterators.
void BaseSkill::DoHarm(TDSkillEffectVo* skillEffectVo, bool addBuff) {
    Trace(TraceId::BaseSkill_DoHarm);
    if (!skillEffectVo || skillEffectVo->fireFail) return;
    for (size_t i = 0; i < skillEffectVo->harms.size(); ++i) {
        TDSkillHarmVo* hit = skillEffectVo->harms[i];
        DoHarmReport::DoHarm(hit, TdData, addBuff);
        EffectParamParseUtils::Spurting(*hit, Battle());
        EffectParamParseUtils::BoomEffect(*hit, Battle());
    }
}

void BaseSkill::ApplyRepetitions() {
    // The record is tested on each pass, because a hit that starts this skill again releases it
    // and may leave null behind.
    for (size_t i = 0; m_skillDataVo && i < m_skillDataVo->harmVos.size(); ++i) DoHarm(m_skillDataVo->harmVos[i], true);
}

void BaseSkill::CreateSkillDoHarm() {
    Trace(TraceId::BaseSkill_CreateSkillDoHarm);
    // Applies all repetitions at once, without waiting for the timeline.
    ApplyRepetitions();
}

void BaseSkill::EndCast() {
    effectVo = nullptr;
    MarkEnded();
    // A target that still lives is kept, so the next cast can go on with it without a new
    // selection. One that has died or left the battle is forgotten.
    if (target != -1 && !(TdData && IsAlive(TdData->GetEntity(target)))) target = -1;
    // Called last, so whoever handles the end finds the skill marked as ended and its target
    // settled.
    OnSkillEnd();
}

void BaseSkill::MarkEnded() {
    currentState = CastState::Ended;
    m_isStart = false;
    m_isEnd = true;
    // MarkStarted does not touch this clock, so the next cast depends on this line to count from
    // zero.
    currentTime = Fix64::Zero;
}

void BaseSkill::OnSkillEnd() {
    Trace(TraceId::BaseSkill_OnSkillEnd);
}

void BaseSkill::Stop() {
    Trace(TraceId::BaseSkill_Stop);
    StopButNotResetCD();
    // Without a remaining wait the skill is ready at the next check. StopButNotResetCD leaves the
    // wait as it is, and neither of them calls OnSkillEnd.
    m_nexAttackTime = Fix64::Zero;
}

void BaseSkill::StopButNotResetCD() {
    Trace(TraceId::BaseSkill_StopButNotResetCD);
    MarkEnded();
}

// ---- The cool-down ----

void BaseSkill::ResetOriginCoolTime(bool /*isInit*/, BaseEntity* /*targetEntity*/) {
    Trace(TraceId::BaseSkill_ResetOriginCoolTime);
    // Both arguments are ignored here; the cool-down comes from the row alone.
    RestartCoolDown(Fix64(SkillLo().cdms));
}

void BaseSkill::RestartCoolDown(Fix64 coolTime) {
    m_originCoolTime = m_coolTime = coolTime;
    // The first wait has its own length: with cdms 5000 and cdmsInit 1000 the skill is ready after
    // 1000, and CalCooTime then adds the full cool-down.
    m_nexAttackTime = Fix64(SkillLo().cdmsInit);
}

void BaseSkill::CalCooTime() {
    Trace(TraceId::BaseSkill_CalCooTime);
    if (!m_caster) return;
    IsCD = true;
    // The remainder is added on purpose of the sum: a wait that a long frame took to -13 makes the
    // next one of 1000 last 987, so late frames do not add up.
    m_nexAttackTime = CoolTime() + m_nexAttackTime;
}

void BaseSkill::EnterCD() {
    Trace(TraceId::BaseSkill_EnterCD);
    // Dropping the remainder first gives a full cool-down, with nothing carried over.
    m_nexAttackTime = Fix64::Zero;
    CalCooTime();
}

bool BaseSkill::CheckCanRealseSkill(Fix64 deltaTime) {
    Trace(TraceId::BaseSkill_CheckCanRealseSkill, deltaTime);
    // Nothing is subtracted once the wait is over, so it goes below zero by less than one frame
    // and stays there.
    if (m_nexAttackTime > 0) m_nexAttackTime = Fix64::FastSub(m_nexAttackTime, deltaTime);
    IsCD = m_nexAttackTime > 0;
    return !IsCD;
}

bool BaseSkill::InRollbackStage() {
    Trace(TraceId::BaseSkill_InRollbackStage);
    return m_nexAttackTime < SkillLo().actionEndTime;
}

Fix64 BaseSkill::CoolTime() const {
    // The attribute is a factor on the wait: 1000 with 0.8 gives 800, so a smaller value means
    // faster attacks.
    return m_coolTime * CasterAttribute(AttributeType::Attack_Interval);
}

// ---- Queries ----

const FieldList* BaseSkill::GetEffectParamByType(int type) const {
    Trace(TraceId::BaseSkill_GetEffectParamByType, type);
    return FindEffectParam(m_effectParams, type);
}

bool BaseSkill::CheckPosArray(int posType) {
    Trace(TraceId::BaseSkill_CheckPosArray, posType);
    return m_tdSkill && AttackPosType::Reaches(m_tdSkill->posTypes, posType);
}

std::string_view BaseSkill::EffectUrl() const {
    return m_normalSkillEffect ? std::string_view(m_normalSkillEffect->effectUrl) : "";
}

const std::vector<int32_t>* BaseSkill::Derivate() const {
    // Points into the effect's table row, so the caller must not keep it as its own. Null when the
    // skill has no effect.
    return m_normalSkillEffect ? &m_normalSkillEffect->derivates : nullptr;
}

std::string_view BaseSkill::HitEffectUrl() const {
    return m_normalSkillEffect ? std::string_view(m_normalSkillEffect->hitEffectUrl) : "";
}

Fix64 BaseSkill::CasterAttribute(int attributeType) const {
    return Caster().Attributes().GetAttribute(attributeType);
}

bool BaseSkill::IsIdling() const {
    return SkillLo().idling == 1;
}

BaseSkill::RowSpan BaseSkill::RowsAround(int row) {
    // Both ends belong to the span and are held inside the grid, so row 0 gives rows 0 to 1, and
    // the last row gives itself and the one before.
    return {std::max(row - 1, 0), std::min(row + 1, TDCommonDef::GRID_ROW_CNT - 1)};
}

}  // namespace zorva::battle
