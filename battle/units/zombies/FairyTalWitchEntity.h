#pragma once

#include "battle/units/zombies/ZombieEntity.h"

namespace zorva::battle {

/// A zombie that casts its first skill without a target, and whenever that is idle transforms a plant with its second.
class FairyTalWitchEntity : public ZombieEntity {
public:
    void Init(int baseId, FixVector2 position, int teamType) override;
    void UpdateSkillCoolTime(Fix64 deltaTime) override;
    void Move(Fix64 deltaTime) override;
    void DoNormalSkill(Fix64 deltaTime) override;
    void OnPoolDispose() override;
    void OnPoolReset() override;
    void ListFields(EntityFields& fields) const override;

private:
    void UseNormalSkill(Fix64 deltaTime);
    BaseEntity* SeletedChangeEntity();
    bool checkCanMove();
    bool IsUsingFirstSkill() const;

    BaseSkill* m_changeSheepSkill = nullptr;
    SelectorInfo* _selector1 = nullptr;
    std::vector<BaseEntity*> selectedList;
};

}  // namespace zorva::battle
