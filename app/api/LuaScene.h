#pragma once

#include "scripting/components/LuaUpdateFunctions.h"
#include "world/scenes/SceneBase.h"

namespace zorva {

/// A scene object whose hooks are those of a script's table, called as `hook(self, isSameScene)`. The table's "Update"
/// and "FixedUpdate" run from `Init` to `BeforeDispose`. Owned by the scene registry.
class LuaScene : public SceneBase {
public:
    static void Describe(TypeBuilder<LuaScene>& type);

    /// The table may be null. Here and in each hook, a member of one of these names that is no function throws.
    LuaScene(LuaTablePtr table, std::string name);

    void BeforeInit(bool isSameScene) override { CallHook("BeforeInit", isSameScene); }
    void Init(bool isSameScene) override;
    void BeforeDispose(bool isSameScene) override;
    void Dispose(bool isSameScene) override { CallHook("Dispose", isSameScene); }

    LuaTablePtr luatable;

private:
    void CallHook(std::string_view name, bool isSameScene) const;

    LuaUpdateFunctions updates;
};

}  // namespace zorva
