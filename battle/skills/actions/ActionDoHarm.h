#pragma once

#include "battle/skills/actions/ActionBase.h"

namespace zorva::battle {

class BaseEntity;
class BaseSkill;

/// "1[_immediately]": harms the targets with the skill's effect, at once or at the cast's harm point.
class ActionDoHarm final : public ActionBase {
public:
    /// Builds one hit, applies it and returns its record.
    static void EasyDamage(Fix64 attack, Fix64 harmPct, BaseSkill* skill, BaseEntity* target);
    /// The skill's attack-rate parameter; one without it or without a skill.
    static Fix64 CalcAtkRate(const BaseSkill* skill);

    void Init(const FieldList& param, SkillAction* skill) override;
    void Exe(std::vector<int>& listTarget, const std::vector<TDGrid*>& listGrid, SkillAction* skill) override;
    void OnPoolReset() override;

private:
    bool _isDamageImmediately = false;
};

}  // namespace zorva::battle
