#pragma once

// The single attributes of an `AttributeComponent`.
#include "battle/units/base/BaseObject.h"
#include "fixmath/Fix64.h"

namespace zorva::battle {

class AttributeComponent;

/// One value of an `AttributeComponent`, which returns it to the pool. The result is computed when this attribute
/// changes, not when a companion that it reads does.
class Attribute : public BaseObject {
public:
    void OnPoolReset() override;

    void Init(const AttributeComponent& manager, Fix64 baseValue);
    void ChangeValue(Fix64 value);
    Fix64 Result() const { return m_Result; }

protected:
    virtual Fix64 Calculate() const = 0;
    Fix64 Companion(int type) const;
    /// The base value raised by the share in `shareType`.
    Fix64 Raised(int shareType) const;

    Fix64 m_baseValue;
    Fix64 m_changeValue;

private:
    const AttributeComponent* m_attributeMgr = nullptr;
    Fix64 m_Result;
};

class AttackAttribute : public Attribute {
    Fix64 Calculate() const override;
};

class AttackIntervalAttribute : public Attribute {
    Fix64 Calculate() const override;
};

class DefendAttribute : public Attribute {
    Fix64 Calculate() const override;
};

class HpAttribute : public Attribute {
    Fix64 Calculate() const override;
};

class MaxHpAttribute : public Attribute {
    Fix64 Calculate() const override;
};

class MoveSpeedAttribute : public Attribute {
    Fix64 Calculate() const override;
};

/// An attribute without a base value: its first value counts as a change.
class BasePctAttribute : public Attribute {
    Fix64 Calculate() const override;
};

class ShieldAttribute : public BasePctAttribute {
    Fix64 Calculate() const override;
};

class AttackIntervalPctAttribute : public BasePctAttribute {};
class AttackPctAttribute : public BasePctAttribute {};
class DefendPctAttribute : public BasePctAttribute {};
class HpPctAttribute : public BasePctAttribute {};
class MoveSpeedPctAttribute : public BasePctAttribute {};
class ShieldPctAttribute : public BasePctAttribute {};
class HarmAddPctAttribute : public BasePctAttribute {};
class HarmMinusPctAttribute : public BasePctAttribute {};

}  // namespace zorva::battle
