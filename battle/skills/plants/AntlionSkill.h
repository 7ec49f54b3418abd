#pragma once

#include "battle/skills/casts/BaseSkill.h"

namespace zorva::battle {

/// After a target that fails its level test, it cools for as long as that target's hit points warrant.
class AntlionSkill final : public BaseSkill {
public:
    void ResetOriginCoolTime(bool isInit, BaseEntity* targetEntity) override;

private:
    Fix64 DigestionTime(const BaseEntity& prey) const;
};

}  // namespace zorva::battle
