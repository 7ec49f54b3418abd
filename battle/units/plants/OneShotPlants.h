#pragma once

#include "battle/units/plants/BasePlant.h"

namespace zorva::battle {

/// A plant that fires its first normal skill once and then leaves. It has none of the plain plant's other steps, so
/// harm never kills it.
class OneShotPlant : public BasePlant {
public:
    void OnPoolReset() override;
    void ListFields(EntityFields& fields) const override;

protected:
    /// True, after asking for the idle animation, while the set-up wait lasts.
    bool KeepWaiting();
    /// Advances the skill if it is running, and says whether it was.
    bool AdvanceShot(Fix64 deltaTime);
    /// Shows the skill even when it does not start.
    void StartShot();

    BaseSkill* shot = nullptr;
    bool m_isRealseSkill = false;  ///< The skill has run; the plant leaves in the next frame.
};

/// Fires as soon as it can. It ignores removal requests.
class MorningGloryEntity : public OneShotPlant {
public:
    void Init(int baseId, FixVector2 position, int teamType) override;
    void InitAttribute() override;
    void Update(Fix64 deltaTime) override;
    void OnPoolReset() override;
};

/// The mushroom: fires at the first unit that hurts it.
class AmanitaEntity : public OneShotPlant {
public:
    void Init(int baseId, FixVector2 position, int teamType) override;
    void InitAttribute() override;
    void Update(Fix64 deltaTime) override;
    void Thorns(BaseEntity* attacker, Fix64 harm, TDSkillHarmVo* harmVo) override;
    void OnPoolReset() override;
    void ListFields(EntityFields& fields) const override;

private:
    bool m_isThorns = false;
};

/// Fires when a zombie stands on its cell. It never advances its wait clock, so one with a set-up wait never arms.
class FrostTrapEntity : public OneShotPlant {
public:
    void Init(int baseId, FixVector2 position, int teamType) override;
    void InitAttribute() override;
    void Update(Fix64 deltaTime) override;
    void OnPoolReset() override;

private:
    void UseNormalSkill(Fix64 deltaTime) override;
};

}  // namespace zorva::battle
