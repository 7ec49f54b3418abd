#pragma once

#include <variant>

#include "fixmath/Fix64.h"

namespace zorva::battle {

class BaseBuff;
class ZombieEntity;

namespace FlyStateType {
inline constexpr int DEFAULT = 0;
inline constexpr int BEAT_BACK = 1;
inline constexpr int PULL = 2;
inline constexpr int PUSH = 3;
inline constexpr int BEAT_FLY = 4;
inline constexpr int SANDSTORM = 5;
inline constexpr int BABOON_FLY = 6;
}  // namespace FlyStateType

/// What a displacement starts from: a distance, column or speed, or the buff that caused it.
using FlyParam = std::variant<Fix64, BaseBuff*>;

/// A zombie's movement against its will; the base class stands for none. Owned by the battle's arena, because ending a
/// displacement can start the next one while the old state is still running.
class BaseFlyState {
public:
    virtual ~BaseFlyState() = default;

    virtual void Init(ZombieEntity* entity, int buffId);
    virtual void DoFly(FlyParam param);
    void SetFlyState();
    /// Called when the movement has ended. The base removes the causing buff.
    virtual void FinishFly();

    bool LockAniInIdle = true;  ///< The zombie shows its idle animation meanwhile.
    bool IsFlying = false;
    int flyStateType = FlyStateType::DEFAULT;

protected:
    ZombieEntity* m_entity = nullptr;
    int m_buffId = 0;
};

}  // namespace zorva::battle
