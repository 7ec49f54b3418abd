/*
 * Turns the condition text of a buff row into objects that act on that buff or its target.
 * `ParseCondition` picks a class by an item's first field, and `Parse` reads the other fields
 * once, before the object joins the buff's list. From then on the objects act only through `Exe`
 * and `OnAttack`. A link adds another buff, whose conditions may link again, so a depth count kept
 * in the battle context bounds the chain.
 */
#include "battle/units/buffs/BuffConditions.h"

#include "battle/core/BattleContext.h"
#include "battle/core/FieldList.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/TDDataManager.h"
#include "battle/core/Trace.h"
#include "battle/core/XRandomUtil.h"
#include "battle/skills/conditions/BaseCondition.h"
#include "battle/units/attributes/BaseAttribute.h"
#include "battle/units/base/BaseEntity.h"
#include "battle/units/buffs/BaseBuff.h"
#include "battle/units/injury/BaseInjuredState.h"

namespace zorva::battle {

namespace {

/// Counts the links that are firing inside each other, so that rows which link in a circle fail instead of
/// overflowing the stack.
class LinkNesting {
public:
    // `depth` refers to one counter in the battle context, so nested guards see the same number.
    // The test comes before the increment because a constructor that throws gets no destructor
    // call. With 64 links open, the next one throws.
    LinkNesting() : depth(BattleContext::Current().Scratch<Depth>().value) {
        if (depth >= deepest) Throw<StateError>("Buffs link to each other without end");
        ++depth;
    }
    ~LinkNesting() { --depth; }

private:
    struct Depth {
        int value = 0;
    };
    static constexpr int deepest = 64;

    int& depth;
};

/// Turns every so many poison ticks into a second buff. Text: "1_<unused>_<ticks>_<buff id>".
class BuffLinkCondition : public BaseBuffCondition {
public:
    void Parse(BaseBuff& baseBuff, const FieldList& fields) override;
    void Exe() override;

private:
    BaseEntity* m_target = nullptr;
    int m_targetBuffType = 0;
    int m_count = 0;
    int m_linkId = 0;
};

/// Gives each pass a chance of another share. Text: "4_<chance>_<share>".
class BuffAddPctConditon : public BaseBuffCondition {
public:
    void Parse(BaseBuff& baseBuff, const FieldList& fields) override;
    void Exe() override;

private:
    BaseBuff* m_baseBuff = nullptr;
    Fix64 m_originPct;
    Fix64 m_rate;
    Fix64 m_addPct;
};

/// A hit by one kind of unit knocks the target out of its healthy stage. Text: "6_<attacker's sub-type>".
class BuffSubTypeAttack : public BaseBuffCondition {
public:
    void Parse(BaseBuff& baseBuff, const FieldList& fields) override;
    void OnAttack(const TDHero* casterHeroLo) override;

private:
    void InitLimitHp();
    void UpdateHp();

    BaseEntity* m_entity = nullptr;
    int m_targetSubType = 0;
    Fix64 m_limitHp;
};

void BuffLinkCondition::Parse(BaseBuff& baseBuff, const FieldList& fields) {
    Trace(TraceId::BuffLinkCondition_Parse);
    m_targetBuffType = fields.Int(1);
    m_count = fields.Int(2);
    m_linkId = fields.Int(3);
    m_target = baseBuff.m_target;
}

// The count belongs to the target, so the links on one unit share it and the one that fires resets
// it for the others. With `m_count` 3, counts 0 to 2 return and 3 fires. The reset comes before
// the new buff, whose own link could otherwise still see the old count.
void BuffLinkCondition::Exe() {
    Trace(TraceId::BuffLinkCondition_Exe);
    int& poisoningCount = Require(m_target).Attributes().poisoningCount;
    if (poisoningCount < m_count) return;
    poisoningCount = 0;
    const LinkNesting nesting;
    m_target->TryAddOwnBuff(Tables().getBaseDataLONoLog<TDBuff>(m_linkId));
}

void BuffAddPctConditon::Parse(BaseBuff& baseBuff, const FieldList& fields) {
    Trace(TraceId::BuffAddPctConditon_Parse);
    m_baseBuff = &baseBuff;
    // Read from the row, not from the buff's current share, which `Exe` overwrites.
    m_originPct = Fix64::Parse(Require(baseBuff.BuffLo()).effectValuePctExpr);
    m_rate = fields.Fix(1);
    m_addPct = fields.Fix(2);
}

// A rate of 0.25 gives 25 percent: a draw of 25 picks `m_addPct`, a draw of 26 `m_originPct`. Both
// outcomes write the share, so a won pass does not carry over into the next. The draw comes from
// the battle's shared generator even at rate 0; skipping it would shift later draws.
void BuffAddPctConditon::Exe() {
    Trace(TraceId::BuffAddPctConditon_Exe);
    const int percent = static_cast<int>(100 * m_rate);
    const int draw = m_baseBuff->Battle().Ramdoms->Next(1, 100);
    m_baseBuff->ChangeEffectValuePctExpr(percent < draw ? m_originPct : m_addPct);
}

void BuffSubTypeAttack::Parse(BaseBuff& baseBuff, const FieldList& fields) {
    Trace(TraceId::BuffSubTypeAttack_Parse);
    m_targetSubType = fields.Int(1);
    m_entity = &Require(baseBuff.m_target);
    InitLimitHp();
}

// The limit is fixed when the buff is set up; a later change of the maximum does not move it.
void BuffSubTypeAttack::InitLimitHp() {
    Trace(TraceId::BuffSubTypeAttack_InitLimitHp);
    const Fix64 healthyShare = m_entity->InjuredState().GetFirstRatio();
    m_limitHp = m_entity->Attributes().GetMaxHp() * healthyShare;
}

void BuffSubTypeAttack::OnAttack(const TDHero* casterHeroLo) {
    Trace(TraceId::BuffSubTypeAttack_OnAttack);
    const auto* attacker = Tables().getBaseDataLONoLog<TDHeroAttribute>(Require(casterHeroLo).tdHeroAttributeId);
    if (attacker && attacker->subType == m_targetSubType) UpdateHp();
}

// Takes the target to one point below the limit. With 1000 maximum and a first ratio of 0.7 the
// limit is 700: at 850 the change is -151, which leads to 699, and at exactly 700 it is -1. Below
// 700 nothing happens.
void BuffSubTypeAttack::UpdateHp() {
    Trace(TraceId::BuffSubTypeAttack_UpdateHp);
    const Fix64 hp = m_entity->Attributes().Hp;
    if (hp >= m_limitHp) m_entity->UpdateHp(-(hp - m_limitHp + Fix64::One), false);
}

BaseBuffCondition* NewCondition(int type) {
    switch (type) {
        case BuffConditionType::Link: return New<BuffLinkCondition>();
        case BuffConditionType::AddPct: return New<BuffAddPctConditon>();
        case BuffConditionType::SubTypeAttack: return New<BuffSubTypeAttack>();
        default: return nullptr;
    }
}

}  // namespace

void BaseBuffCondition::Parse(BaseBuff&, const FieldList&) {
    Trace(TraceId::BaseBuffCondition_Parse);
}

void BaseBuffCondition::Exe() {
    Trace(TraceId::BaseBuffCondition_Exe);
}

void BaseBuffCondition::OnAttack(const TDHero*) {
    Trace(TraceId::BaseBuffCondition_OnAttack);
}

void BuffConditionFactory::ParseCondition(std::string_view str, BaseBuff& baseBuff,
                                          std::vector<BaseBuffCondition*>& list) {
    Trace(TraceId::BuffConditionFactory_ParseCondition);
    if (str.empty()) return;
    // `items` is still in use while its texts are split through the same cache, so the cache must
    // keep earlier results in place when it takes in new ones.
    const FieldList& items = TDBattleData::ParseWithCache(str, '|');
    for (int i = 0; i < items.size(); ++i) {
        const FieldList& fields = TDBattleData::ParseWithCache(items.Text(i), '_');
        if (BaseBuffCondition* condition = NewCondition(fields.Int(0))) {
            condition->Parse(baseBuff, fields);
            list.push_back(condition);
        }
    }
}

}  // namespace zorva::battle
