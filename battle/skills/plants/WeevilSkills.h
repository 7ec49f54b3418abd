#pragma once

#include "battle/skills/casts/BulletSkillEntity.h"

namespace zorva::battle {

/// Lobs all its shots at one zombie, passing over those in their last injury stage and preferring any to an obstacle.
class WeevilSkillEntity final : public BulletSkillEntity {
public:
    TDSkillDataVo* UseSkill(const TDSkillEffect* effectLos) override;
    void SetState(int targetGuid) override;

private:
    BaseEntity* ChooseTarget() const;
};

/// Lobs one shot at each of the oldest zombies on the field. Its cool-down runs from the end of the cast.
class WeevilBigSkillEntity_B final : public BulletSkillEntity {
public:
    TDSkillDataVo* UseSkill(const TDSkillEffect* effectLos) override;
    void Update(Fix64 deltaTime) override;

private:
    void AimAtZombies(const TDSkillEffect* effectLos, Fix64 attack);
};

}  // namespace zorva::battle
