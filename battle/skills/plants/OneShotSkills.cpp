/*
 * Casts three one-shot skills that share one path. Starting a cast takes a fresh effectVo, fills
 * it with hits through AddHit and sets the timeline; StartDoHarm later applies that record through
 * ApplyOnce and marks the harm as done. AddHit requires effectVo, so the record has to be taken
 * before the first hit is added. The two UseSkill overrides return null because their result is in
 * effectVo, not in a data record.
 */
#include "battle/skills/plants/OneShotSkills.h"

#include <algorithm>

#include "base/Numbers.h"
#include "battle/core/ConfigRecords.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/TDGridManager.h"
#include "battle/core/XRandomUtil.h"
#include "battle/skills/effects/EffectParamTable.h"
#include "battle/skills/harm/DoHarmReport.h"
#include "battle/skills/records/TDSkillEffectVo.h"
#include "battle/skills/records/TDSkillHarmVo.h"
#include "battle/skills/selectors/AttackPosType.h"
#include "battle/skills/selectors/SelectorInfo.h"
#include "battle/units/attributes/AttributeType.h"
#include "battle/units/base/BaseEntity.h"

namespace zorva::battle {

// The old records are disposed of before the new one is taken. The result of UseSkill is ignored,
// and SetState runs even when no hit was added, so a cast that finds nobody still plays out.
void OneShotSkill::CastOnce(int targetGuid) {
    m_useCount = Effect().skillCount;
    DisposeSkillData();
    effectVo = TDSkillEffectVo::Take();
    UseSkill(m_normalSkillEffect);
    SetState(targetGuid);
}

void OneShotSkill::StartOneShotTimeline(int targetGuid) {
    MarkStarted(targetGuid);
    SetTimeline(Fix64(SkillLo().actionStartTime), Fix64(SkillLo().actionEndTime));
}

// The state moves on even without an effect record, so that a cast with nothing to apply still
// ends.
void OneShotSkill::ApplyOnce() {
    ShowActionEffect();
    if (effectVo) DoHarm(effectVo, true);
    currentState = CastState::HarmDone;
}

void OneShotSkill::AddHit(BaseEntity* unit, const std::vector<int>* buffList) {
    TDSkillHarmVo* hit = DoHarmReport::CreateSkillHarmVo(this, m_normalSkillEffect, unit, Fix64::Zero, false, buffList);
    Require(effectVo).harms.push_back(hit);
}

// ---- The mushroom ----

void AmanitaSkill::OnPoolReset() {
    Trace(TraceId::AmanitaSkill_OnPoolReset);
    BaseSkill::OnPoolReset();
}

// Does not go through CastOnce, since the target is given and nothing has to be selected. When
// that unit is no longer alive, StartBoom adds no hit, but the timeline starts all the same.
bool AmanitaSkill::StartSkill(int targetGuid) {
    Trace(TraceId::AmanitaSkill_StartSkill, targetGuid);
    StartBoom(targetGuid);
    SetState(targetGuid);
    return false;
}

void AmanitaSkill::StartBoom(int targetGuid) {
    Trace(TraceId::AmanitaSkill_StartBoom, targetGuid);
    BaseEntity* unit = Battle().GetEntity(targetGuid);
    if (!IsAlive(unit)) return;
    CalculateSkillEffect(0, m_normalSkillEffect, nullptr);  // For its draw and its cool time only.
    effectVo = TDSkillEffectVo::Take();
    AddHit(unit);
}

void AmanitaSkill::SetState(int targetGuid) {
    Trace(TraceId::AmanitaSkill_SetState, targetGuid);
    StartOneShotTimeline(targetGuid);
}

void AmanitaSkill::StartDoHarm(Fix64 deltaTime) {
    Trace(TraceId::AmanitaSkill_StartDoHarm, deltaTime);
    ApplyOnce();
}

// The heal and the change of team come before the base harm, so the harm meets a unit that already
// belongs to the caster's team. Both are done here and not in StartBoom, so the unit keeps its
// team until the harm point.
void AmanitaSkill::DoHarm(TDSkillEffectVo* skillEffectVo, bool addBuff) {
    Trace(TraceId::AmanitaSkill_DoHarm);
    if (skillEffectVo && !skillEffectVo->fireFail) {
        for (const TDSkillHarmVo* hit : skillEffectVo->harms) {
            BaseEntity* unit = Caster().Battle().GetEntity(hit->targetGuid);
            // The unit may have left the battle between the start of the cast and the harm point.
            if (!unit) continue;
            if (FindEffectParam(m_effectParams, EffectParamParseType::FullHp)) unit->FullHp();
            unit->SetEntityTeamType(Caster().m_team);
        }
    }
    BaseSkill::DoHarm(skillEffectVo, addBuff);
}

// ---- The morning glory ----

void MorningGlorySkill::Init(const TDSkill* skillLo, BaseEntity* caster) {
    Trace(TraceId::MorningGlorySkill_Init);
    BaseSkill::Init(skillLo, caster);
    // The cell is stored here, and SelectZombies measures its stretch from this copy, not from the
    // caster's current position.
    m_gridIndex = Caster().GridIndex;
    // The parameter holds a position, a chance and a buff id, in fields 1 to 3. Without it the
    // position mask stays 0, which matches no zombie, so everyone gets the ordinary buffs.
    if (const FieldList* special = FindEffectParam(m_effectParams, EffectParamParseType::PositionBuff)) {
        m_checkPosValue = AttackPosType::PosTrans(special->Int(1));
        m_checkPoseRate = special->Fix(2);
        m_checkList.assign(1, special->Int(3));
    }
}

void MorningGlorySkill::OnPoolReset() {
    Trace(TraceId::MorningGlorySkill_OnPoolReset);
    m_gridIndex = FixVector2::Zero;
    m_checkPosValue = 0;
    m_checkPoseRate = Fix64::Zero;
    m_checkList.clear();
    BaseSkill::OnPoolReset();
}

bool MorningGlorySkill::StartSkill(int targetGuid) {
    Trace(TraceId::MorningGlorySkill_StartSkill, targetGuid);
    CastOnce(targetGuid);
    return false;
}

void MorningGlorySkill::SetState(int targetGuid) {
    Trace(TraceId::MorningGlorySkill_SetState, targetGuid);
    StartOneShotTimeline(targetGuid);
}

TDSkillDataVo* MorningGlorySkill::UseSkill(const TDSkillEffect* /*effectLo*/) {
    Trace(TraceId::MorningGlorySkill_UseSkill);
    SelectZombies();
    for (BaseEntity* zombie : m_selectedList) {
        // The chance is drawn only for a zombie whose position matches the mask. Testing the
        // position first keeps the others from using up a random number.
        const bool getsSpecialBuff =
            (zombie->m_posType & m_checkPosValue) != 0 && Battle().Ramdoms->ToIntRandom(m_checkPoseRate);
        AddHit(zombie, getsSpecialBuff ? &m_checkList : nullptr);
    }
    return nullptr;
}

// Fills m_selectedList afresh for UseSkill, which reads it straight away. Both ends of the stretch
// count: from column 3 with an xdis of 4 it covers columns 3 to 7, five cells, unless the column
// limit cuts it short.
void MorningGlorySkill::SelectZombies() {
    m_selectedList.clear();
    const int first = static_cast<int>(m_gridIndex.x);
    const int last = std::min(WrappingAdd(first, SkillLo().xdis), TDCommonDef::GRID_COL_CNT);
    for (int column = first; column <= last; ++column) {
        const TDGrid& cell = Require(Battle().Grids->GetGridByXY(column, static_cast<int>(m_gridIndex.y)));
        // Each cell is read from back to front. This order carries over to the hits and to the
        // random draws in UseSkill, so changing it changes who gets the special buff.
        for (auto zombie = cell.Zombies.rbegin(); zombie != cell.Zombies.rend(); ++zombie) {
            if ((*zombie)->CanHit() && CheckPosArray((*zombie)->m_posType)) m_selectedList.push_back(*zombie);
        }
    }
}

void MorningGlorySkill::StartDoHarm(Fix64 deltaTime) {
    Trace(TraceId::MorningGlorySkill_StartDoHarm, deltaTime);
    ApplyOnce();
}

// ---- The frost trap ----

void FrostTrapSkill::Init(const TDSkill* skillLo, BaseEntity* caster) {
    Trace(TraceId::FrostTrapSkill_Init);
    BaseSkill::Init(skillLo, caster);
    const FieldList* turned = FindEffectParam(m_effectParams, EffectParamParseType::TurnSubType);
    m_checkType = turned ? turned->Int(1) : EntitySubType::None;
}

void FrostTrapSkill::OnPoolReset() {
    Trace(TraceId::FrostTrapSkill_OnPoolReset);
    m_checkType = 0;
    BaseSkill::OnPoolReset();
}

bool FrostTrapSkill::StartSkill(int targetGuid) {
    Trace(TraceId::FrostTrapSkill_StartSkill, targetGuid);
    // True reports that nothing was started; the records of an earlier cast are left alone.
    if (!m_tdSkill) return true;
    CastOnce(target);
    return false;
}

void FrostTrapSkill::SetState(int targetGuid) {
    Trace(TraceId::FrostTrapSkill_SetState, targetGuid);
    StartOneShotTimeline(targetGuid);
}

TDSkillDataVo* FrostTrapSkill::UseSkill(const TDSkillEffect* /*effectLo*/) {
    Trace(TraceId::FrostTrapSkill_UseSkill);
    Require(Selector).Parse();
    // An empty selection leaves before the draw. CastOnce has already taken the effect record, so
    // the cast goes on with no hits in it.
    if (SelectTarget().empty()) return nullptr;
    CalculateSkillEffect(0, m_normalSkillEffect, nullptr);  // For its draw and its cool time only.
    for (const int guid : targetlist) {
        BaseEntity* unit = Battle().GetEntity(guid);
        if (!unit) continue;
        // The sub type changes while the cast starts, ahead of the harm point, and the attribute
        // is reset with it. A unit that is not alive can still be turned here, but CreateHarmVo
        // gives it no hit.
        if (unit->SubType() == m_checkType) {
            unit->SetSubType(EntitySubType::Zombie);
            unit->UpdateAttribute(AttributeType::IsRefuseCharming, Fix64::Zero);
        }
        CreateHarmVo(unit);
    }
    return nullptr;
}

void FrostTrapSkill::CreateHarmVo(BaseEntity* unit) {
    Trace(TraceId::FrostTrapSkill_CreateHarmVo);
    if (IsAlive(unit)) AddHit(unit);
}

void FrostTrapSkill::StartDoHarm(Fix64 deltaTime) {
    Trace(TraceId::FrostTrapSkill_StartDoHarm, deltaTime);
    ApplyOnce();
}

}  // namespace zorva::battle
