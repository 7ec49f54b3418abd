#pragma once

#include "battle/units/base/BaseEntity.h"

namespace zorva::battle {

struct TDSkill;
struct TDSkillEffect;

/// Once started, runs along its row off the right edge and strikes each zombie it overlaps with that zombie's own hit
/// points. Its hit box stays where it was set up.
class GuardEntity : public BaseEntity {
public:
    void Init(int baseId, FixVector2 position, int team) override;
    void Move(Fix64 deltaTime) override;
    void Update(Fix64 deltaTime) override;
    void OnPoolReset() override;
    void ListFields(EntityFields& fields) const override;

    void Start();

private:
    void Check();
    void Strike(BaseEntity& zombie);

    bool m_isStart = false;
    const TDSkill* m_skillLo = nullptr;
    const TDSkillEffect* m_skillEffectLo = nullptr;
};

}  // namespace zorva::battle
