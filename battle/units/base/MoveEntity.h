#pragma once

#include <optional>
#include <string_view>

#include "battle/units/base/BaseLivingObject.h"

namespace zorva::battle {

class BaseEntity;

namespace MoveType {
inline constexpr int None = 0;
inline constexpr int Projile = 1;  ///< A ballistic arc.
inline constexpr int Towards = 2;  ///< A straight line at constant speed.
}  // namespace MoveType

/// One unit's movement from a start to an end point. It moves its own `WorldPostion`, which the unit copies.
class MoveEntity : public BaseLivingObject {
public:
    void OnPoolReset() override;

    /// Binds the movement to a unit and takes the unit's position. Starts nothing.
    void Init(int moveType, Fix64 moveSpeed, BaseEntity* baseEntity);
    void StartMove(FixVector2 startPos, FixVector2 endPos, Fix64 angle, Fix64 high, int moveType);
    void Move(Fix64 deltaTime) override;
    void Stop(bool ignorePlayAnim);

    Fix64 MoveSpeed() const { return v_MoveSpeed; }
    /// A running movement, arcs included, restarts as a straight one from where it is.
    void SetMoveSpeed(Fix64 value);
    /// Scales gravity; a rate that is not positive means one.
    void SetParabolicSpeedRate(Fix64 value);

    Fix64 MoveHigh() const { return m_moveHigh; }
    Fix64 MoveAngle() const { return m_moveAngle; }
    FixVector2 MoveDir() const { return m_moveDir; }

    bool m_isMoveX = false;
    bool m_isMoveY = false;
    Fix64 v_MoveSpeed;  ///< World units per second.
    int v_MoveType = MoveType::None;
    FixVector2 StartPos;
    FixVector2 EndPos;
    Fix64 m_moveTime;  ///< Seconds left.
    FixVector2 m_moveDir;
    bool IsStart = false;
    bool IsMoving = false;
    bool IsEnd = false;
    std::optional<std::string_view> TargetBoneName;  ///< For the view only; always a literal.
    int TargetGUID = -1;                             ///< For the view only.
    Fix64 ParabolicSpeedRate = Fix64::One;

private:
    void CalculateProjile(Fix64 high);
    void CalculateToward();

    BaseEntity* m_baseEntity = nullptr;
    TDTaskMgr* taskMgr = nullptr;
    Fix64 m_moveAngle;
    Fix64 m_moveHigh;
    FixVector2 m_moveTowardsValue;  ///< The straight step of one frame.
    FixVector2 m_volocity;
    Fix64 m_moveDirMinus;  ///< What gravity takes off the vertical velocity in one frame.
};

}  // namespace zorva::battle
