#pragma once

#include "scripting/lua/LuaState.h"

namespace zorva {

namespace engine {
class GameObject;
}

/// The script server: the game's Lua state, the binding of its classes, and the two conventions by which a script hands
/// over a table. Owned by LuaManager. A script may close it, so its operations give absent when the state has gone.
class LuaSvr : public Object {
public:
    static void Describe(TypeBuilder<LuaSvr>& type);

    /// Opens the state, and makes the scene object "LuaSvrProxy".
    explicit LuaSvr(std::shared_ptr<ScriptEnvironment> environment);

    /// Binds every registered type over the next few frames. `tick` gets whole percentages, the last being 100.
    void init(std::function<void(int)> tick, std::function<void()> complete);
    /// Closes the state, forgets its scripts and destroys the proxy.
    void Close();

    /// Throws once it is closed.
    LuaState& State() const { return Require(state); }
    /// The script's file and line of the call into native code under way, as "path:line"; empty when there is none.
    std::string CallerLocation(int outward = 0) const { return state ? state->CallerLocation(outward) : ""; }

    /// Runs a script, then the global `main` that it defines, and gives the result of that.
    Value start(std::string_view main);
    /// A new instance of the table that the script returns, which runs once. Of a script that returns none, what `main`
    /// gives.
    LuaTablePtr GetLuaTable(std::string_view main);

private:
    Value RunMain();

    std::unique_ptr<LuaState> state;
    Handle<engine::GameObject> proxy;
};

}  // namespace zorva
