#pragma once

#include <string_view>

#include "battle/skills/bullets/BaseBullet.h"

namespace zorva::battle {

class SelectorInfo;

/// Flies between two given points and may choose its hits with a selector text of its own.
class DirectionBullet final : public BaseBullet {
public:
    void InitBullet(TDSkillHarmVo* vo, FixVector2 otherOffset, Fix64 gridY, int baseID) override;
    void OnPoolReset() override;
    void ListFields(EntityFields& fields) const override;
    void OnPoolDispose() override;

    // Set before the bullet is initialised.
    FixVector2 FromPos;
    FixVector2 ToPos;
    std::string_view TargetParam;

protected:
    void InitPos(int parentGuid, FixVector2 otherOffset, Fix64 gridY) override;
    void InitMoveEntity() override;
    UnitList* SelectHitEntities() override;

private:
    SelectorInfo* _selector = nullptr;
};

}  // namespace zorva::battle
