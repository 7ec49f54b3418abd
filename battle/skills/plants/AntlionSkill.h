#pragma once

#include "battle/skills/casts/BaseSkill.h"

namespace zorva::battle {

/// After a target that fails its level test, it cools for as long as that target's hit points warrant.
class AntlionSkill final : public BaseSkill {
public:
    void ResetOriginCoolTime(bool isInit, BaseEntity* targetEntity) override;

    Fix64 TargetHp;  ///< The hit points of the last prey that the cool time was worked out from.

private:
    Fix64 DigestionTime(const BaseEntity& prey);
};

}  // namespace zorva::battle
