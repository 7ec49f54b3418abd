#pragma once

#include "battle/core/BattleHost.h"
#include "battle/core/BattleSpeed.h"
#include "battle/core/TDDataManager.h"

namespace zorva::battle {

/// What the battles of one program share. The program makes one for each copy of the battle code and keeps it, and the
/// host, alive for as long as any battle.
class BattleEnvironment {
public:
    explicit BattleEnvironment(BattleHost& host) : host(host) {}

    BattleHost& host;
    TDDataManager tables{*this};
    /// For the client's main thread only; a verification never touches it.
    BattleSpeed speed;
};

}  // namespace zorva::battle
