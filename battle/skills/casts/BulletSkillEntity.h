#pragma once

#include "battle/skills/casts/BaseSkill.h"

namespace zorva::battle {

class BaseBullet;
class TDSkillHarmVo;

/// A skill that fires bullets instead of harming: one harm record per repetition, and for each record one bullet
/// per derived unit id of its effect row.
class BulletSkillEntity : public BaseSkill {
public:
    void OnPoolReset() override;
    bool StartSkill(int targetGuid) override;
    TDSkillDataVo* UseSkill(const TDSkillEffect* effectLos) override;
    void SetState(int targetGuid) override;
    void StartDoHarm(Fix64 deltaTime) override;

    /// Fills the current data record with one harm record per repetition.
    virtual void CalculateFirCount();
    virtual void Fire(TDSkillHarmVo* vo);

    Fix64 timeUp;  ///< Time collected towards the next shot of a multi-shot cast.

protected:
    /// The harm phase: all records at once, or with several uses one whenever `timeUp` reaches the row's start
    /// time, which then drops by `spacing`. Returns true when it fired the last of several shots.
    bool FireShots(Fix64 deltaTime, Fix64 spacing);
    void FireAll();
    void FireBullet(int bulletId, TDSkillHarmVo* vo);
    /// A harm record with the standard arc height.
    TDSkillHarmVo* CreateShot(const TDSkillEffect* effectLo, BaseEntity* targetEntity, Fix64 attack);

    /// The record's caster, when the record names a bullet and the caster lives; otherwise logs and gives null.
    BaseEntity* LivingShooter(const TDSkillHarmVo* vo, std::string_view deadMessage) const;
    /// A pooled, uninitialised bullet of the record's first derived id; null when that id has no rows.
    BaseBullet* TakeBullet(const TDSkillHarmVo& vo) const;
    /// Initialises such a bullet with a copy of the record and adds it to the battle.
    void Launch(BaseBullet& bullet, const TDSkillHarmVo& vo, FixVector2 offset, Fix64 row) const;
};

}  // namespace zorva::battle
