/*
 * Flies a bullet out along its row, turns it, and brings it back to where it started, harming
 * units on both legs. InitMoveEntity fixes the start point, the turning column and the two pass
 * multipliers; Update then watches for the end of each leg. Hits are counted on the way out alone,
 * and the one that uses up the count starts a short countdown to the turn. Fire scales the attack
 * by the leg that m_turn names.
 */
#include "battle/skills/bullets/BoomerangBullet.h"

#include "battle/core/ConfigRecords.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/TDBattleLog.h"
#include "battle/core/TaskCommandManager.h"
#include "battle/core/Trace.h"
#include "battle/skills/effects/EffectParamTable.h"
#include "battle/skills/harm/DoHarmReport.h"
#include "battle/skills/records/TDSkillHarmVo.h"

namespace zorva::battle {

namespace {

/// Where a bullet that a zombie has thrown turns.
constexpr int PlantSideColumn = 1;

}  // namespace

void BoomerangBullet::InitBullet(TDSkillHarmVo* vo, FixVector2 otherOffset, Fix64 gridY, int baseID) {
    Trace(TraceId::BoomerangBullet_InitBullet, otherOffset, gridY, baseID);
    BaseBullet::InitBullet(vo, otherOffset, gridY, baseID);
}

void BoomerangBullet::InitMoveEntity() {
    Trace(TraceId::BoomerangBullet_InitMoveEntity);
    m_dynAtkVal = m_attackNum;
    m_startPoint = WorldPostion;
    TakeRowMovement();
    const bool fliesLeft = m_caster && m_caster->EnitityType != EntityType::Plant;
    WalkTo(PointInColumn(fliesLeft ? PlantSideColumn : FarColumn()));
    ReadPassMultipliers();
}

void BoomerangBullet::ReadPassMultipliers() {
    // Both multipliers stay at 1 when the effect has no such parameter, or one with fewer than
    // three fields.
    m_normalPct = m_backPct = Fix64::One;
    const FieldList* passes = FindEffectParam(Harm().effectParams, EffectParamParseType::BoomerangHarm);
    if (!passes) return;
    if (passes->size() < 3) {
        const TDSkillEffect& effect = Require(Harm().skillEffectlo);
        return TDBattleLog::Log(
            " vo.skillEffectlo.id = {}  配置了二次伤害，但是没有按照格式来 harmVo.skillEffectlo.effectparam = {}",
            effect.id, effect.effectparam);
    }
    m_normalPct = passes->Fix(1);
    m_backPct = passes->Fix(2);
}

void BoomerangBullet::Update(Fix64 deltaTime) {
    Trace(TraceId::BoomerangBullet_Update, deltaTime);
    if (RemoveState) return;
    if (HasStopped()) {
        if (m_turn) {
            RemoveState = true;
        } else {
            ChangeMoveDir();
        }
    }
    // With its hits used up it coasts for a few frames, then turns.
    if (!m_turn && m_bStartReturnDelay) {
        // From a count of 3, two updates just count down and the third turns the bullet; none of
        // the three tests for hits.
        if (--m_backDelayCnt == 0) ChangeMoveDir();
        return;
    }
    // The frame in which the way back ends still gets this test, as RemoveState stops the bullet
    // from the next Update on.
    TestHit();
    if (m_caster) m_caster->SendMessage(ComEventID::OnBoomerangBulletUpdate, {.bullet = this});
}

void BoomerangBullet::ChangeMoveDir() {
    Trace(TraceId::BoomerangBullet_ChangeMoveDir);
    m_turn = true;
    WalkTo(m_startPoint);
    HitUnits.clear();
    // Fire applies m_normalPct before the turn only, so the two multipliers never combine. An
    // attack of 100 with 0.8 and 0.5 gives 80 on the way out and 50 on the way back, leaving aside
    // the bonuses from AimAt.
    m_dynAtkVal *= m_backPct;
    TaskCommandManager::UpdateFlipX(Guid, true, ViewQueue());
}

bool BoomerangBullet::OnHit(BaseEntity* baseEntity) {
    Trace(TraceId::BoomerangBullet_OnHit);
    Fire(baseEntity->Guid);
    MarkHit(baseEntity->Guid);
    // A hit count of 0 is never used up.
    if (!m_turn && SpendHit() && m_hitCount == 0) m_bStartReturnDelay = true;
    return false;
}

void BoomerangBullet::Fire(int targetGuid) {
    Trace(TraceId::BoomerangBullet_Fire, targetGuid);
    TDSkillHarmVo& hit = Harm();
    hit.caseterAttack = AimAt(targetGuid, m_dynAtkVal);
    if (!m_turn) hit.caseterAttack *= m_normalPct;
    if (BaseEntity* unit = Battle().GetEntity(targetGuid); IsAlive(unit)) {
        if (const auto defence = CalculateAttrUtils::CalAttrDefence(unit)) {
            hit.defence = defence->defence;
            hit.harmPct = defence->harmPct;
        }
        DoHarmReport::DoHarm(&hit, TdData);
    }
    Splash();
}

void BoomerangBullet::OnPoolReset() {
    Trace(TraceId::BoomerangBullet_OnPoolReset);
    BaseBullet::OnPoolReset();
    m_startPoint = FixVector2::Zero;
    m_normalPct = m_backPct = m_dynAtkVal = Fix64::Zero;
    m_bStartReturnDelay = false;
    // An early turn leaves the count at 0. Started from there, the next flight would count past 0
    // and miss its early turn.
    m_backDelayCnt = ReturnDelayFrames;
}

}  // namespace zorva::battle
