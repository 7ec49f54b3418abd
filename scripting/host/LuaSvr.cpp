/*
 * Owns the Lua state and runs scripts in it. The classes are bound in stages by a coroutine on a
 * proxy object that survives scene loads. Scripts hand over a table either through the global
 * `main` or as their return value. Since a script may close the server while it runs, the calls
 * that run one hold a reference to the server and look at the state again afterwards.
 */
#include "scripting/host/LuaSvr.h"

#include "base/TypeBuilder.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Routine.h"

namespace zorva {
namespace {

/// Carries the routine that binds the classes.
class LuaSvrProxy final : public engine::Behaviour {};

engine::Routine BindClasses(LuaState& state, std::function<void(int)> tick, std::function<void()> complete) {
    constexpr size_t steps = 4;
    const std::vector<const Type*> types = Type::All();
    tick(0);
    for (size_t step = 1, bound = 0; step <= steps; ++step) {
        co_await engine::Wait::NextFrame();
        // Multiplying before dividing makes the last step reach the full count: 10 types are bound
        // up to 2, 5, 7 and 10, with ticks of 25, 50, 75 and 100.
        for (; bound < types.size() * step / steps; ++bound) state.Bind(*types[bound]);
        tick(static_cast<int>(100 * step / steps));
    }
    complete();
}

}  // namespace

void LuaSvr::Describe(TypeBuilder<LuaSvr>& type) {
    type.Method("start", &LuaSvr::start).Method("GetLuaTable", &LuaSvr::GetLuaTable);
}

LuaSvr::LuaSvr(std::shared_ptr<ScriptEnvironment> environment)
    : state(std::make_unique<LuaState>(std::move(environment))), proxy(engine::GameObject::Create("LuaSvrProxy")) {
    engine::DontDestroyOnLoad(proxy.get());
}

void LuaSvr::init(std::function<void(int)> tick, std::function<void()> complete) {
    proxy->GetOrAddComponent<LuaSvrProxy>()->StartRoutine(BindClasses(State(), std::move(tick), std::move(complete)));
}

void LuaSvr::Close() {
    engine::DestroyImmediate(proxy.get());  // First: its routine uses the state.
    state.reset();
    LuaState::ClearFileBuff();
}

Value LuaSvr::start(std::string_view main) {
    const auto kept = shared_from_this();
    // After a script that is missing or raised, `main` is still the previous script's.
    return state && !main.empty() && state->TryDoFile(main) ? RunMain() : Value();
}

LuaTablePtr LuaSvr::GetLuaTable(std::string_view main) {
    if (!state || main.empty()) return nullptr;
    // A path already in the map gives a new instance of its stored table without running the
    // script again.
    if (const LuaTablePtr* module = LuaState::DictPathToMetaTable.Find(main))
        return state->NewTableWithSetMeta(**module);

    const auto kept = shared_from_this();
    const std::string path(main);  // The script may change the caller's.
    const std::optional<Value> result = state->TryDoFile(path);
    if (!result || !state) return nullptr;
    // Nothing is stored for a script that returns no table, so the next request runs it again.
    if (!result->TryAs<LuaTable>()) return AsLuaTable(RunMain());
    return state->NewTableWithSetMeta(*LuaState::DictPathToMetaTable.Set(path, AsLuaTable(*result)));
}

Value LuaSvr::RunMain() {
    return state ? state->run("main") : Value();
}

}  // namespace zorva
