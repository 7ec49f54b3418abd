#pragma once

#include "engine/scene/Behaviour.h"
#include "scripting/lua/LuaVar.h"

namespace zorva {

/// The component of a battle scene. It owns battle 0 and an instance of the script at `luaPath`, which sets the battle
/// up, steps it and draws it. The script's hooks are `Awake(self)`, `StartScene(self, height, width, component)` when
/// the battle is there, `Update(self)` from then on, and `Dispose(self)`.
class ClientLuaScene : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<ClientLuaScene>& type);

    /// Ends the script; the battle lasts as long as the component.
    void Dispose();

    std::string luaPath;
    /// The script runs without a battle.
    bool isMainThread = false;
    LuaTablePtr _luaInstance;

    // For the scripts.
    bool isDebug = false;
    bool luaRun = true;
    bool isWin = false;
    int resType = -1;
    std::string endZombieGuid;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnBattleReady();

    LuaFunctionPtr m_updateFun;
    /// Never called.
    LuaFunctionPtr m_fixUpdateFun;
    bool _isStart = false;
    bool isDisposing = false;
};

}  // namespace zorva
