/*
 * Fills the type registry in one straight pass: the subsystems' own registration functions run
 * first, then single classes are entered one by one, each under a string. RegisterGameTypes keeps
 * no state and hands back no result.
 */
#include "app/boot/GameTypes.h"

#include "app/battle/BattleHostTypes.h"
#include "app/boot/GameManager.h"
#include "app/boot/GameStart.h"
#include "app/boot/GameStartProgress.h"
#include "app/boot/diagnostics/ClientProfiler.h"
#include "app/boot/diagnostics/Overlays.h"
#include "app/boot/diagnostics/TestScenes.h"
#include "base/TypeBuilder.h"
#include "engine/video/VideoPlayer.h"
#include "net/NetTypes.h"
#include "resources/ResourceTypes.h"
#include "runtime/CustomMediaPlayerCtrl.h"
#include "siege/SiegeTypes.h"
#include "world/WorldTypes.h"

namespace zorva {

void RegisterGameTypes() {
    RegisterResourceTypes();
    engine::RegisterVideoTypes();
    net::RegisterNetTypes();
    RegisterWorldTypes();
    RegisterBattleHostTypes();
    RegisterSiegeTypes();

    Register<CustomMediaPlayerCtrl>("CustomMediaPlayerCtrl");
    Register<GameStart>("GameStart");
    Register<GameStartProgress>("GameStartProgress");
    Register<GameManager>("GameManager");
    Register<TestBattleLua>("TestBattleLua");
    Register<TestBattleCS>("TestBattleCS");
    Register<FpsView>("FpsView");
    // The class is known by the string and not by its C++ name, and here the two differ by a
    // prefix; renaming the class must leave the string as it is.
    Register<Debugger>("GameFrameWork.Debugger");
    Register<ClientProfiler>("ClientProfiler");
    Register<CSUpdateManager>("GameFrameWork.CSUpdateManager");
}

}  // namespace zorva
