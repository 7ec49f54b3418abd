#pragma once

#include <string_view>

#include "battle/core/AttributeTable.h"
#include "battle/units/attributes/AttributeType.h"
#include "battle/units/base/BaseLivingObject.h"

namespace zorva::battle {

/// One unit's base values and the changes that buffs and skills have added on top.
///
/// It has three maxima that need not agree: `GetMaxHp` caps healing and counts only the share changes,
/// `GetAttribute(MaxHp)` counts only the flat ones, and `HpPct` divides by the bare `TotalHp`.
class BaseAttribute : public BaseLivingObject {
public:
    void OnPoolReset() override;

    /// Takes the base values from the table; those it lacks are kept, or defaulted. Nothing for a null table.
    void Init(const AttributeTable* attribue, bool setDefault);
    /// Adds base values for the types that have no field of their own.
    void AppendAttrToDict(const AttributeTable& dictAttr);
    void InitMothBigSkillAttack(Fix64 value);

    /// A copy of the values that is not pooled and lives until the battle ends.
    const BaseAttribute* Snapshot() const;

    /// The base value.
    Fix64 GetAttributeValueByType(int type) const;
    /// The effective value.
    Fix64 GetAttribute(int type) const;
    Fix64 Shield() const { return GetAttribute(AttributeType::Shield); }
    Fix64 GetMaxHp() const;  ///< Traced.
    Fix64 GetHp() const;     ///< Traced.
    Fix64 HpPct() const;
    bool isDie() const { return Hp <= Fix64::Zero; }

    void FullHp();
    void ChangeAttribute(Fix64 attriValue, int attriType);
    /// The text is a number, or a formula of the type's base value.
    void ChangeAttribute(std::string_view attriValue, int attriType);

    Fix64 Hp;  ///< May fall below zero.
    Fix64 TotalHp;
    Fix64 MoveSpeed;
    Fix64 Defend;
    Fix64 Attack;
    Fix64 Attack_Interval;
    Fix64 DelayTime;
    int poisoningCount = 0;  ///< Poison ticks since a link condition last fired.

private:
    Fix64 Change(int type) const;
    Fix64 WithShareChange(Fix64 value, int shareType) const;

    AttributeTable _dictValue;
    AttributeTable m_changeValue;
};

}  // namespace zorva::battle
