/*
 * Casts a skill by launching bullets in place of direct hits. StartSkill settles the target and
 * the use count before Cast, because UseSkill prepares one harm record per use. In the harm phase
 * StartDoHarm passes those records to Fire, together or spaced out by `timeUp`. LivingShooter,
 * TakeBullet and Launch are separate steps for kinds that place a bullet themselves.
 */
#include "battle/skills/casts/BulletSkillEntity.h"

#include "battle/core/ConfigRecords.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/TDBattleLog.h"
#include "battle/core/Trace.h"
#include "battle/skills/bullets/BaseBullet.h"
#include "battle/skills/harm/DoHarmReport.h"
#include "battle/skills/records/TDSkillDataVo.h"
#include "battle/skills/records/TDSkillEffectVo.h"
#include "battle/skills/records/TDSkillHarmVo.h"
#include "fixmath/Fix64MagicNumber.h"

namespace zorva::battle {

namespace {

bool NamesBullets(const TDSkillHarmVo* vo) {
    if (!vo || !vo->skillEffectlo) return false;
    if (vo->skillEffectlo->derivates.empty()) TDBattleLog::Log(">>>>>>>>>>> {}", vo->skillEffectlo->id);
    return !vo->skillEffectlo->derivates.empty();
}

}  // namespace

void BulletSkillEntity::OnPoolReset() {
    Trace(TraceId::BulletSkillEntity_OnPoolReset);
    timeUp = Fix64::Zero;
    BaseSkill::OnPoolReset();
}

bool BulletSkillEntity::StartSkill(int targetGuid) {
    Trace(TraceId::BulletSkillEntity_StartSkill, targetGuid);
    if (!m_caster) return true;
    // -1 keeps the target of an earlier cast, if there is one.
    if (targetGuid != -1) target = targetGuid;
    if (CheckSelectTarget()) return true;
    currentCount = 0;
    RollUseCount();
    return Cast();
}

TDSkillDataVo* BulletSkillEntity::UseSkill(const TDSkillEffect* effectLos) {
    Trace(TraceId::BulletSkillEntity_UseSkill);
    if (!effectLos || !m_caster) return nullptr;
    m_skillDataVo = TDSkillDataVo::Take();
    // An idling skill goes on with an empty list; for others the cast fails and no effect record
    // is built.
    m_skillDataVo->fireFail = SelectTarget().empty() && !IsIdling();
    if (!m_skillDataVo->fireFail) CalculateFirCount();
    return m_skillDataVo;
}

void BulletSkillEntity::CalculateFirCount() {
    Trace(TraceId::BulletSkillEntity_CalculateFirCount);
    effectVo = TDSkillEffectVo::Take();
    for (int use = 0; use < m_useCount; ++use) {
        // Effect and attack power are worked out anew for each use, so one shot of a cast can be
        // critical and the next not.
        const TDSkillEffect* effect = CalculateSkillEffect(0, m_normalSkillEffect, nullptr);
        const Fix64 attack = RollAttackPower(effect);
        effectVo->harms.push_back(CreateShot(effect, Battle().GetEntity(target), attack));
    }
    Require(m_skillDataVo).harmVos.push_back(effectVo);
}

TDSkillHarmVo* BulletSkillEntity::CreateShot(const TDSkillEffect* effectLo, BaseEntity* targetEntity, Fix64 attack) {
    TDSkillHarmVo* shot = DoHarmReport::CreateSkillHarmVo(this, effectLo, targetEntity, attack, true);
    shot->high = Fix64MagicNumber::NUMBER_0P8;
    return shot;
}

void BulletSkillEntity::SetState(int targetGuid) {
    Trace(TraceId::BulletSkillEntity_SetState, targetGuid);
    StartSpacedTimeline(targetGuid, 0);
}

void BulletSkillEntity::StartDoHarm(Fix64 deltaTime) {
    Trace(TraceId::BulletSkillEntity_StartDoHarm, deltaTime);
    // Clears the overshoot of the last shot, which would otherwise bring the first shot of the
    // next cast forward.
    if (FireShots(deltaTime, Fix64(SkillLo().actionStartTime))) timeUp = Fix64::Zero;
}

bool BulletSkillEntity::FireShots(Fix64 deltaTime, Fix64 spacing) {
    // Without an effect record nothing is fired, but the state still moves on, so the harm phase
    // ends.
    if (!effectVo || m_useCount <= 1) {
        FireAll();
        currentState = CastState::HarmDone;
        return false;
    }
    // At most one shot leaves per frame. With a start time and spacing of 200 and frames of 66,
    // three shots leave in frames 4, 7 and 10: the clock reaches 264, drops to 64, reaches 262,
    // drops to 62 and reaches 260.
    if (!IsUseDue(timeUp, deltaTime)) return false;
    const std::vector<TDSkillHarmVo*>& shots = effectVo->harms;
    if (currentCount < std::ssize(shots)) Fire(shots[currentCount++]);
    if (currentCount < std::ssize(shots)) {
        timeUp -= spacing;
        return false;
    }
    currentState = CastState::HarmDone;
    return true;
}

void BulletSkillEntity::FireAll() {
    for (size_t i = 0; effectVo && i < effectVo->harms.size(); ++i) Fire(effectVo->harms[i]);
}

void BulletSkillEntity::Fire(TDSkillHarmVo* vo) {
    Trace(TraceId::BulletSkillEntity_Fire);
    if (!NamesBullets(vo)) return;
    for (const int bulletId : vo->skillEffectlo->derivates) FireBullet(bulletId, vo);
}

void BulletSkillEntity::FireBullet(int bulletId, TDSkillHarmVo* vo) {
    if (BaseBullet* bullet = Battle().CreateBullet(bulletId, vo)) bullet->SourceSkill = this;
}

// The caster is looked up by guid at launch, since it may have died after the record was made.
BaseEntity* BulletSkillEntity::LivingShooter(const TDSkillHarmVo* vo, std::string_view deadMessage) const {
    if (!NamesBullets(vo)) return nullptr;
    BaseEntity* shooter = Battle().GetEntity(vo->casterGuid);
    if (IsAlive(shooter)) return shooter;
    TDBattleLog::Log("{}", deadMessage);
    return nullptr;
}

BaseBullet* BulletSkillEntity::TakeBullet(const TDSkillHarmVo& vo) const {
    // Needs a record with at least one derived id, which LivingShooter has checked when it returns
    // a unit.
    return CheckedCast<BaseBullet>(Battle().CreateEntityOnlyNoInit(At(vo.skillEffectlo->derivates, 0)));
}

void BulletSkillEntity::Launch(BaseBullet& bullet, const TDSkillHarmVo& vo, FixVector2 offset, Fix64 row) const {
    // The bullet gets its own copy, so it can outlast the cast's record, which the next cast
    // replaces.
    bullet.InitBullet(TDSkillHarmVo::Clone(vo), offset, row, At(vo.skillEffectlo->derivates, 0));
    Battle().AddBullet(&bullet);
}

}  // namespace zorva::battle
