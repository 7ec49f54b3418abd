#pragma once

#include <string_view>

#include "fixmath/Fix64.h"
#include "fixmath/FixVector2.h"

namespace zorva::battle {

class MoveEntity;

/// How a summoned zombie enters the field. Owned by the battle.
class ISummonModeStrategy {
public:
    virtual ~ISummonModeStrategy() = default;

    virtual void Start(MoveEntity* move, FixVector2 showPos, FixVector2 endPos) = 0;
    virtual bool IsSummoning() = 0;
    virtual void Move(Fix64 deltaTime) = 0;
    virtual std::string_view GetMoveAnimation() = 0;
    virtual FixVector2 GetWorldPos() = 0;
};

}  // namespace zorva::battle
