#pragma once

// The plant kinds that change only a step or two of the plain plant.
#include "battle/units/attributes/BaseAttribute.h"
#include "battle/units/plants/BasePlant.h"

namespace zorva::battle {

class WeevilEntity : public BasePlant {};

/// Plays its power skill's animation once, however often the skill repeats.
class BeeEntity : public BasePlant {
    void OnPlayPowSkillAnim() override;
};

/// Plays its power skill's animation once, however often the skill repeats.
class SnailEntity : public BasePlant {
    void OnPlayPowSkillAnim() override;
};

/// Shows "cooling" while it has no skill that is ready.
class ScorpionEntity : public BasePlant {
    void UseNormalSkill(Fix64 deltaTime) override;
};

/// Tells the view which units its lightning links.
class LightningMothEntity : public BasePlant {
public:
    void ChangeSkiAnimation(BaseSkill* skill, int changeCount) override;
};

/// Holds its pose while its skill cools, and rolls back at the end.
class AntlionEntity : public BasePlant {
public:
    void ChangeAnimation(std::string_view animationName, int changeCount) override;
    void OnPoolReset() override;

private:
    void UseNormalSkill(Fix64 deltaTime) override;
    void ShowCooling(BaseSkill& skill) override;
};

/// Leaves when its life time is used up.
class LifeTimeEntity : public BasePlant {
public:
    void Init(int baseId, FixVector2 position, int teamType) override;
    void Update(Fix64 deltaTime) override;
    void OnPoolReset() override;
    void ListFields(EntityFields& fields) const override;

private:
    Fix64 m_lifeDuration;
};

/// May come back to life once; its death skill, a `TreehopperDieSkill`, draws the chance.
class TreehopperEntity : public BasePlant {
public:
    void Init(int baseId, FixVector2 position, int teamType) override;
    void OnPoolReset() override;

private:
    bool _onDead(Fix64 deltaTime) override;
    void StartDeathSkill();
    void Revive();
};

/// A summoned plant, which takes its attributes from its summoner. One that is set up with a caster stays inactive and
/// cannot be hit.
class SubPlantEntity : public BasePlant {
public:
    using BasePlant::Init;
    void Init(int baseId, BaseEntity* caster, FixVector2 showGrid, int teamType);
    void InitAttribute() override;
    void InitAttributeByHash(const AttributeTable* attributes);
    void Update(Fix64 deltaTime) override;
    bool HitCondition() override;
    void OnPoolReset() override;
    void ListFields(EntityFields& fields) const override;

private:
    FixVector2 m_showPos;
    bool m_callState = false;
    BaseEntity* m_caster = nullptr;  ///< The unit that summons it.
};

}  // namespace zorva::battle
