/*
 * Supplies the steps in which three plant skills differ from their base skills. The hornet turns
 * its aim by one step for each bullet it fires, and cuts the flight off at the edge of the field.
 * The leafcutter prepares its harm records in UseSkill and lets StartDoHarm release them over
 * several frames, so the first must run before the second. The last skill silences the hooks of
 * its base.
 */
#include "battle/units/plants/PlantSkills.h"

#include <algorithm>

#include "battle/core/ConfigRecords.h"
#include "battle/core/FieldList.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/TDPoolManager.h"
#include "battle/core/Trace.h"
#include "battle/skills/bullets/BaseBullet.h"
#include "battle/skills/bullets/StraightBullets.h"
#include "battle/skills/casts/BaseSkill.h"
#include "battle/skills/effects/EffectParamParseType.h"
#include "battle/skills/effects/EffectParamTable.h"
#include "battle/skills/harm/CalculateAttrUtils.h"
#include "battle/skills/harm/DoHarmReport.h"
#include "battle/skills/records/TDSkillDataVo.h"
#include "battle/skills/records/TDSkillEffectVo.h"
#include "battle/skills/records/TDSkillHarmVo.h"
#include "battle/units/attributes/AttributeType.h"
#include "battle/units/base/BaseEntity.h"
#include "fixmath/Fix64MagicNumber.h"

namespace zorva::battle {

namespace {

/// Where a shot ends: at x = 13, or before that on the upper or lower edge of the band of flight.
FixVector2 EndOfShot(const BaseEntity& shooter, Fix64 degrees) {
    constexpr Fix64 Thirdteen(13);
    const Fix64 slope = Fix64::Tan(Fix64::Rad2Deg * degrees);
    const FixVector2 start = shooter.BulletOffset() + shooter.WorldPostion;
    const Fix64 endY = slope * Thirdteen + shooter.BulletOffset().y + shooter.WorldPosY();
    const Fix64 edgeY = std::clamp(endY, Fix64MagicNumber::NUMBER_N6P5, Fix64::Two);
    // An end inside the band is used as it is. The test for a zero slope also guards the division
    // below. With slope 1 from (2, 0), endY is 13 and is cut to 2, which gives x = 2 / 1 + 2 and
    // the end (4, 2).
    if (edgeY == endY || slope == Fix64::Zero) return {Thirdteen, endY};
    return {(edgeY - start.y) / slope + start.x, edgeY};
}

}  // namespace

Fix64 HornetsBigSkillEntity_O::Sweep::NextAngle() {
    // With 75, -75 and 15, the calls give 75, 60 and so on to -75 at idx 10, then -60 and back up
    // to 75, where it turns again. Each end is given once per turn. The turn needs an exact match,
    // so the range must be a whole multiple of the step.
    const Fix64 curAngle = maxAngle - idx * perAngle;
    if (curAngle == minAngle && !reverse) {
        reverse = true;
    } else if (curAngle == maxAngle) {
        reverse = false;
    }
    idx += reverse ? -1 : 1;
    return curAngle;
}

void HornetsBigSkillEntity_O::Init(const TDSkill* skillLo, BaseEntity* caster) {
    Trace(TraceId::HornetsBigSkillEntity_O_Init);
    SnailBigSkillBaseEntity::Init(skillLo, caster);
    if (const FieldList* angles = FindEffectParam(m_effectParams, EffectParamParseType::FanAngles)) {
        // Replaces the whole sweep, idx and reverse included. Without the parameter the default
        // angles stay.
        sweep = {.maxAngle = angles->Fix(1), .minAngle = angles->Fix(2), .perAngle = angles->Fix(3)};
    }
}

void HornetsBigSkillEntity_O::OnPoolReset() {
    Trace(TraceId::HornetsBigSkillEntity_O_OnPoolReset);
    SnailBigSkillBaseEntity::OnPoolReset();
    sweep = {};
}

bool HornetsBigSkillEntity_O::StartSkill(int targetGuid) {
    Trace(TraceId::HornetsBigSkillEntity_O_StartSkill, targetGuid);
    // reverse needs no reset: at idx 0 the angle is maxAngle, and with two different ends
    // NextAngle clears the flag there.
    sweep.idx = 0;
    return SnailBigSkillBaseEntity::StartSkill(targetGuid);
}

void HornetsBigSkillEntity_O::Fire(TDSkillHarmVo* vo) {
    Trace(TraceId::HornetsBigSkillEntity_O_Fire);
    const BaseEntity* shooter = LivingShooter(vo, ">>>>>>>>>>> 虎头蜂已经死亡 大招fire失败");
    auto* bullet = shooter ? CheckedCast<HornetsBullet>(TakeBullet(*vo)) : nullptr;
    // Leaves before NextAngle, so a shot that fails does not use up an angle.
    if (!bullet) return;
    // The bullet gets its own copy, so the caller's record is left as it was.
    TDSkillHarmVo* harm = TDSkillHarmVo::Clone(*vo);
    const Fix64 angle = sweep.NextAngle();
    bullet->m_endPos = EndOfShot(*shooter, angle);
    bullet->RotateZ(angle);
    // The effect row must list at least one derivate, since the first is read without a test.
    bullet->InitBullet(harm, FixVector2::Zero, harm->bulletY, vo->skillEffectlo->derivates.front());
    Battle().AddBullet(bullet);
}

TDSkillDataVo* LeafcutterAntBigSkillEntity_B::UseSkill(const TDSkillEffect* effectLo) {
    Trace(TraceId::LeafcutterAntBigSkillEntity_B_UseSkill);
    // Tested before anything is taken from the pool, so a failed call leaves no record behind.
    if (!effectLo || !m_caster) return nullptr;
    m_skillDataVo = battle::Take<TDSkillDataVo>(PoolKey::TDSKILLDATAVO);
    m_useCount = effectLo->skillCount;
    effectVo = battle::Take<TDSkillEffectVo>(PoolKey::TDSKILLEFFECTVO);
    CalculateSkillEffect(0, m_normalSkillEffect, nullptr);
    // Worked out once for the volley, so all its shots carry the attack the caster had when
    // casting.
    const Fix64 attack = CalculateAttrUtils::CalAttrAttack(
        CasterAttribute(AttributeType::Attack), CasterAttribute(AttributeType::HarmAddPct), effectLo, TdData);
    for (int shot = 0; shot < m_useCount; ++shot) {
        effectVo->harms.push_back(DoHarmReport::CreateSkillHarmVo(this, m_normalSkillEffect, nullptr, attack, false));
    }
    m_skillDataVo->harmVos.push_back(effectVo);
    SetState(-1);
    return m_skillDataVo;
}

void LeafcutterAntBigSkillEntity_B::StartDoHarm(Fix64 deltaTime) {
    Trace(TraceId::LeafcutterAntBigSkillEntity_B_StartDoHarm, deltaTime);
    const auto& harms = Require(effectVo).harms;
    // A single shot does not wait for the start time.
    if (m_useCount <= 1) {
        Fire(At(harms, 0));
    } else if (static_cast<int>(timeUp) < SkillLo().actionStartTime) {
        timeUp += deltaTime;
        return;
    } else {
        if (currentCount < std::ssize(harms)) Fire(harms[currentCount++]);
        if (currentCount < std::ssize(harms)) {
            timeUp = Fix64::Zero;
            return;
        }
    }
    // Reached only when no shot is left, because the earlier returns keep the state for the next
    // frame.
    currentState = CastState::HarmDone;
}

void HymenopusSkillEntity::Init(const TDSkill* skillLo, BaseEntity* caster) {
    Trace(TraceId::HymenopusSkillEntity_Init);
    UnicornHerculesSkillEntity::Init(skillLo, caster);
    m_useSkillCount = 0;
}

void HymenopusSkillEntity::AddUseSkillCount() {
    // With nothing added here, the count stays at the zero set in Init.
    Trace(TraceId::HymenopusSkillEntity_AddUseSkillCount);
}

// The attack comes in by reference and is left unchanged, so no bonus is added.
void HymenopusSkillEntity::DoHarmAttackPct(Fix64&) {
    Trace(TraceId::HymenopusSkillEntity_DoHarmAttackPct);
}

}  // namespace zorva::battle
