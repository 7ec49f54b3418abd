#pragma once

#include "battle/skills/casts/BaseSkill.h"

namespace zorva::battle {

/// The ant's explosion. Its unit arms it with StartSkill and sets it off with StartBoom.
class FormicinaeSkill final : public BaseSkill {
public:
    void OnPoolReset() override;
    bool StartSkill(int targetGuid) override;
    void SetState(int targetGuid) override;
    /// Applies the effect record in every frame from the harm point on. The ant never calls it.
    void Update(Fix64 deltaTime) override;

    void StartBoom(BaseEntity* targetEntity);
    void SetFastCool();

    bool isBigSkillCreate = false;  ///< The ant was made by a skill, and is armed at once.
    bool isReadyFire = false;
};

/// Spreads ants of the caster's own kind over random plantable cells. It has no timeline.
class FormicinaeBigSkill final : public BaseSkill {
public:
    bool StartSkill(int targetGuid) override;
};

}  // namespace zorva::battle
