#pragma once

#include <string_view>
#include <vector>

#include "base/Errors.h"
#include "battle/units/base/BaseLivingObject.h"
#include "fixmath/Fix64.h"

namespace zorva::battle {

class BaseEntity;
class EffectParamTable;
class FieldList;
class SelectorInfo;
struct TDSkill;
class TDSkillDataVo;
struct TDSkillEffect;
class TDSkillEffectVo;
class TDSkillHarmVo;

/// The values of BaseSkill::currentState.
namespace CastState {
constexpr int Started = 0;
constexpr int FirstPointPassed = 1;
constexpr int HarmDone = 2;
constexpr int Ended = 3;
}  // namespace CastState

/// One skill of one unit: it chooses targets, prepares the hits, applies them on a timeline of three points
/// and keeps its own cool-down. Times are milliseconds. Pooled; owned by its unit. Kinds replace single steps.
class BaseSkill : public BaseLivingObject {
public:
    /// The skill whose row has this "skillid", set up for the unit; null when there is no such row.
    static BaseSkill* GetSkill(int id, BaseEntity* entity);
    /// A pooled skill of the row's kind, not yet initialised.
    static BaseSkill* Take(const TDSkill& row);

    virtual void Init(const TDSkill* skillLo, BaseEntity* caster);
    void OnPoolReset() override;
    void OnPoolDispose() override;

    /// Returns true when the cast did NOT start.
    virtual bool StartSkill(int targetGuid);
    /// Runs the selector. Returns true when the skill needs a target and has none.
    bool CheckSelectTarget();
    /// Refills `targetlist` from the fixed target or from the selector's last run.
    std::vector<int>& SelectTarget();
    /// Prepares the records of a cast; null when there is nothing to cast.
    virtual TDSkillDataVo* UseSkill(const TDSkillEffect* effectLo);
    /// The effect row to use against one target. Replacement by level also changes cool time and animation.
    virtual const TDSkillEffect* CalculateSkillEffect(int targetGrade, const TDSkillEffect* origEffectLo,
                                                      BaseEntity* targetEntity);
    virtual void DisposeSkillData();

    /// Starts the timeline.
    virtual void SetState(int targetGuid);
    void Update(Fix64 deltaTime) override;
    /// Called in every frame from the harm point until the state is HarmDone.
    virtual void StartDoHarm(Fix64 deltaTime);
    virtual void DoHarm(TDSkillEffectVo* skillEffectVo, bool addBuff);
    /// Applies every repetition at once, for skills that are cast as a unit appears or dies.
    void CreateSkillDoHarm();
    virtual void OnSkillEnd();
    virtual void Stop();
    void StopButNotResetCD();

    virtual void ResetOriginCoolTime(bool isInit, BaseEntity* targetEntity);
    virtual void CalCooTime();
    void EnterCD();
    /// The cool-down tick. Returns whether the skill is ready.
    virtual bool CheckCanRealseSkill(Fix64 deltaTime);
    virtual bool InRollbackStage();
    Fix64 CoolTime() const;

    /// Writes a trace point, unlike a look-up in `m_effectParams`.
    const FieldList* GetEffectParamByType(int type) const;
    virtual bool CheckPosArray(int posType);

    bool IsAttacking() const { return m_isStart && !m_isEnd; }
    bool IsStart() const { return m_isStart; }
    bool IsEnd() const { return m_isEnd; }
    /// The repetitions of the current cast.
    int FireCount() const { return m_useCount; }
    std::string_view SkillAniName() const { return m_skillAniName; }
    /// The name is kept as a view: give a table's text or a literal.
    void SetSkillAniName(std::string_view name) { m_skillAniName = name; }
    /// The effect's derived unit ids, or null without an effect row.
    const std::vector<int32_t>* Derivate() const;
    const EffectParamTable* EffectParams() const { return m_effectParams; }
    virtual std::string_view AnimationName() const { return m_skillAniName; }
    virtual std::string_view EffectUrl() const;
    std::string_view HitEffectUrl() const;

    /// These three throw for a skill that was not set up, or whose effect row is missing.
    BaseEntity& Caster() const { return Require(m_caster); }
    const TDSkill& SkillLo() const { return Require(m_tdSkill); }
    const TDSkillEffect& Effect() const { return Require(m_normalSkillEffect); }

    Fix64 CasterAttribute(int attributeType) const;
    /// The attack power of one hit, with and without a trace point. Both may draw the critical chance.
    Fix64 RollAttackPower(const TDSkillEffect* effectLo) const;
    Fix64 RollUntracedAttackPower(const TDSkillEffect* effectLo) const;
    /// Whether the skill casts without a target too.
    bool IsIdling() const;

    BaseEntity* m_caster = nullptr;
    const TDSkill* m_tdSkill = nullptr;
    const TDSkillEffect* m_normalSkillEffect = nullptr;
    const EffectParamTable* m_effectParams = nullptr;
    std::string_view m_skillAniName = "stand";  ///< Like TargetParam, a view of a table's text.

    // How targets are chosen, copied from the row.
    std::string_view TargetParam;
    int targetType = 0;
    int targetNum = 0;
    int xDis = 0;
    int yDis = 0;
    int checkSide = 0;
    int posTypeArr = 0;
    SelectorInfo* Selector = nullptr;

    // The current cast.
    int target = -1;  ///< A fixed target. It sticks across casts until that unit is gone.
    std::vector<int> targetlist;
    TDSkillDataVo* m_skillDataVo = nullptr;
    TDSkillEffectVo* effectVo = nullptr;  ///< For kinds that build their one effect record themselves.
    int m_useCount = 0;                   ///< Repetitions.
    int currentCount = 0;
    int currentDoHarmCount = 0;
    int currentState = CastState::Started;
    bool m_isStart = false;
    bool m_isEnd = false;
    Fix64 currentTime;
    Fix64 stateTime_1;  ///< First point.
    Fix64 stateTime_2;  ///< Harm point.
    Fix64 stateTime_3;  ///< End point.

    int castCount = 0;
    int castCountLimit = 0;  ///< 0 is no limit.

    Fix64 m_originCoolTime;
    Fix64 m_coolTime;
    Fix64 m_nexAttackTime;  ///< Keeps a frame's overshoot below zero, so that casts keep an even rhythm.
    bool IsCD = false;

protected:
    /// What each further repetition adds to a cast: one logic frame, rounded up.
    static constexpr int RepetitionMs = 67;

    struct RowSpan {
        int first;
        int last;
    };
    /// A row and those of its two neighbours that lie on the grid.
    static RowSpan RowsAround(int row);

    /// Sets `m_useCount` from the effect row and its use-count parameter.
    void RollUseCount();
    /// Replaces the cast records and starts the timeline unless the cast failed. Returns true when it failed.
    bool Cast();
    void BeginTimeline();
    void MarkStarted(int targetGuid);
    void MarkEnded();
    /// The row's start time, or zero for a cast of several uses.
    Fix64 FirstPoint() const;
    /// What the repetitions after the first add to the cast.
    Fix64 RepetitionTime() const;
    /// Harm at the row's start time, the end its end time later, whatever the use count.
    void StartPlainTimeline(int targetGuid);
    /// The same for one use. With several, the harm phase begins at once, and the cast lasts `spacedUses` start times
    /// plus the end time.
    void StartSpacedTimeline(int targetGuid, int spacedUses);
    /// Adds the frame to a spacing clock, and tells whether that has reached the row's start time.
    bool IsUseDue(Fix64& timeUp, Fix64 deltaTime) const;
    /// The effect's own time between uses: 200 when not given, but 0 for an effect without any parameter.
    Fix64 ConfiguredSpacing() const;
    /// Sets the cool time, and the time to the next cast back to the row's initial one.
    void RestartCoolDown(Fix64 coolTime);
    /// Puts the first point and the harm point at `harmPoint`.
    void SetTimeline(Fix64 harmPoint, Fix64 endPoint);
    /// Cools for the row's time, but never for less than the cast takes.
    void CoolAtLeastTheCast();
    /// One frame of the timeline. Returns true when the harm phase is due in it.
    bool AdvanceTimeline(Fix64 deltaTime);

    /// The records of all repetitions for `targetlist`; null when it is empty, unless the skill is idling.
    TDSkillDataVo* CreateRecords(const TDSkillEffect* effectLo);
    /// A record without attack power that names the caster as its target.
    TDSkillHarmVo* CreateHitOnCaster(const TDSkillEffect& effect) const;
    void ApplyRepetitions();
    void ShowActionEffect() const;
    /// Returns the data record with the effect records it lists, except the one given.
    void ReleaseDataRecord(const TDSkillEffectVo* alreadyReleased = nullptr);

private:
    const TDSkillEffect* ReplaceByGrade(const FieldList& rule, int targetGrade, const TDSkillEffect* origEffectLo,
                                        BaseEntity* targetEntity);
    void EndCast();
    void ReleaseRecords();
};

}  // namespace zorva::battle
