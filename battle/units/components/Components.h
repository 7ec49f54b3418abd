#pragma once

// The components that hold the tuning values and the progress of special behaviours. The states read and advance them.
// Durations are milliseconds unless they say otherwise.
#include <optional>

#include "battle/skills/movement/SkillMovmentObj.h"
#include "battle/units/base/MoveEntity.h"
#include "battle/units/components/ComponentBase.h"
#include "fixmath/Fix64MagicNumber.h"

namespace zorva::battle {

/// Where a boss wanders and how long it rests. Text: "1_xMin_xMax_yMin_yMax_rest", each optional from the right.
class ComMoveStateData : public ComponentBase {
public:
    static constexpr eComType TypeKey = eComType::ComMoveStateData;
    static constexpr int Unset = -1;

    void OnPoolReset() override;
    void Parse(const FieldList& param) override;
    bool IsResting() const { return IdleToMoveDuration != Fix64::Zero && IdleTime <= IdleToMoveDuration; }

    Fix64 IdleTime;
    Fix64 IdleToMoveDuration;
    int xMin = Unset;
    int xMax = Unset;  ///< Exclusive.
    int yMin = Unset;
    int yMax = Unset;  ///< Exclusive.
};

/// Holds the honey that a unit has fetched, and drops it when the unit dies. Text: "2_<honey unit id>".
class ComHoneyStorage : public ComponentBase {
public:
    static constexpr eComType TypeKey = eComType::ComHoneyStorage;

    using ComponentBase::OnEvent;
    void OnPoolReset() override;
    void Parse(const FieldList& param) override;
    void OnEvent(BaseEntity& entity, int eventID) override;

    int Value = 0;

private:
    int _entityID = 0;
};

/// How far a dash and its jump back have come.
struct DashProgress {
    std::optional<SkillMovmentObj> m_data;  ///< The way out and the way back.
    Fix64 m_speed;
    bool m_dashing = false;
    Fix64 m_PreparDelayDur;
    /// Set by the first update that counts the preparation down; without one the dash never starts.
    bool m_bPrepartionComplete = false;
    bool m_bInDashing = false;
    Fix64 m_JumpDelayDur;
    Fix64 m_jumpStartTime;
    bool m_bJumpS1Finished = false;  ///< The take-off has been shown.
    bool m_bJumpS2Finished = false;  ///< The landing has been shown.
};

/// A dash to the left edge and the jump back. Text: "3_<speed>".
class ComDash : public ComponentBase, public DashProgress {
public:
    static constexpr eComType TypeKey = eComType::ComDash;
    static constexpr Fix64 m_PreparDelay = Fix64MagicNumber::ONE_THOUSAND;
    static constexpr Fix64 m_JumpDelay{300};
    static constexpr Fix64 m_jumpStartDur = Fix64MagicNumber::ONE_HUNDRED;
    static constexpr Fix64 m_jumpEndDur = Fix64MagicNumber::NUMBER_0P1;  ///< Seconds.
    static constexpr Fix64 m_jumpHight{3};

    using ComponentBase::OnEvent;
    void OnPoolReset() override;
    void Parse(const FieldList& param) override;
    void OnEvent(BaseEntity& entity, int eventID) override;
};

/// A parrot's timing and its current prey.
struct ParrotProgress {
    Fix64 ParrotStayToKillDuration{2000};
    Fix64 ParrotPickingDuration{2000};
    Fix64 ParrotPickingRestDuration{6000};
    Fix64 ParrotPickingTime;
    int TargetGUID = -1;
    FixVector2 TargetPos;
};

/// A parrot's prey and timing. Text: "4_hover_carry_rest".
class ComParrotPicking : public ComponentBase, public ParrotProgress {
public:
    static constexpr eComType TypeKey = eComType::ComParrotPicking;

    void OnPoolReset() override;
    void Parse(const FieldList& param) override;
};

/// How far a rider's charge and dash have come.
struct RiderProgress {
    Fix64 m_dashSpeed;
    Fix64 m_ReadyX;
    Fix64 m_chargeDur;  ///< What is left of the charge.
    Fix64 m_chargeTotalTime;
    bool m_bReadyFinished = false;
    bool m_bDashFinished = false;
};

/// A rider's one charge and dash. Text: "5_<charge in seconds>_<dash speed>".
class ComRiderCharge : public ComponentBase, public RiderProgress {
public:
    static constexpr eComType TypeKey = eComType::ComRiderCharge;

    using ComponentBase::OnEvent;
    void OnPoolReset() override;
    void Parse(const FieldList& param) override;
    void OnEvent(BaseEntity& entity, int eventID) override;
};

/// The column in which a boss appears, and how long it takes. Text: "6_column_duration", each optional from the right.
class ComData : public ComponentBase {
public:
    static constexpr eComType TypeKey = eComType::ComData;

    void OnPoolReset() override;
    void Parse(const FieldList& param) override;

    Fix64 AppearTime;
    Fix64 DurationAppear;
};

/// A monkey paces until its share of hit points is down to the limit. Text: "7" or "7_<limit>".
class ComBananaMonkeyData : public ComponentBase {
public:
    static constexpr eComType TypeKey = eComType::ComBananaMonkeyData;

    void OnPoolReset() override;
    void Parse(const FieldList& param) override;

    int Dir = 1;  ///< 1 is to the left, -1 to the right.
    Fix64 HpPctLimit;
};

/// The settings and the progress of a leap to a target and back.
struct LeapProgress {
    enum class eState { ToTarget, OnTarget, ToStart };

    int MoveType = battle::MoveType::Towards;
    Fix64 ParabolicHeight;
    Fix64 ParabolicSpeedRate = Fix64::One;
    Fix64 PreDuration;
    Fix64 TargetPosIdleDuration;
    bool IsBack = false;

    eState Current = eState::ToStart;
    bool IsStarted = false;
    FixVector2 StartPos;
    FixVector2 TargetPos;
    Fix64 Time;
    Fix64 TargetPosIdleTime;
    const std::vector<ActionBase*>* ListFireAction = nullptr;
};

/// A leap to a selected cell, the actions that run on landing, and the leap back.
/// Text: "8_moveType_height_stay_goBack_speedRate_windUp".
class ComMoveToTarget : public ComponentBase, public LeapProgress {
public:
    static constexpr eComType TypeKey = eComType::ComMoveToTarget;

    using ComponentBase::OnEvent;
    void OnPoolReset() override;
    void OnPoolDispose() override;
    void Parse(const FieldList& param) override;
    void OnEvent(BaseEntity& entity, int eventID, const ComEventParam& param) override;
    void ExeActionOnTarget(SelectorInfo* moveSelector);

    SelectorInfo* MoveSelector = nullptr;  ///< Only the last one goes back to its pool.

private:
    std::vector<int> _targetGUID;
};

/// Catches the unit's own returning boomerang. Text: "9_animation_<reach of the animation>_<reach of the catch>".
class ComAlienBossRecycleBullet : public ComponentBase {
public:
    static constexpr eComType TypeKey = eComType::ComAlienBossRecycleBullet;

    using ComponentBase::OnEvent;
    void OnPoolReset() override;
    void Parse(const FieldList& param) override;
    void OnEvent(BaseEntity& entity, int eventID, const ComEventParam& param) override;

private:
    std::string _animName;
    Fix64 _checkDistancePlayAnim;
    Fix64 _checkDistanceRemove;
};

}  // namespace zorva::battle
