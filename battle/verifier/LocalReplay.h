#pragma once

#include "base/Text.h"
#include "battle/core/AttributeTable.h"

namespace zorva::battle {

class ServerHost;

/// Verifies the level-1 battle in "battle.bytes" and "heroMap.bytes", as the server saves them for a doubtful battle.
/// It books nothing, so it may run in the folder of a running server.
class LocalReplay {
public:
    /// Throws if one of the two files is missing.
    explicit LocalReplay(ServerHost& host);

    /// Makes `loopNum` runs, and writes the result of each beside copies of its inputs.
    void RunBattle();
    HeroAttributeTable GetHeroData() const;

    int32_t loopNum = 1;

private:
    void CreateBattleContext(int32_t runNumber);

    ServerHost& host;
    const ByteArray battleHeroAttrMapByte;
    const ByteArray battleData;
};

}  // namespace zorva::battle
