/*
 * Two boss skills that place units on the grid while casting. The ink skill lets the bullet base
 * class prepare the cast, adds a unit on the caster's cell and later launches one bullet per row.
 * The spray skill counts a column down across casts and keeps that count until the pool reset.
 */
#include "battle/skills/zombies/OctopusSkills.h"

#include "battle/core/TDBattleData.h"
#include "battle/core/Trace.h"
#include "battle/skills/bullets/BaseBullet.h"
#include "battle/skills/effects/EffectParamTable.h"
#include "battle/skills/records/TDSkillDataVo.h"
#include "battle/skills/records/UnitRows.h"

namespace zorva::battle {

// The effect's derived ids are the bullet, then the ink.
TDSkillDataVo* OctopusInkSkill::UseSkill(const TDSkillEffect* effectLos) {
    Trace(TraceId::OctopusInkSkill_UseSkill);
    TDSkillDataVo* data = BulletSkillEntity::UseSkill(effectLos);
    // A missing or failed cast lays no ink. With a single derived id the bullets still fly, just
    // without ink.
    if (!data || data->fireFail || effectLos->derivates.size() < 2) return data;
    const int inkId = effectLos->derivates[1];
    // An id whose unit row has no body is skipped, and the cast goes on.
    if (UnitRows::Find(inkId).body) Battle().CreateEntity(inkId, m_caster->GridIndex, m_caster->m_team);
    return data;
}

void OctopusInkSkill::Fire(TDSkillHarmVo* vo) {
    Trace(TraceId::OctopusInkSkill_Fire);
    const BaseEntity* boss = LivingShooter(vo, ">>>>>>>章鱼boss喷墨+发射三行秒杀子弹  章鱼已死亡 继续发射子弹失败");
    if (!boss) return;
    const RowSpan rows = RowsAround(static_cast<int>(boss->GridIndex.y));
    for (int row = rows.first; row <= rows.last; ++row) {
        BaseBullet* bullet = TakeBullet(*vo);
        // Bullets already launched for earlier rows keep flying.
        if (!bullet) return;
        bullet->FollowCastYIdx = false;
        bullet->SourceSkill = this;
        Launch(*bullet, *vo, FixVector2::Zero, Fix64(row));
    }
}

void OctopusSpraySkill::Init(const TDSkill* skillLo, BaseEntity* caster) {
    Trace(TraceId::OctopusSpraySkill_Init);
    BaseSkill::Init(skillLo, caster);
    // OnPoolReset zeroes this value, so a pooled skill needs Init again before its next cast. The
    // effect must have an Interval parameter.
    m_NextCD = Require(FindEffectParam(m_effectParams, EffectParamParseType::Interval)).Fix(1);
}

void OctopusSpraySkill::OnPoolReset() {
    Trace(TraceId::OctopusSpraySkill_OnPoolReset);
    BaseSkill::OnPoolReset();
    m_nCurrentIdx = StartColumn;
    m_bFirst = true;
    m_NextCD = Fix64::Zero;
}

void OctopusSpraySkill::SetState(int targetGuid) {
    Trace(TraceId::OctopusSpraySkill_SetState, targetGuid);
    MarkStarted(targetGuid);
    // The first cast computes its end point from its own timing, later ones take the configured
    // one. The flag may be cleared only after this choice.
    SetTimeline(FirstPoint(), m_bFirst ? FirstPoint() + SkillLo().actionEndTime + RepetitionTime() : m_NextCD);
    m_bFirst = false;
    // The cool time is never shorter than stateTime_3: 2 against 5 gives 5.
    m_coolTime = Fix64::Max(m_originCoolTime, stateTime_3);
}

TDSkillDataVo* OctopusSpraySkill::UseSkill(const TDSkillEffect* effectLo) {
    Trace(TraceId::OctopusSpraySkill_UseSkill);
    if (!effectLo || !m_caster || m_nCurrentIdx < 1) return nullptr;
    TDSkillDataVo* data = TDSkillDataVo::Take();
    // The first cast finds column 8, lays nothing and moves on to 7. The second lays on column 7,
    // the eighth on column 1, and the ninth returns null above because the column is 0.
    if (m_nCurrentIdx != StartColumn && !effectLo->derivates.empty()) {
        const int unitId = effectLo->derivates.front();
        if (!UnitRows::Find(unitId).body) return nullptr;
        const RowSpan rows = RowsAround(m_caster->Y);
        for (int row = rows.first; row <= rows.last; ++row) {
            Battle().CreateEntity(unitId, FixVector2(m_nCurrentIdx, row), m_caster->m_team);
        }
    }
    --m_nCurrentIdx;
    return data;
}

}  // namespace zorva::battle
