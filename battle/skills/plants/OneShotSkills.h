#pragma once

#include <vector>

#include "battle/skills/casts/BaseSkill.h"

namespace zorva::battle {

/// What the skills of one-shot plants share: a cast that always starts, builds one effect record, applies it once
/// and ends at the row's end time, counted from the start.
class OneShotSkill : public BaseSkill {
protected:
    /// Replaces the records, lets UseSkill fill the new effect record and starts the timeline.
    void CastOnce(int targetGuid);
    void StartOneShotTimeline(int targetGuid);
    void ApplyOnce();
    /// Adds a hit without attack power: what it does comes from the effect's type and buffs.
    void AddHit(BaseEntity* unit, const std::vector<int>* buffList = nullptr);
};

/// The mushroom's burst: it wins the unit that set it off over to the caster's team, then harms it.
class AmanitaSkill final : public OneShotSkill {
public:
    void OnPoolReset() override;
    bool StartSkill(int targetGuid) override;
    void SetState(int targetGuid) override;
    void StartDoHarm(Fix64 deltaTime) override;
    void DoHarm(TDSkillEffectVo* skillEffectVo, bool addBuff) override;

private:
    void StartBoom(int targetGuid);
};

/// Hits the zombies in a stretch of its row; those in one position may get a special buff instead of the row's.
class MorningGlorySkill final : public OneShotSkill {
public:
    void Init(const TDSkill* skillLo, BaseEntity* caster) override;
    void OnPoolReset() override;
    bool StartSkill(int targetGuid) override;
    void SetState(int targetGuid) override;
    TDSkillDataVo* UseSkill(const TDSkillEffect* effectLo) override;
    void StartDoHarm(Fix64 deltaTime) override;

private:
    void SelectZombies();

    FixVector2 m_gridIndex;
    std::vector<BaseEntity*> m_selectedList;
    int m_checkPosValue = 0;
    Fix64 m_checkPoseRate;
    std::vector<int> m_checkList;  ///< The special buff.
};

/// Hits the zombies it selects, and first turns those of one sub type into ordinary zombies.
class FrostTrapSkill final : public OneShotSkill {
public:
    void Init(const TDSkill* skillLo, BaseEntity* caster) override;
    void OnPoolReset() override;
    bool StartSkill(int targetGuid) override;
    void SetState(int targetGuid) override;
    TDSkillDataVo* UseSkill(const TDSkillEffect* effectLo) override;
    void StartDoHarm(Fix64 deltaTime) override;

private:
    void CreateHarmVo(BaseEntity* unit);

    int m_checkType = 0;
};

}  // namespace zorva::battle
