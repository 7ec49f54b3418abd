/*
 * Runs one buff on its target, from its config row to its removal. `Init` reads the row, finds the
 * units and applies the first tick at once; `Update` then ticks according to the life type. Each
 * tick goes through `DoNormalBuff`, which runs the conditions and hands the buff to the target.
 * Removal only sets `IsRemove` and makes one last such call, so whoever holds the buff must look
 * at the flag and drop it.
 */
#include "battle/units/buffs/BaseBuff.h"

#include <algorithm>
#include <utility>

#include "battle/core/FieldList.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/TDBattleLog.h"
#include "battle/core/TDDataManager.h"
#include "battle/core/Trace.h"
#include "battle/skills/bullets/BaseBullet.h"
#include "battle/skills/conditions/BaseCondition.h"
#include "battle/units/buffs/BuffConditions.h"

namespace zorva::battle {

namespace {

Fix64 ParseValue(std::string_view value) {
    Trace(TraceId::BaseBuff_ParseValue);
    return Fix64::Parse(value);
}

/// The last life type that the condition items name.
BuffLifeType GetBuffLifeType(const FieldList& vals) {
    Trace(TraceId::BuffUtils_GetBuffLifeType);
    constexpr std::pair<std::string_view, BuffLifeType> names[] = {
        {"AllWays", BuffLifeType::AllWays},
        {"Loop", BuffLifeType::Loop},
        {"Once", BuffLifeType::Once},
        {"Fly", BuffLifeType::Fly},
    };
    // Stays Normal when no item names a known life type.
    BuffLifeType result = BuffLifeType::Normal;
    for (int i = 0; i < vals.size(); ++i) {
        const FieldList& fields = TDBattleData::ParseWithCache(vals.Text(i), '_');
        // Items of other condition types share the same text and are skipped here.
        if (fields.Int(0) != BuffConditionType::LifeType) continue;
        for (const auto& [name, lifeType] : names) {
            if (fields.Text(1) == name) result = lifeType;
        }
    }
    return result;
}

}  // namespace

// Attribute buffs carry their attribute in the tag, so two of them on different attributes do not
// share one. With attribute type 7 the tag is the state type followed by "_7"; other buffs have
// the state type alone.
std::string BuffTagOf(const TDBuff& row) {
    if (row.stateType != BuffStateType::BuffAtt) return std::to_string(row.stateType);
    return fmt::format("{}_{}", row.stateType, row.attrType);
}

// The units, the bullet and the mutex list are only borrowed, so their pointers are dropped and
// nothing is disposed.
void BaseBuff::OnPoolReset() {
    Trace(TraceId::BaseBuff_OnPoolReset);
    m_tdBuff = nullptr;
    m_buffId = StateType = AttrType = _updateTime = m_lastTimer = 0;
    m_upCompTime = m_harm = m_casterMaxHp = EffectValueExpr = EffectValuePctExpr = Fix64::Zero;
    m_caster = m_target = m_bullet = nullptr;
    IsRemove = IsNewer = false;
    m_buffLifeType = BuffLifeType::Normal;
    m_buffTag.clear();
    m_mutexBuff = nullptr;
    m_conditionList.clear();
    BaseLivingObject::OnPoolReset();
}

// The row is kept by pointer and must outlive the buff. A missing target is logged but does not
// stop the set-up; such a buff still runs its timer without any effect.
void BaseBuff::Init(const TDBuff& buffLo, int casterguid, int targetguid, const BuffExtraParam& extra, int bulletGuid,
                    TDBattleData& tDBattleData) {
    Trace(TraceId::BaseBuff_Init, casterguid, targetguid, bulletGuid);
    TdData = &tDBattleData;
    m_tdBuff = &buffLo;
    m_buffId = buffLo.id;
    StateType = buffLo.stateType;
    AttrType = buffLo.attrType;
    _updateTime = buffLo.updateTime;
    // A row with zero or negative `statetimes` still gets one tick.
    m_lastTimer = std::max(buffLo.statetimes, 1);
    m_harm = extra.Harm;
    m_casterMaxHp = extra.CasterMaxHp;

    m_bullet = tDBattleData.GetBullet(bulletGuid);
    m_caster = tDBattleData.GetEntity(casterguid);
    m_target = tDBattleData.GetEntity(targetguid);
    if (!m_target) TDBattleLog::Error("buff error, targetguid:{}", targetguid);

    EffectValueExpr = ParseValue(buffLo.effectValueExpr);
    EffectValuePctExpr = ParseValue(buffLo.effectValuePctExpr);
    if (!buffLo.conditionValue.empty()) {
        BuffConditionFactory::ParseCondition(buffLo.conditionValue, *this, m_conditionList);
        // The life type sits in the same text as the conditions. It must be known before the first
        // `Update` below, which branches on it.
        InitBuffLifeType(TDBattleData::ParseWithCache(buffLo.conditionValue, '|'));
    }
    IsNewer = true;
    InitMutexBuff();
    // The wait starts at zero, so this call gives the first tick at once. A Once buff is already
    // removed when `Init` returns.
    Update(Fix64::Zero);
}

void BaseBuff::InitBuffLifeType(const FieldList& vals) {
    Trace(TraceId::BaseBuff_InitBuffLifeType);
    m_buffLifeType = GetBuffLifeType(vals);
}

// Points at the cached list of tags and does not copy it. No rule for this attribute and state
// leaves the pointer null.
void BaseBuff::InitMutexBuff() {
    Trace(TraceId::BaseBuff_InitMutexBuff);
    m_buffTag = BuffTagOf(*m_tdBuff);
    const auto* rules = Tables().getSingleBaseDataByAttr<TDBuffMutex>(AttrType, StateType);
    m_mutexBuff = rules ? &TDBattleData::ParseWithCache(rules->mutex, '|') : nullptr;
}

void BaseBuff::Update(Fix64 deltaTime) {
    Trace(TraceId::BaseBuff_Update, deltaTime);
    if (!m_tdBuff) return;
    // Once applies and ends, Loop applies on every call without regard to time, and the remaining
    // types run on the timer.
    switch (m_buffLifeType) {
        case BuffLifeType::Once:
            DoNormalBuff();
            Remove();
            break;
        case BuffLifeType::Loop: DoNormalBuff(); break;
        default: RunTimer(deltaTime);
    }
}

/// At most one tick per call, so an interval shorter than a frame ends a timed buff early.
void BaseBuff::RunTimer(Fix64 deltaTime) {
    m_upCompTime -= deltaTime;
    if (m_upCompTime <= Fix64::Zero && m_lastTimer > 0) {
        // Adding the interval, instead of setting it, carries the overshoot into the next wait.
        // With 3 ticks and an interval of 1000, ticks fall at 0, 1000 and 2000, and a Normal buff
        // is removed at 3000, so the last tick also gets its full interval.
        m_upCompTime += _updateTime;
        --m_lastTimer;
        DoNormalBuff();
    }
    // Other timed types stay on the target after their ticks are used up.
    if (m_upCompTime <= Fix64::Zero && m_buffLifeType == BuffLifeType::Normal) Remove();
}

// Conditions run first, so a value they change on the buff is the one the target sees.
void BaseBuff::DoNormalBuff() {
    Trace(TraceId::BaseBuff_DoNormalBuff);
    if (!m_target) return;
    for (BaseBuffCondition* condition : m_conditionList) condition->Exe();
    m_target->DoBuff(this);
}

void BaseBuff::Remove() {
    Trace(TraceId::BaseBuff_Remove);
    // The flag is set before the call, so the target is handed a buff already marked as removed. A
    // second `Remove` does nothing.
    if (!std::exchange(IsRemove, true)) DoNormalBuff();
}

// Refreshes a running buff. The tick count is only ever raised, and the wait is cleared so that a
// tick falls at once: with 1 tick left and 3 in the row, the count becomes 3 and the update brings
// it to 2.
void BaseBuff::UpdateLastTime(int buffId) {
    Trace(TraceId::BaseBuff_UpdateLastTime, buffId);
    m_lastTimer = std::max(m_lastTimer, Require(Tables().getBaseDataLO<TDBuff>(buffId)).statetimes);
    m_upCompTime = Fix64::Zero;
    Update(Fix64::Zero);
}

void BaseBuff::OnAttack(const TDHero* casterHeroLo) {
    Trace(TraceId::BaseBuff_OnAttack);
    for (BaseBuffCondition* condition : m_conditionList) condition->OnAttack(casterHeroLo);
}

// Only stores the value; the target gets it with the next tick.
void BaseBuff::ChangeEffectValuePctExpr(Fix64 val) {
    Trace(TraceId::BaseBuff_ChangeEffectValuePctExpr, val);
    EffectValuePctExpr = val;
}

BuffLifeType BaseBuff::GetLifeType() const {
    Trace(TraceId::BaseBuff_GetLifeType);
    return m_buffLifeType;
}

// A buff without a mutex rule excludes nothing.
bool BaseBuff::CheckMutex(const std::string& state) const {
    Trace(TraceId::BaseBuff_CheckMutex);
    return m_mutexBuff && m_mutexBuff->Contains(state);
}

}  // namespace zorva::battle
