/*
 * Lets a script's table act as a scene: each stage of the scene's life is forwarded to the table's
 * function of that name, and a missing one is skipped. Without a table the hooks do nothing.
 */
#include "app/api/LuaScene.h"

#include "base/TypeBuilder.h"

namespace zorva {

void LuaScene::Describe(TypeBuilder<LuaScene>& type) {
    type.Base<SceneBase>()
        .Factory(
            [](LuaTablePtr table, std::string name) { return Create<LuaScene>(std::move(table), std::move(name)); })
        .Field("luatable", &LuaScene::luatable);
}

LuaScene::LuaScene(LuaTablePtr table, std::string name) : SceneBase(std::move(name)), luatable(std::move(table)) {
    // Looked up once, here, whereas CallHook looks up its function at each call.
    if (luatable) updates = {luatable->GetFunction("Update"), luatable->GetFunction("FixedUpdate")};
}

void LuaScene::Init(bool isSameScene) {
    SceneBase::Init(isSameScene);
    if (luatable) updates.Add(luatable);
    CallHook("Init", isSameScene);
}

void LuaScene::BeforeDispose(bool isSameScene) {
    // Removed before the hook runs, so the script can take down what its updates use.
    if (luatable) updates.Remove(luatable);
    CallHook("BeforeDispose", isSameScene);
}

void LuaScene::CallHook(std::string_view name, bool isSameScene) const {
    if (const LuaFunctionPtr hook = luatable ? luatable->GetFunction(name) : nullptr) hook->call(luatable, isSameScene);
}

}  // namespace zorva
