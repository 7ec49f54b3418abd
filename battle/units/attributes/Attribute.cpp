/*
 * Computes attribute values from a base, a running change and companion values read through the
 * owning component. Init and ChangeValue store what the subclass's Calculate gives, and Result
 * hands out that stored value. Init has to come first, because it supplies the component that
 * Companion reads.
 */
#include "battle/units/attributes/Attribute.h"

#include "battle/core/Trace.h"
#include "battle/units/attributes/AttributeComponent.h"
#include "battle/units/attributes/AttributeType.h"

namespace zorva::battle {

void Attribute::OnPoolReset() {
    m_baseValue = m_changeValue = m_Result = Fix64::Zero;
    m_attributeMgr = nullptr;
    BaseObject::OnPoolReset();
}

void Attribute::Init(const AttributeComponent& manager, Fix64 baseValue) {
    m_attributeMgr = &manager;
    m_baseValue = baseValue;
    m_changeValue = Fix64::Zero;
    // Calculate may read the companions and both values, so everything above must be set by now.
    m_Result = Calculate();
}

void Attribute::ChangeValue(Fix64 value) {
    m_changeValue += value;
    m_Result = Calculate();
}

Fix64 Attribute::Companion(int type) const {
    return Require(m_attributeMgr).GetAttributeValue(type);
}

// A base of 200 with a share of 0.25 gives 200 * 1.25 = 250. A companion that the component lacks
// reads as zero and leaves the base unchanged.
Fix64 Attribute::Raised(int shareType) const {
    return m_baseValue * (Fix64::One + Companion(shareType));
}

Fix64 BasePctAttribute::Calculate() const {
    Trace(TraceId::BasePctAttribute_Calculate);
    return m_changeValue;
}

Fix64 AttackAttribute::Calculate() const {
    Trace(TraceId::AttackAttribute_Calculate);
    return Raised(AttributeType::Attack_Pct) + m_changeValue;
}

Fix64 AttackIntervalAttribute::Calculate() const {
    Trace(TraceId::AttackIntervalAttribute_Calculate);
    // This companion is added, not multiplied: 2 + -0.5 gives 1.5.
    return m_baseValue + Companion(AttributeType::Attack_Interval_Pct) + m_changeValue;
}

Fix64 DefendAttribute::Calculate() const {
    Trace(TraceId::DefendAttribute_Calculate);
    return Raised(AttributeType::Defend_Pct) + m_changeValue;
}

Fix64 HpAttribute::Calculate() const {
    Trace(TraceId::HpAttribute_Calculate);
    const Fix64 maximum = Companion(AttributeType::MaxHp);
    // The cap covers the raised base only: a base and maximum of 100 with a share of 0.5 give 100,
    // and the change is added after that.
    return Fix64::Min(maximum, Raised(AttributeType::HP_Pct)) + m_changeValue;
}

Fix64 MaxHpAttribute::Calculate() const {
    Trace(TraceId::MaxHpAttribute_Calculate);
    return m_baseValue + m_changeValue;
}

Fix64 MoveSpeedAttribute::Calculate() const {
    Trace(TraceId::MoveSpeedAttribute_Calculate);
    return Raised(AttributeType::MoveSpeed_Pct) + m_changeValue;
}

Fix64 ShieldAttribute::Calculate() const {
    Trace(TraceId::ShieldAttribute_Calculate);
    const Fix64 maximum = Companion(AttributeType::MaxHp);
    return maximum * Companion(AttributeType::Shield_Pct) + m_changeValue;
}

}  // namespace zorva::battle
