/*
 * Builds a set of attributes from config data and answers value lookups on it. Text and table
 * input both end in CreateAttributeByValue, which obtains an object, initialises it with this
 * component and files it by type. The attributes call back into GetAttributeValue for their
 * companions while they compute, so the order of creation affects the stored results.
 */
#include "battle/units/attributes/AttributeComponent.h"

#include <utility>

#include "base/Text.h"
#include "battle/core/BattleContext.h"
#include "battle/core/FieldList.h"
#include "battle/core/TDPoolManager.h"
#include "battle/core/Trace.h"
#include "battle/units/attributes/AttributeType.h"

namespace zorva::battle {

namespace {

Attribute* NewAttribute(int type) {
    // A type found neither here nor in the two checks below ends in the KeyError; IsRefuseCharming
    // (20) is one such code.
    constexpr std::pair<int, PoolKey> m_types[] = {
        {AttributeType::Attack_Interval, PoolKey::Attr_Attack_Interval},
        {AttributeType::Attack, PoolKey::Attr_Attack},
        {AttributeType::Defend, PoolKey::Attr_Defend},
        {AttributeType::HP, PoolKey::Attr_HP},
        {AttributeType::MoveSpeed, PoolKey::Attr_MoveSpeed},
        {AttributeType::Shield, PoolKey::Attr_Shield},
        {AttributeType::Attack_Pct, PoolKey::Attr_Attack_Pct},
        {AttributeType::Defend_Pct, PoolKey::Attr_Defend_Pct},
        {AttributeType::HP_Pct, PoolKey::Attr_HP_Pct},
        {AttributeType::MoveSpeed_Pct, PoolKey::Attr_MoveSpeed_Pct},
        {AttributeType::Shield_Pct, PoolKey::Attr_Shield_Pct},
        {AttributeType::HarmAddPct, PoolKey::Attr_HarmAddPct},
        {AttributeType::HarmMinusPct, PoolKey::Attr_HarmMinusPct},
    };
    for (const auto& [pooledType, key] : m_types) {
        if (type == pooledType) return Take<Attribute>(key);
    }
    // These two have no pool.
    if (type == AttributeType::MaxHp) return New<MaxHpAttribute>();
    if (type == AttributeType::Attack_Interval_Pct) return New<AttackIntervalPctAttribute>();
    Throw<KeyError>("There is no attribute of type {}", type);
}

}  // namespace

void AttributeComponent::OnPoolReset() {
    Trace(TraceId::AttributeComponent_OnPoolReset);
    for (const auto& [type, attribute] : m_attributes) {
        // The attributes made with New have no pool to go back to, so only those with a pool key
        // are disposed.
        if (attribute->GetPoolKey() != PoolKey::Unknown) attribute->Dispose();
    }
    m_attributes.Clear();
    BaseObject::OnPoolReset();
}

bool AttributeComponent::InitComponent(const Value& data) {
    Trace(TraceId::AttributeComponent_InitComponent);
    if (data.IsText()) InitByString(data.AsText());
    if (data.IsTable()) InitByHashtable(*data.AsTable());
    return !data.IsAbsent();
}

void AttributeComponent::InitByString(std::string_view text) {
    Trace(TraceId::AttributeComponent_InitByString);
    if (text.empty()) return;
    // Order matters: "7_0.5|1_100" gives an attack of 150, while "1_100|7_0.5" leaves it at 100
    // until attack itself next changes.
    for (std::string_view item : SplitViews(text, "|")) {
        const FieldList fields(item, '_');
        CreateAttributeByValue(fields.Int(0), fields.Fix(1));
    }
}

void AttributeComponent::InitByHashtable(const Table& hash) {
    Trace(TraceId::AttributeComponent_InitByHashtable);
    for (int type : {AttributeType::Attack_Interval, AttributeType::Attack, AttributeType::Defend, AttributeType::HP,
                     AttributeType::MoveSpeed}) {
        CreateAttributeByHashtable(type, hash);
    }
}

void AttributeComponent::CreateAttributeByHashtable(int type, const Table& hash) {
    Trace(TraceId::AttributeComponent_CreateAttributeByHashtable, type);
    const Value value = hash.Get(std::to_string(type));
    // A missing key still creates the attribute, with zero, so the five types exist afterwards.
    CreateAttributeByValue(type, value.IsAbsent() ? Fix64::Zero : Fix64::Parse(value.ToString()));
}

Attribute* AttributeComponent::CreateAttributeByValue(int type, Fix64 value) {
    Trace(TraceId::AttributeComponent_CreateAttributeByValue, type, value);
    // The maximum comes first, because it caps the hit points.
    if (type == AttributeType::HP) CreateAttributeByValue(AttributeType::MaxHp, value);
    Attribute* attribute = NewAttribute(type);
    // Calculate ignores the base value in these classes, so a value given to Init would be lost.
    // It goes in as a change instead, and after Init, which resets the change to zero. Shield
    // counts here too, as its class derives from BasePctAttribute.
    const bool isShare = dynamic_cast<BasePctAttribute*>(attribute) != nullptr;
    attribute->Init(*this, isShare ? Fix64::Zero : value);
    if (isShare) attribute->ChangeValue(value);
    // HP has already added MaxHp by now, so a text that lists 3 must not list 14 as well.
    return m_attributes.Add(type, attribute);
}

void AttributeComponent::ChangeAttribute(int type, Fix64 value) {
    Trace(TraceId::AttributeComponent_ChangeAttribute, type, value);
    if (Attribute** attribute = m_attributes.Find(type)) {
        (*attribute)->ChangeValue(value);
    } else {
        // The first change to a missing type becomes its starting value; for HP that also sets the
        // maximum.
        CreateAttributeByValue(type, value);
    }
}

void AttributeComponent::ChangeAttributeByString(int type, std::string_view text) {
    Trace(TraceId::AttributeComponent_ChangeAttributeByString, type);
    if (Fix64 value; Fix64::TryParse(text, value)) ChangeAttribute(type, value);
}

Fix64 AttributeComponent::GetAttributeValue(int type) const {
    Trace(TraceId::AttributeComponent_GetAttributeValue, type);
    Attribute* const* attribute = m_attributes.Find(type);
    // Zero for a missing type makes a share neutral, since the base is then multiplied by one.
    return attribute ? (*attribute)->Result() : Fix64::Zero;
}

}  // namespace zorva::battle
