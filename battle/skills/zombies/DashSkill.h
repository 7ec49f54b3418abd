#pragma once

#include "battle/skills/casts/BulletSkillEntity.h"

namespace zorva::battle {

/// A bullet skill that also starts its caster's dash.
class DashSkill final : public BulletSkillEntity {
public:
    void Init(const TDSkill* skillLo, BaseEntity* caster) override;
    void OnPoolDispose() override;
    TDSkillDataVo* UseSkill(const TDSkillEffect* effectLos) override;

private:
    SelectorInfo* _selector = nullptr;
};

}  // namespace zorva::battle
