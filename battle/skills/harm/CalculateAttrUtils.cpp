/*
 * Computes attack power and damage for hits. CalAttrAttack multiplies the attack by the critical
 * bonus, the pattern bonus and the harm share in turn, while CalculateHarm later sets a finished
 * record's attack against its defence. Numbers kept as text go through the battle's parse cache. A
 * faulty bonus column is logged and adds nothing, so the hit still goes ahead.
 */
#include "battle/skills/harm/CalculateAttrUtils.h"

#include "battle/core/ConfigRecords.h"
#include "battle/core/FieldList.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/TDBattleInitReport.h"
#include "battle/core/TDBattleLog.h"
#include "battle/core/XRandomUtil.h"
#include "battle/skills/records/TDSkillHarmVo.h"
#include "battle/units/attributes/BaseAttribute.h"
#include "battle/units/base/BaseEntity.h"

namespace zorva::battle {

namespace CalculateAttrUtils {
namespace {

Fix64 WithCriticalHit(Fix64 attack, const TDSkillEffect& effect, XRandomUtil& random) {
    // A critRate that is empty or not a number counts as a chance of zero.
    if (!random.ToIntRandom(CachedNumber(effect.critRate).value_or(Fix64::Zero))) return attack;
    // The value is added to one: 0.5 turns an attack of 100 into 150.
    if (const auto bonus = CachedNumber(effect.critValue)) return attack * (1 + *bonus);
    TDBattleLog::Log("TDSkillEffect id = {} 配置暴击系数错误 ", effect.id);
    return attack;
}

/// `values` is "off_on": the bonus while the level pattern's column is not 1, and while it is.
Fix64 PatternBonus(const TDSkillEffect& effect, const std::string& column, const std::string& values,
                   const TDBattleData& battle) {
    if (column.empty() || values.empty()) {
        TDBattleLog::Log(
            "TDSkillEffect id = {} 配置模式加成 模式配置了 effectlo.patternType = {} 与 effectlo.patternAddValue = {}",
            effect.id, effect.patternType, effect.patternAddValue);
        return Fix64::Zero;
    }
    const std::optional<std::string> setting = Require(battle.initReport->m_tdPattern).Item(column);
    const bool isOn = Require(setting) == "1";
    // Column on picks the second number: "0.1_0.3" gives 0.3 when the setting is "1" and 0.1
    // otherwise.
    const auto bonus = TDBattleData::ParseWithCache(values, ConstValue::SplitterUnderscore).TryFix(isOn ? 1 : 0);
    if (!bonus) TDBattleLog::Log("TDSkillEffect id = {} 配置模式加成系数错误 ", effect.id);
    return bonus.value_or(Fix64::Zero);
}

Fix64 WithPatternBonus(Fix64 attack, const TDSkillEffect& effect, const TDBattleData& battle) {
    if (effect.patternType.empty()) return attack;
    if (effect.patternAddValue.empty()) {
        TDBattleLog::Log("TDSkillEffect id = {} 配置模式加成 模式配置了 effectlo.patternType = {} 但是没有配置加成系数",
                         effect.id, effect.patternType);
        return attack;
    }
    const FieldList& columns = TDBattleData::ParseWithCache(effect.patternType, ConstValue::SplitterPipe);
    const FieldList& values = TDBattleData::ParseWithCache(effect.patternAddValue, ConstValue::SplitterPipe);
    Fix64 sum;
    // Columns and values are matched by position, and their bonuses are summed before they
    // multiply. Bonuses of 0.2 and 0.1 turn 100 into 130, not 132.
    for (int i = 0; i < columns.size(); ++i) sum += PatternBonus(effect, columns.Text(i), values.Text(i), battle);
    return attack * (1 + sum);
}

}  // namespace

std::optional<Fix64> CachedNumber(std::string_view column) {
    constexpr char noSplitter = '\0';
    // With no splitter the whole column becomes field 0.
    return column.empty() ? std::nullopt : TDBattleData::ParseWithCache(column, noSplitter).TryFix(0);
}

Fix64 CalAttrAttack(Fix64 attack, Fix64 harmPct, const TDSkillEffect* effectlo, TDBattleData* battle) {
    const TDSkillEffect& effect = Require(effectlo);
    attack = WithCriticalHit(attack, effect, *Require(battle).Ramdoms);
    return WithPatternBonus(attack, effect, *battle) * (1 + harmPct);
}

Fix64 CalculateHarm(const TDSkillHarmVo& vo) {
    // An attack of 100 with a harmPct of 0.2 and a defence of 30 gives 90. Without attack power
    // the result is zero, so the defence cannot push it below.
    return vo.caseterAttack > 0 ? vo.caseterAttack * (1 + vo.harmPct) - vo.defence : Fix64::Zero;
}

std::optional<Defence> CalAttrDefence(BaseEntity* target) {
    if (!IsAlive(target)) return std::nullopt;
    // A living target without attributes is logged and treated like a missing one.
    if (!target->Attribute) {
        TDBattleLog::Log(">>>>>>>>>>>>>>>>>> target {}  >>  target {}", target->EnitityType, target->m_baseId);
        return std::nullopt;
    }
    return Defence{target->Attribute->GetAttribute(AttributeType::Defend),
                   target->Attribute->GetAttribute(AttributeType::HarmMinusPct)};
}

}  // namespace CalculateAttrUtils

}  // namespace zorva::battle
