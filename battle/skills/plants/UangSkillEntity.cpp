/*
 * Prepares a shield's strength when the cast is used and puts the shield up at the harm point.
 * UseSkill stores the strength in m_maxAddShieldValue and the effect in effectVo; StartDoHarm
 * hands both to RaiseShield, so UseSkill has to run first. The plant keeps the shield's guid,
 * which links one cast to the next.
 */
#include "battle/skills/plants/UangSkillEntity.h"

#include "battle/core/TDBattleData.h"
#include "battle/core/TDGridManager.h"
#include "battle/core/TDPoolManager.h"
#include "battle/skills/effects/EffectParamTable.h"
#include "battle/skills/harm/CalculateAttrUtils.h"
#include "battle/skills/records/TDSkillDataVo.h"
#include "battle/skills/records/TDSkillEffectVo.h"
#include "battle/skills/records/TDSkillHarmVo.h"
#include "battle/skills/records/UnitRows.h"
#include "battle/units/attributes/AttributeType.h"
#include "battle/units/plants/ShieldEntity.h"
#include "battle/units/plants/UangEntity.h"

namespace zorva::battle {

void UangSkillEntity::OnPoolReset() {
    Trace(TraceId::UangSkillEntity_OnPoolReset);
    m_maxAddShieldValue = Fix64::Zero;
    BaseSkill::OnPoolReset();
}

// The effect's first buff is never added: its share of the caster's hit points is the shield's strength.
TDSkillDataVo* UangSkillEntity::UseSkill(const TDSkillEffect* effectLo) {
    Trace(TraceId::UangSkillEntity_UseSkill);
    const TDSkillEffect& effect = Require(effectLo);
    effectVo = TDSkillEffectVo::Take();
    effectVo->harms.emplace_back(CreateHitOnCaster(effect))->buffIds = effect.buffIdList;

    // With 1000 maximum hit points and a share of 0.3 the strength is 300. An effect without buffs
    // gives the full 1000, and an expression that yields no number gives 0.
    m_maxAddShieldValue = CasterAttribute(AttributeType::MaxHp);
    if (!effect.buffIdList.empty()) {
        const TDBuff& buff = Require(Tables().getBaseDataLO<TDBuff>(effect.buffIdList.front()));
        m_maxAddShieldValue *= CalculateAttrUtils::CachedNumber(buff.effectValuePctExpr).value_or(Fix64::Zero);
    }
    // The hit stays in effectVo; this new record carries none of it.
    return TDSkillDataVo::Take();
}

void UangSkillEntity::StartDoHarm(Fix64 deltaTime) {
    Trace(TraceId::UangSkillEntity_StartDoHarm, deltaTime);
    // A caster that died before the harm point raises no shield, but the state still moves on so
    // that the cast can end.
    if (IsAlive(m_caster)) RaiseShield(*CheckedCast<UangEntity>(m_caster));
    currentState = CastState::HarmDone;
}

void UangSkillEntity::RaiseShield(UangEntity& plant) {
    if (FindEffectParam(m_effectParams, EffectParamParseType::FullHp)) plant.FullHp();
    const TDSkillEffect& effect = *At(Require(effectVo).harms, 0)->skillEffectlo;
    const UnitRows shieldRows = UnitRows::Find(At(effect.derivates, 0));
    // Without a body row there is no shield to build or refill; the heal above has already
    // happened.
    if (!shieldRows.body) return;
    Battle().Grids->GetGridByXY(plant.GridIndex);  // For its trace point.

    // The stored guid can outlast its shield. The cast gives null for a missing unit and for one
    // that is not a shield.
    auto* standing = dynamic_cast<ShieldEntity*>(Battle().GetEntity(plant.shieldEntityGuid));
    if (IsAlive(standing)) {
        standing->SetShiledData(m_maxAddShieldValue);
    } else {
        CreateShield(plant, shieldRows);
    }
}

void UangSkillEntity::CreateShield(UangEntity& plant, const UnitRows& shieldRows) {
    FixVector2 cell = plant.GridIndex;
    // A wall stands in the bottom row and reaches upwards.
    if (shieldRows.body->subType == EntitySubType::Shield_Wall) cell.y = Fix64(TDCommonDef::GRID_ROW_CNT - 1);

    auto* shield = battle::Take<ShieldEntity>(shieldRows.body->HeroPoolTypeKey);
    shield->TdData = TdData;
    shield->parentBaseId = plant.m_baseId;
    shield->Init(shieldRows.hero->id, cell, TeamType::None);
    // The strength is set before the shield joins the battle, and its guid is stored so that the
    // next cast refills this shield.
    shield->SetShiledData(m_maxAddShieldValue);
    plant.shieldEntityGuid = shield->Guid;
    Battle().AddEntity(shield);
}

}  // namespace zorva::battle
