#pragma once

#include <optional>
#include <string_view>

namespace zorva::battle {

/// The states of the monster state machines. A state tries its transitions in this order of their targets.
enum class eState {
    None,
    Appear,
    Dead,
    CrossDeadline,
    Idle,
    Dash,
    Jump,
    KingKongMove,
    NormalSkill,
    ConditionSkill,
    ParrotStay,
    ParrotPicking,
    Injured,
    MoveToDestion,
    Charge,
    RiderDash,
    BeatFly,
    Move,
};

}  // namespace zorva::battle
