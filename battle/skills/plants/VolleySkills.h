#pragma once

#include "battle/skills/casts/BulletSkillEntity.h"

namespace zorva::battle {

/// A volley: the first shot after the row's start time, the others at the effect's own interval.
class SnailBigSkillBaseEntity : public BulletSkillEntity {
public:
    void Init(const TDSkill* skillLo, BaseEntity* caster) override;
    void OnPoolReset() override;
    bool StartSkill(int targetGuid) override;
    void StartDoHarm(Fix64 deltaTime) override;

private:
    Fix64 _intervalMulti;
};

/// The plain volley under a name of its own.
class MantisSkillEntity final : public SnailBigSkillBaseEntity {};

/// A volley whose bullets are scattered a little in height.
class SnailBigSkillEntity_P : public SnailBigSkillBaseEntity {
public:
    void Fire(TDSkillHarmVo* vo) override;

protected:
    /// Up to `hundredths` either way; two draws.
    Fix64 DrawScatter(int hundredths) const;
};

/// A scattered volley along the caster's row and both neighbouring rows.
class SnailBigSkillEntity_O final : public SnailBigSkillEntity_P {
public:
    void Fire(TDSkillHarmVo* vo) override;
};

/// The snail's normal shot, which switches to another bullet when a cast has several uses.
class SnailNormalSkillEntity final : public BulletSkillEntity {
public:
    void Fire(TDSkillHarmVo* vo) override;
};

}  // namespace zorva::battle
