#pragma once

#include "battle/skills/casts/BaseSkill.h"

namespace zorva::battle {

/// The beetle's blow on a given target: stronger at close range by chance, and from the n-th cast on.
class UnicornHerculesSkillEntity : public BaseSkill {
public:
    void Init(const TDSkill* skillLo, BaseEntity* caster) override;
    void OnPoolReset() override;
    bool StartSkill(int targetGuid) override;
    void SetState(int targetGuid) override;
    TDSkillDataVo* UseSkill(const TDSkillEffect* effectLo) override;
    void StartDoHarm(Fix64 deltaTime) override;
    std::string_view AnimationName() const override;
    std::string_view EffectUrl() const override;

protected:
    virtual void AddUseSkillCount();
    /// Applies the charged bonus.
    virtual void DoHarmAttackPct(Fix64& attackNum);
    virtual bool CheckNeedGridData();

    /// The attack with the distance bonus against one unit, which may draw.
    Fix64 WithDistanceBonus(Fix64 attack, const BaseEntity& unit) const;

    int m_useSkillCount = 0;  ///< Casts started so far.

private:
    /// Every n-th cast looks charged, although all from the n-th on are.
    bool LooksCharged() const;

    int m_useConditionCount = 0;
    Fix64 m_useConditionValue;
};

/// The beetle's big skill: after a long wind-up it strikes everything its target type reaches.
class UnicornHerculesBigSkillEntity_P : public UnicornHerculesSkillEntity {
public:
    void Init(const TDSkill* skillLo, BaseEntity* caster) override;
    void OnPoolDispose() override;
    bool StartSkill(int targetGuid) override;
    void SetState(int targetGuid) override;
    TDSkillDataVo* UseSkill(const TDSkillEffect* effectLo) override;

protected:
    /// The harm point comes `windUp` milliseconds after the first point; `extra` lengthens the cast.
    void StartWoundUpTimeline(int targetGuid, Fix64 firstPoint, int windUp, Fix64 extra);

private:
    SelectorInfo* _selector = nullptr;
};

/// The same without the wind-up.
class UnicornHerculesBigSkillEntity_O final : public UnicornHerculesBigSkillEntity_P {
public:
    void SetState(int targetGuid) override;
};

}  // namespace zorva::battle
