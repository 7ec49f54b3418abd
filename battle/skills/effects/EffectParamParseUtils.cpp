/*
 * Turns effect parameters into numbers and carries out the two that spread a hit to other units.
 * Spurting and BoomEffect take the same path: draw the chance, select targets around the hit's
 * cell, then let StartFire throw a fragment at each or take hit points directly. Field 0 of a
 * parameter is its type number, so values start at field 1. Where a parameter is missing no random
 * call is made, so its absence changes the order of later draws.
 */
#include "battle/skills/effects/EffectParamParseUtils.h"

#include "battle/core/BattleContext.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/TDBattleLog.h"
#include "battle/core/TDDataManager.h"
#include "battle/core/XRandomUtil.h"
#include "battle/skills/bullets/LobbedBullets.h"
#include "battle/skills/effects/EffectParamTable.h"
#include "battle/skills/harm/DoHarmReport.h"
#include "battle/skills/records/TDSkillHarmVo.h"
#include "battle/skills/selectors/AttackSelector.h"
#include "battle/units/attributes/BaseAttribute.h"

namespace zorva::battle {

namespace EffectParamParseUtils {
namespace {

namespace Param = EffectParamParseType;

/// Splash and explosion end in the same four fields: chance_pct_effectId[_count].
struct Spread {
    const FieldList& fields;
    // Index of the chance field. For "6_3_3_0.5_0.4_77" it is 3, so the chance is 0.5, the share
    // 0.4 and the effect id 77; with no field 6 the count is 1.
    int first;

    Fix64 Chance() const { return fields.Fix(first); }
    Fix64 Share() const { return fields.Fix(first + 1); }
    int EffectField() const { return first + 2; }
    int Count() const { return fields.Has(first + 3) ? fields.Int(first + 3) : 1; }
};

BaseEntity* LivingTarget(const TDSkillHarmVo& vo, TDBattleData& battle) {
    BaseEntity* target = battle.GetEntity(vo.targetGuid);
    return IsAlive(target) ? target : nullptr;
}

const TDSkillEffect* FindFragmentEffect(const TDSkillHarmVo& vo, const Spread& spread) {
    const std::string& id = spread.fields.Text(spread.EffectField());
    // An empty id means plain damage without a fragment and is not logged; an id without a row
    // ends the same way but is logged.
    if (id.empty()) return nullptr;
    const auto* effect = Tables().getBaseDataLONoLog<TDSkillEffect>(spread.fields.Int(spread.EffectField()));
    if (!effect) {
        TDBattleLog::Log(
            ">>>>>>>>>>>>> vo.skillEffectlo.id = {} 没有配置爆炸效果id, 配置的受击效果id是没有找到对应的技能效果数据 "
            "skillEffectId = {}",
            Require(vo.skillEffectlo).id, id);
    }
    return effect;
}

void ThrowFragment(const TDSkillHarmVo& vo, const TDSkillEffect& effect, Fix64 harm, BaseEntity& target) {
    TDSkillHarmVo* hit = TDSkillHarmVo::Take();
    hit->casterHeroBaseId = vo.casterHeroBaseId;
    hit->targetHeroBaseId = vo.targetHeroBaseId;
    // The fragment's attack power is the share already worked out from the first hit, not a new
    // roll of the caster's attack.
    hit->caseterAttack = harm;
    hit->SetSkillEffectlo(&effect);
    hit->targetGuid = target.Guid;
    hit->hitCount = effect.hitCount;
    hit->audioId = effect.audioId;
    hit->gridY = vo.gridY;

    auto* fragment = Take<SpurtingBullet>(PoolKey::SPURTING_BULLET);
    fragment->TdData = target.TdData;
    fragment->StartInit(hit, target.WorldPostion);
    target.Battle().AddBullet(fragment);
}

void StartFire(const TDSkillHarmVo& vo, const UnitList& targets, const Spread& spread) {
    if (targets.empty()) return;
    // Worked out once from the original hit, so all targets get the same amount. A hit of 100 with
    // a share of 0.4 gives 40 to each.
    const Fix64 harm = CalculateAttrUtils::CalculateHarm(vo) * spread.Share();
    const TDSkillEffect* effect = FindFragmentEffect(vo, spread);
    // Indexing and reading the size on each pass stay valid when the list is refilled, where
    // iterators might not.
    for (int i = 0; i < targets.size(); ++i) {  // A hit may refill this scratch list.
        BaseEntity* target = targets[i];
        if (!IsAlive(target)) continue;
        if (effect) {
            ThrowFragment(vo, *effect, harm, *target);
        } else {
            // With a null record the loss is not booked in the statistics, and the default hit
            // effect is shown.
            DoHarmReport::UpdateTargetHp(target, harm, 1, 0, nullptr);
        }
    }
}

struct SummonedAttributes {
    AttributeTable table;
};

}  // namespace

int CalculateUseNum(const FieldList* useCount, int skillCount, XRandomUtil& random) {
    const int plainCount = skillCount == 0 ? 1 : skillCount;
    // For "2_0.3_2" a chance of 0.3 replaces the plain count with 2; it does not add to it. A list
    // without a count field gives the plain count before any draw.
    if (!useCount || useCount->size() < 3 || !random.ToIntRandom(useCount->Fix(1))) return plainCount;
    return useCount->TryInt(2).value_or(plainCount);
}

Fix64 CalculateHarmPct(const TDSkillHarmVo& vo, TDBattleData& battle) {
    const BaseEntity* target = vo.effectParams ? LivingTarget(vo, battle) : nullptr;
    if (!target) return Fix64::Zero;

    Fix64 share;
    const FieldList* wounded = vo.effectParams->Find(Param::WoundedBonus);
    // The limit is inclusive and the two shares add up: "5_0.5_0.2" at half health gives 0.2, and
    // a matching "7_2_0.1" raises it to 0.3.
    if (wounded && wounded->Fix(1) >= target->HpPct()) share += wounded->Fix(2);
    const FieldList* armour = vo.effectParams->Find(Param::MonsterTypeBonus);
    if (armour && armour->Int(1) == Require(target->m_tDHeroAttribute).monsterType) share += armour->Fix(2);
    return share;
}

Fix64 CalculateEffectParam4Harm(const TDSkillHarmVo& vo, TDBattleData& battle) {
    const FieldList* bonus = FindEffectParam(vo.effectParams, Param::HarmBonus);
    return bonus && battle.Ramdoms->ToIntRandom(bonus->Fix(1)) ? bonus->Fix(2) : Fix64::Zero;
}

Fix64 ParseType_109(const FieldList* distanceBonus, Fix64 sourceX, Fix64 targetX, Fix64 sizeX, XRandomUtil& random) {
    // The draw comes before the distance test, so it is made even for a target that proves too far
    // away.
    if (!distanceBonus || !random.ToIntRandom(distanceBonus->Fix(1))) return Fix64::Zero;
    // Only the horizontal gap counts, and sizeX must not be zero. With x at 100 and 260 and a
    // width of 80 the gap is 2 cells, which still earns the bonus of "109_0.3_0.5_2".
    const Fix64 cells = Fix64::Abs(Fix64::FastSub(sourceX, targetX) / sizeX);
    return cells <= distanceBonus->Fix(3) ? distanceBonus->Fix(2) : Fix64::Zero;
}

bool SpreadsHarm(const EffectParamTable* params) {
    return FindEffectParam(params, Param::Splash) || FindEffectParam(params, Param::Explosion);
}

void Spurting(const TDSkillHarmVo& vo, TDBattleData& battle) {
    const FieldList* fields = FindEffectParam(vo.effectParams, Param::Splash);
    if (!fields) return;
    // Fields 1 and 2 hold the columns and rows, so the shared fields start at 3; an explosion has
    // only its reach before them and starts at 2.
    const Spread splash{*fields, 3};
    if (!battle.Ramdoms->ToIntRandom(splash.Chance())) return;
    const UnitList& targets = AttackSelector::SpurtingSelector(vo.attackType, vo.gridX, vo.gridY, fields->Int(1),
                                                               fields->Int(2), LivingTarget(vo, battle), battle,
                                                               Require(vo.skillLo).posTypes, splash.Count());
    StartFire(vo, targets, splash);
}

void BoomEffect(const TDSkillHarmVo& vo, TDBattleData& battle) {
    const FieldList* fields = FindEffectParam(vo.effectParams, Param::Explosion);
    if (!fields) return;
    const Spread explosion{*fields, 2};
    if (!battle.Ramdoms->ToIntRandom(explosion.Chance())) return;
    const UnitList& targets = AttackSelector::BoomSelector(vo.attackType, vo.gridX, vo.gridY, fields->Int(1),
                                                           LivingTarget(vo, battle), battle, explosion.Count());
    StartFire(vo, targets, explosion);
}

const AttributeTable* ParseType_21(const FieldList* factors, const BaseAttribute* baseAttribute) {
    if (!factors || !baseAttribute) return nullptr;
    AttributeTable& table = BattleContext::Current().Scratch<SummonedAttributes>().table;
    // The scratch table is reused from call to call, so the previous unit's entries must go first.
    table.Clear();
    // Fields come in pairs of attribute and factor; a last attribute without a factor is ignored.
    for (int i = 1; i + 1 < factors->size(); i += 2) {
        const int type = factors->Int(i);
        // Health is scaled from the caster's maximum, so a wounded caster does not summon weaker
        // units: a maximum of 200 with a factor of 0.5 gives 100, stored under HP.
        const Fix64 value = baseAttribute->GetAttribute(type == AttributeType::HP ? AttributeType::MaxHp : type);
        table.TryAdd(type, value * factors->Fix(i + 1));
    }
    table.TryAdd(AttributeType::Defend, Fix64::Zero);
    return &table;
}

Fix64 ParseType_29(const FieldList* param) {
    return param ? param->Fix(1) : Fix64::Zero;
}

}  // namespace EffectParamParseUtils

}  // namespace zorva::battle
