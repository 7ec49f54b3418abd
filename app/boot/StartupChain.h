#pragma once

#include "core/events/EventManager.h"

namespace zorva {

/// Carries the client from the start-up window's creation to the scripts' "Start": asset pack, manifest, first-start
/// unpack, Lua, the scripts' own version check, language. Each step is the callback of the one before; a step that
/// fails shows its own alert and never calls back. A member of the root, with which its callbacks end.
class StartupChain : public Object {
public:
    /// The statistics' first milestone, which the root reports too.
    static void ReportBeginning();

    /// The chain begins with the next "INIT_GAME_START_PROGRESS".
    void Await();
    /// From the manifest until the scripts take over: the back key offers to quit.
    bool IsReadyState() const { return _isReadyState; }

private:
    void OnInitStartGameProgress();
    void LoadManifest();
    void OnLoadManifest();
    void DecompressPackageCall();
    void OnInitLua();
    void OnStartGameLuaMain();
    static void InitLanguage();

    EventToken _initGameStartProgressData;
    EventToken _startGameLuaMainData;
    bool _isReadyState = false;
};

}  // namespace zorva
