/*
 * Keeps a unit's base values apart from the changes added during battle and joins the two when an
 * effective value is asked for. Init and AppendAttrToDict fill the base side, ChangeAttribute the
 * other. Effective values are computed on each read, so a new share shows at once. Hit points
 * differ: damage and healing write Hp itself.
 */
#include "battle/units/attributes/BaseAttribute.h"

#include "battle/core/BattleContext.h"
#include "battle/core/FormulaRuleCal.h"
#include "battle/core/Trace.h"

namespace zorva::battle {

void BaseAttribute::OnPoolReset() {
    Trace(TraceId::BaseAttribute_OnPoolReset);
    _dictValue.Clear();
    m_changeValue.Clear();
    BaseLivingObject::OnPoolReset();
    Hp = TotalHp = MoveSpeed = Defend = Attack = Attack_Interval = DelayTime = Fix64::Zero;
    poisoningCount = 0;
}

void BaseAttribute::Init(const AttributeTable* attribue, bool setDefault) {
    Trace(TraceId::BaseAttribute_Init);
    if (!attribue) return;
    const auto read = [&](int type, Fix64& field, Fix64 fallback) {
        if (const Fix64* value = attribue->Find(type)) {
            field = *value;
        } else if (setDefault) {
            field = fallback;
        }
    };
    read(AttributeType::Attack_Interval, Attack_Interval, Fix64::One);
    read(AttributeType::Attack, Attack, Fix64::Zero);
    read(AttributeType::Defend, Defend, Fix64::Zero);
    // With defaults on, a unit whose table lacks HP starts at 1, since zero would count as dead in
    // isDie.
    read(AttributeType::HP, Hp, Fix64::One);
    read(AttributeType::MoveSpeed, MoveSpeed, Fix64::Zero);
    // This runs even if the table lacks HP, so TotalHp then takes the Hp that was kept or
    // defaulted.
    TotalHp = Hp;
}

void BaseAttribute::AppendAttrToDict(const AttributeTable& dictAttr) {
    Trace(TraceId::BaseAttribute_AppendAttrToDict);
    for (const auto& [type, value] : dictAttr) _dictValue.Set(type, value);
}

void BaseAttribute::InitMothBigSkillAttack(Fix64 value) {
    Trace(TraceId::BaseAttribute_InitMothBigSkillAttack, value);
    Attack = value;
}

const BaseAttribute* BaseAttribute::Snapshot() const {
    auto* copy = New<BaseAttribute>();
    copy->Hp = Hp;
    copy->TotalHp = TotalHp;
    copy->MoveSpeed = MoveSpeed;
    copy->Defend = Defend;
    copy->Attack = Attack;
    copy->Attack_Interval = Attack_Interval;
    copy->DelayTime = DelayTime;
    // GetAttribute reads both tables, so the copy needs them; a new member that it reads has to be
    // copied here by hand.
    copy->_dictValue = _dictValue;
    copy->m_changeValue = m_changeValue;
    return copy;
}

Fix64 BaseAttribute::GetAttributeValueByType(int type) const {
    switch (type) {
        case AttributeType::Attack: return Attack;
        case AttributeType::Defend: return Defend;
        case AttributeType::HP: return Hp;
        case AttributeType::Attack_Interval: return Attack_Interval;
        case AttributeType::MoveSpeed: return MoveSpeed;
        case AttributeType::MaxHp: return TotalHp;
        case AttributeType::DelayTime: return DelayTime;
    }
    const Fix64* value = _dictValue.Find(type);
    return value ? *value : Fix64::Zero;
}

// Only added changes count; a share stored as a base value by AppendAttrToDict does not enter
// here.
Fix64 BaseAttribute::Change(int type) const {
    const Fix64* change = m_changeValue.Find(type);
    return change ? *change : Fix64::Zero;
}

Fix64 BaseAttribute::WithShareChange(Fix64 value, int shareType) const {
    return value * (Fix64::One + Change(shareType));
}

Fix64 BaseAttribute::GetAttribute(int type) const {
    Fix64 value = GetAttributeValueByType(type);
    switch (type) {
        case AttributeType::Attack: value = WithShareChange(value, AttributeType::Attack_Pct); break;
        case AttributeType::Defend: value = WithShareChange(value, AttributeType::Defend_Pct); break;
        case AttributeType::MoveSpeed: value = WithShareChange(value, AttributeType::MoveSpeed_Pct); break;
        case AttributeType::Attack_Interval: value += Change(AttributeType::Attack_Interval_Pct); break;
        case AttributeType::Shield: value = TotalHp * Change(AttributeType::Shield_Pct); break;
    }
    // The flat change comes after the share, which does not raise it: attack 100, share 0.5 and
    // change 20 give 100 * 1.5 + 20 = 170.
    return value + Change(type);
}

Fix64 BaseAttribute::GetMaxHp() const {
    Trace(TraceId::BaseAttribute_GetMaxHp);
    return WithShareChange(TotalHp, AttributeType::HP_Pct);
}

Fix64 BaseAttribute::GetHp() const {
    Trace(TraceId::BaseAttribute_GetHp);
    return Fix64::Min(Hp, GetMaxHp());
}

Fix64 BaseAttribute::HpPct() const {
    // Keeps a zero TotalHp out of the division. Otherwise 50 of 200 gives 0.25, and an Hp that
    // HP_Pct has lifted above TotalHp gives more than one.
    if (TotalHp == Fix64::Zero || TotalHp == Hp) return Fix64::One;
    return isDie() ? Fix64::Zero : Hp / TotalHp;
}

void BaseAttribute::FullHp() {
    Trace(TraceId::BaseAttribute_FullHp);
    Hp = GetMaxHp();
}

void BaseAttribute::ChangeAttribute(Fix64 attriValue, int attriType) {
    Trace(TraceId::BaseAttribute_ChangeAttribute, attriValue, attriType);
    if (attriType == AttributeType::HP) {
        Hp = Fix64::FastAdd(Hp, attriValue);
        // Healing is capped, damage is not: with a maximum of 100, 90 + 30 ends at 100, while 10 -
        // 30 stays at -20.
        if (attriValue > Fix64::Zero) Hp = GetHp();
        return;
    }
    m_changeValue[attriType] += attriValue;
    if (attriType == AttributeType::MaxHp) {
        Hp = Fix64::FastAdd(Hp, attriValue);
        Hp = GetHp();
    } else if (attriType == AttributeType::HP_Pct) {
        // The share is already stored, so this is the new maximum. With TotalHp 100, Hp 50 and a
        // first share of 0.5, Hp becomes 50 + 150 * 0.5 = 125, under the cap of 150.
        const Fix64 maxHp = GetMaxHp();
        Hp = Fix64::Min(Fix64::FastAdd(Hp, maxHp * attriValue), maxHp);
    }
}

void BaseAttribute::ChangeAttribute(std::string_view attriValue, int attriType) {
    Trace(TraceId::BaseAttribute_ChangeAttributeByText, attriType);
    Fix64 change;
    if (!Fix64::TryParse(attriValue, change)) {
        // The formula gets the base value, not the effective one, so earlier changes held in
        // m_changeValue do not compound.
        const std::string arguments[] = {GetAttributeValueByType(attriType).ToString()};
        change = FormulaRuleCal::FormulaByStringToFix64(attriValue, arguments);
    }
    ChangeAttribute(change, attriType);
}

}  // namespace zorva::battle
