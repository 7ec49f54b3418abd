#pragma once

#include <string_view>

#include "base/OrderedMap.h"
#include "base/Value.h"
#include "battle/units/attributes/Attribute.h"

namespace zorva::battle {

/// An attribute set made of one pooled `Attribute` per type. Units use `BaseAttribute` instead.
class AttributeComponent : public BaseObject {
public:
    void OnPoolReset() override;

    /// Fills the set from a "type_value|type_value" text or from a table of the five base types, keyed by their
    /// decimal text. False for an absent value.
    bool InitComponent(const Value& data);
    /// Creating hit points creates their maximum too. Throws for a type that is unknown or present.
    Attribute* CreateAttributeByValue(int type, Fix64 value);
    void ChangeAttribute(int type, Fix64 value);
    /// Ignores a text that is no number.
    void ChangeAttributeByString(int type, std::string_view text);
    Fix64 GetAttributeValue(int type) const;

private:
    void InitByString(std::string_view text);
    void InitByHashtable(const Table& hash);
    void CreateAttributeByHashtable(int type, const Table& hash);

    OrderedMap<int, Attribute*> m_attributes;
};

}  // namespace zorva::battle
