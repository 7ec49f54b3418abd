#pragma once

#include "battle/units/attributes/BaseAttribute.h"
#include "battle/units/plants/BasePlant.h"

namespace zorva::battle {

class FormicinaeSkill;

/// The ant: waits while its skill cools, comes out, and explodes on the first fitting zombie on its cell. An ant that a
/// skill has spawned is out from the start.
class FormicinaeEntity : public BasePlant {
public:
    void Init(int baseId, FixVector2 position, int teamType) override;
    void InitAttributeByHash(const AttributeTable* attributes);
    void Update(Fix64 deltaTime) override;
    void CoolSetWaitTime(Fix64 deltaTime) override;
    bool HitCondition() override;
    void Thorns(BaseEntity* attacker, Fix64 harm, TDSkillHarmVo* harmVo) override;
    void OnPoolReset() override;
    void ListFields(EntityFields& fields) const override;

    bool isBigSkillCreate = false;
    std::string normalAnimation;  ///< Shown while a spawned ant waits.

private:
    void UseNormalSkill(Fix64 deltaTime) override;
    bool DoPowSkill(Fix64 deltaTime) override;
    void ShowWaiting();
    bool IsOut() const;
    void ComeOut();
    void BurnFuse(Fix64 deltaTime);

    FormicinaeSkill* m_targetSkill = nullptr;
    bool m_isStartBoom = false;
    Fix64 m_delayTime;
    int targetGuid = -1;
};

}  // namespace zorva::battle
