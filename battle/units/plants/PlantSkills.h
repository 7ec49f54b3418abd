#pragma once

// The skills that belong to a single plant kind.
#include "battle/skills/plants/BeetleSkills.h"
#include "battle/skills/plants/VolleySkills.h"

namespace zorva::battle {

/// The hornet's power skill: a volley whose shots sweep down and up again between two angles, in degrees.
class HornetsBigSkillEntity_O : public SnailBigSkillBaseEntity {
public:
    void Init(const TDSkill* skillLo, BaseEntity* caster) override;
    void OnPoolReset() override;
    bool StartSkill(int targetGuid) override;
    void Fire(TDSkillHarmVo* vo) override;

private:
    struct Sweep {
        Fix64 NextAngle();

        Fix64 maxAngle{75};
        Fix64 minAngle{-75};
        Fix64 perAngle{15};
        int idx = 0;
        bool reverse = false;
    };

    Sweep sweep;
};

/// A volley without a target, one shot per start time of its row. It has no pool key, so no skill row can name it.
class LeafcutterAntBigSkillEntity_B : public BulletSkillEntity {
public:
    TDSkillDataVo* UseSkill(const TDSkillEffect* effectLo) override;
    void StartDoHarm(Fix64 deltaTime) override;
};

/// The beetle's blow without its charged bonus.
class HymenopusSkillEntity : public UnicornHerculesSkillEntity {
public:
    void Init(const TDSkill* skillLo, BaseEntity* caster) override;

private:
    void AddUseSkillCount() override;
    void DoHarmAttackPct(Fix64& attackNum) override;
};

}  // namespace zorva::battle
