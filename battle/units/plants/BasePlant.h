#pragma once

#include "battle/units/base/BaseEntity.h"
#include "battle/units/injury/InjuredStates.h"

namespace zorva::battle {

/// A plant. In each frame the first of these that acts ends it: the set-up wait, the death step, the power skill, the
/// condition skills, the normal skills.
class BasePlant : public BaseEntity {
public:
    void Init(int baseId, FixVector2 position, int teamType) override;
    void UpdateSkillCoolTime(Fix64 deltaTime) override;
    void Update(Fix64 deltaTime) override;
    void OnPoolReset() override;
    void ListFields(EntityFields& fields) const override;

    bool IsUsingPowSkill() const override;
    BaseSkill* PowerSkill() const { return m_powSkill; }

protected:
    /// True when the plant is dead, and the frame therefore over.
    virtual bool _onDead(Fix64 deltaTime);
    /// True when the power skill takes the frame.
    virtual bool DoPowSkill(Fix64 deltaTime);
    virtual void OnPlayPowSkillAnim();
    virtual void UseNormalSkill(Fix64 deltaTime);
    void CastCreateSkill();

    /// Advances each running normal skill and starts each ready one.
    void StepNormalSkills(Fix64 deltaTime);
    virtual void ShowCooling(BaseSkill& skill);
    /// One frame of a dead plant's death skill; marks the plant for removal when there is none or it has ended.
    DeathSkillStep UpdateDeath(Fix64 deltaTime);
    /// The last zombie to enter the plant's cell that `skill` can strike, or null.
    BaseEntity* FindZombieOnCell(BaseSkill& skill);

    /// The first normal skill, which must be a `T`; null without one.
    template <class T>
    T* FirstSkill() const {
        return m_normalSkills.empty() ? nullptr : CheckedCast<T>(m_normalSkills.front());
    }

    BaseSkill* m_powSkill = nullptr;

private:
    void InitPowerSkill();
    void TryStartNormalSkill(BaseSkill& skill);

    PlantInjuredState injuryStages;
};

}  // namespace zorva::battle
