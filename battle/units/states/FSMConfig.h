#pragma once

#include "battle/units/states/StateMachine.h"

/// The state graph of each style. Every state that is added enters the checksum.
namespace zorva::battle::FSMConfig {

/// Walks left and acts only through its condition skills.
StateMachine Normal();
/// Appears, then attacks and wanders in turn.
StateMachine CommonBoss();
/// A boss that dashes down its row and jumps back.
StateMachine GoblinKing();
/// A boss that leaps on a cell.
StateMachine KingKong();
/// Carries plants off.
StateMachine Parrot();
/// Rides in, charges and dashes once, then walks.
StateMachine RiderZombie();
/// Paces until it is hurt enough, then makes for the left edge.
StateMachine BananaMonkey();

}  // namespace zorva::battle::FSMConfig
