#pragma once

#include "battle/units/plants/BasePlant.h"

namespace zorva::battle {

class SelectorInfo;

/// The beetle: strikes the nearest unit within two and a half cells on either side, and turns to face it.
class UnicornHerculesEntity : public BasePlant {
public:
    void Init(int baseId, FixVector2 position, int teamType) override;
    void ChangeIdle() override;
    void OnPoolDispose() override;
    void OnPoolReset() override;
    void ListFields(EntityFields& fields) const override;

private:
    void UseNormalSkill(Fix64 deltaTime) override;
    void SelectedTarget();
    bool CheckCanAttack();
    void ChangeFilpX();
    void Face(bool left);
    Fix64 DistanceTo(const BaseEntity& unit) const;

    BaseSkill* m_targetSkill = nullptr;
    BaseEntity* m_target = nullptr;
    Fix64 gridSize;  ///< The reach, in world units.
    bool m_isFlip = false;
    SelectorInfo* _selector = nullptr;
};

/// A beetle; only its skill differs.
class HymenopusEntity : public UnicornHerculesEntity {};

}  // namespace zorva::battle
