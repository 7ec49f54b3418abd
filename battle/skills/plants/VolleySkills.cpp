/*
 * Fires volleys of bullets. The base class keeps the spacing read at Init and passes it to
 * FireShots at each harm step, while the Fire overrides decide which bullets a shot releases and
 * how far they scatter. The normal shot at the end only chooses a bullet.
 */
#include "battle/skills/plants/VolleySkills.h"

#include "battle/core/ConfigRecords.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/TDBattleLog.h"
#include "battle/core/Trace.h"
#include "battle/core/XRandomUtil.h"
#include "battle/skills/bullets/BaseBullet.h"
#include "battle/skills/effects/EffectParamTable.h"
#include "battle/skills/records/TDSkillHarmVo.h"

namespace zorva::battle {

namespace {

constexpr std::string_view SnailIsDead = ">>>>>>>>>>> 蜗牛已经死亡 大招发射子弹失败";
constexpr int SnailVolleyBullet = 21012;

}  // namespace

void SnailBigSkillBaseEntity::Init(const TDSkill* skillLo, BaseEntity* caster) {
    Trace(TraceId::SnailBigSkillBaseEntity_Init);
    BaseSkill::Init(skillLo, caster);
    _intervalMulti = ConfiguredSpacing();
}

void SnailBigSkillBaseEntity::OnPoolReset() {
    Trace(TraceId::SnailBigSkillBaseEntity_OnPoolReset);
    BulletSkillEntity::OnPoolReset();
    _intervalMulti = Fix64::Zero;
}

bool SnailBigSkillBaseEntity::StartSkill(int targetGuid) {
    Trace(TraceId::SnailBigSkillBaseEntity_StartSkill, targetGuid);
    // A refused start leaves timeUp untouched; only a cast that begins counts from zero.
    if (BulletSkillEntity::StartSkill(targetGuid)) return true;
    timeUp = Fix64::Zero;
    return false;
}

void SnailBigSkillBaseEntity::StartDoHarm(Fix64 deltaTime) {
    Trace(TraceId::SnailBigSkillBaseEntity_StartDoHarm, deltaTime);
    FireShots(deltaTime, _intervalMulti);
}

void SnailBigSkillEntity_P::Fire(TDSkillHarmVo* vo) {
    Trace(TraceId::SnailBigSkillEntity_P_Fire);
    // The shooter is checked first, so no bullet is taken for a snail that is dead.
    BaseBullet* bullet = LivingShooter(vo, SnailIsDead) ? TakeBullet(*vo) : nullptr;
    if (bullet) Launch(*bullet, *vo, {Fix64::Zero, DrawScatter(10)}, vo->bulletY);
}

// The first draw sets the distance and the second may flip its sign: 7 gives 0.07, kept when the
// second draw is 1 and otherwise turned into -0.07.
Fix64 SnailBigSkillEntity_P::DrawScatter(int hundredths) const {
    XRandomUtil& random = *Battle().Ramdoms;
    const Fix64 distance = Fix64(random.Next(-hundredths, hundredths)) / 100;
    return random.Next(0, 2) == 1 ? distance : -distance;
}

void SnailBigSkillEntity_O::Fire(TDSkillHarmVo* vo) {
    Trace(TraceId::SnailBigSkillEntity_O_Fire);
    const BaseEntity* snail = LivingShooter(vo, SnailIsDead);
    if (!snail) return;
    const RowSpan rows = RowsAround(static_cast<int>(snail->GridIndex.y));
    for (int row = rows.first; row <= rows.last; ++row) {
        BaseBullet* bullet = TakeBullet(*vo);
        // One missing bullet also ends the shot for the rows still to come.
        if (!bullet) return;
        // x uses its two draws before y. Swapping these lines would change the scatter that a
        // given random sequence produces.
        const Fix64 x = DrawScatter(20);
        const Fix64 y = DrawScatter(10);
        bullet->FollowCastYIdx = false;
        Launch(*bullet, *vo, {x, y}, Fix64(row));
    }
}

void SnailNormalSkillEntity::Fire(TDSkillHarmVo* vo) {
    Trace(TraceId::SnailNormalSkillEntity_Fire);
    if (!vo || !vo->skillEffectlo) return;
    const TDSkillEffect& effect = *vo->skillEffectlo;
    if (effect.derivates.empty()) return TDBattleLog::Log(">>>>>>>>>>> {} 没有填衍实体", effect.id);
    // One use fires the effect's first derivate and two or more fire the fixed bullet, yet an
    // effect without derivates has already been turned away in both cases.
    FireBullet(m_useCount < 2 ? effect.derivates.front() : SnailVolleyBullet, vo);
}

}  // namespace zorva::battle
