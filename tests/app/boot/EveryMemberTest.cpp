// Calls every member that scripts can see with what a script may get wrong. Each call must give a result or a Lua
// error. The registry drives it, so a new class is covered as soon as it is registered.

#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "base/Type.h"
#include "engine/ui/canvas/RectTransform.h"
#include "scripting/host/LuaManager.h"
#include "tests/app/boot/support/ClientTest.h"

namespace zorva {
namespace {

constexpr int shardCount = 16;

/// Members, and root components, that end or restart the client or its VM, or wipe its files.
const std::set<std::string_view> leftOut = {
    "InitLua",          "DestoryLua",           "Quit",    "QuitGame",   "RestartGame",
    "ReadyRestartGame", "DllUpdateRestartGame", "FixGame", "BtnFixGame", "ResetLoginScene",
    "GameStart",        "TestBattleLua",
};

// The chunk gets `fresh`, which returns the current arguments, and a destroyed object. The
// function it returns calls `act` once with the plausible arguments, as position count + 1 is cut
// off by unpack, once with a destroyed first argument, and then with each wrong value in each
// position. With n = 13 the loop also reaches the nil after the twelve listed values, which the
// length operator would not count. Three arguments thus make 2 + 3 * 13 = 41 calls, each with a
// new argument table and its own pcall.
constexpr std::string_view abuseScript = R"(
    local fresh, destroyed = ...
    -- The text is harmless as a path, a host and a URL.
    local wrong = {false, "", "127.0.0.1", {}, function() end, destroyed, 0, -1, 2^31 - 1, -2^31, 1e300, 0/0, n = 13}

    return function(act, count)
        local function try(position, value)
            local arguments = totable(fresh())
            arguments[position] = value
            pcall(act, unpack(arguments, 1, count))
        end
        try(count + 1, nil)
        try(1, destroyed)
        for position = 1, count do
            for index = 1, wrong.n do try(position, wrong[index]) end
        end
    end
)";

class EveryMemberTest : public testing::ClientTest, public ::testing::WithParamInterface<int> {
protected:
    /// Any instance of the class, or absent.
    Value InstanceOf(const Type& type) {
        try {
            if (type.Is(TypeOf<engine::SceneObject>())) return SceneObjectOf(type);
            // An existing singleton comes before the constructor, so that the calls meet the
            // client's own instance and not a second one.
            for (const char* name : {"instance", "Instance"}) {
                const PropertyInfo* singleton = type.FindProperty(name);
                if (singleton && singleton->isStatic) return singleton->Get({});
            }
            if (const MethodInfo* constructor = type.FindMethod(Type::constructorName)) {
                // Passing the class as the one to avoid gives a constructor that takes its own
                // class an absent value there, where it would otherwise call itself without end.
                return type.Invoke({}, Type::constructorName, PlausibleFor(constructor->parameters, &type));
            }
            return type.CanCreate() && !type.Is(TypeOf<engine::EngineObject>()) ? type.CreateShared() : Value();
        } catch (const Error&) {
            // A class that refuses to be made is still tried: its members are then called with an
            // absent self.
            return {};
        }
    }

    // Builds the subject below the stage, so that destroying the stage in Abuse removes it too.
    Value SceneObjectOf(const Type& type) {
        engine::GameObject* object = engine::GameObject::Create("Subject", stage->GetTransform());
        engine::Transform* transform = object->AddComponent<engine::RectTransform>();
        if (!type.Is(TypeOf<engine::Component>())) return object;
        // The transform serves for its own class and its bases, as well as for a component class
        // that cannot be created; another component is added beside it.
        return transform->GetType().Is(type) || !type.CanCreate() ? transform : object->AddComponent(type);
    }

    // Gives a value that a call is likely to accept, so that one wrong argument at a time is what
    // gets tested. Where there is nothing to offer, the value is absent. `luaFunction` must be set
    // before this runs.
    Value Plausible(const TypeRef& wanted, const Type* avoided) {
        using enum TypeRef::Kind;
        const Type* type = wanted.GetType();
        switch (wanted.kind) {
            case Bool: return true;
            case Integer:
            case Float:
            case Double: return 1;
            case Enum: return type ? type->Enumerators().begin()->second : 0;
            case Text:
            case Bytes: return "127.0.0.1";
            case List:
            case Sequence: return MakeList();
            case Table:
            case Map: return MakeTable();
            case Callback: return luaFunction;
            case Struct: return type && type->CanCreate() ? type->CreateShared() : Value();
            case Object:
                // These three have no instance to look for: the VM makes the table, the function
                // is the shared one, and a class parameter gets a component class.
                if (type == &TypeOf<LuaTable>()) return LuaManager::CreatLuaTable();
                if (type == &TypeOf<LuaFunction>()) return luaFunction;
                if (type == &TypeOf<Type>()) return &TypeOf<engine::Behaviour>();
                return type && type != avoided ? InstanceOf(*type) : Value();
            default: return {};
        }
    }

    List PlausibleFor(const std::vector<const TypeRef*>& parameters, const Type* avoided = nullptr) {
        List arguments;
        for (const TypeRef* parameter : parameters) arguments.push_back(Plausible(*parameter, avoided));
        return arguments;
    }

    /// `source` is a Lua function of the class table, which gives the function to call with self, if any, and
    /// arguments.
    void Abuse(const MemberInfo& member, std::string_view source, const std::vector<const TypeRef*>& parameters) {
        if (member.isHidden || leftOut.contains(member.name) || leftOut.contains(member.owner->Name())) return;
        fmt::print(stderr, "Calling {}.{}\n", member.owner->Name(), member.name);  // The last line names a crash.

        // Each member gets its own stage, so that one member's calls do not act on the subject of
        // the one before.
        stage = engine::GameObject::Create("Stage");
        const Value self = member.isStatic ? Value() : InstanceOf(*member.owner);
        const List plausible = PlausibleFor(parameters);
        // The list has to be filled before `abuse` is called, since the script fetches it anew for
        // each try. With self in front, position 1 is self for an instance member and the first
        // parameter for a static one.
        arguments = plausible;
        if (!member.isStatic) arguments.insert(arguments.begin(), self);
        const Value act =
            RunLua(fmt::format("local class, name = {}, '{}'; return {}", member.owner->Name(), member.name, source));
        abuse->call(act, arguments.size());
        Step();  // What the calls have set must not harm a frame either.
        engine::DestroyImmediate(stage.get());
        // A name that scripts cannot find yields an absent `act`, and pcall would hide that.
        // Counting only the others lets the test notice a run that called nothing.
        calls += !act.IsAbsent();
    }

    // Looks only at the members a class declares itself; inherited ones are covered when their own
    // class has its turn.
    void AbuseType(const Type& type) {
        for (const MethodInfo& method : type.OwnMethods()) {
            Abuse(method, method.isStatic ? "class[name]" : "function(self, ...) return self[name](self, ...) end",
                  method.parameters);
        }
        for (const PropertyInfo& property : type.OwnProperties()) {
            // What the whole client shares gets its value back, so that the client stays usable.
            const bool isShared = property.isStatic || type.FindProperty("instance") || type.FindProperty("Instance");
            // Reads and writes in one function, so a single pass covers both. A static property
            // gives "function(value) local old = class[name]; ...", another one "function(self,
            // value) local old = self[name]; ...".
            const std::string source = fmt::format(
                "function({1}value) local old = {0}[name]; {0}[name] = value; if {2} then {0}[name] = old end end",
                property.isStatic ? "class" : "self", property.isStatic ? "" : "self, ", isShared);
            Abuse(property, source, {property.type});
        }
    }

    Handle<engine::GameObject> stage;
    Value luaFunction;
    LuaFunctionPtr abuse;
    // Shared with the script through the callback made in the test, which reads this list at each
    // call.
    List arguments;
    int calls = 0;
};

TEST_P(EveryMemberTest, GivesAResultOrALuaError) {
    Boot();
    std::filesystem::current_path(storage.Path());
    luaFunction = RunLua("return function() end");
    // The object must be alive when it is handed to the script and is destroyed right after, which
    // leaves Lua holding a reference to a dead object.
    engine::GameObject* destroyed = engine::GameObject::Create();
    const LuaFunctionPtr script = LuaManager::luaSvr->State().Compile(AsBytes(abuseScript), "abuse");
    abuse = AsLuaFunction(script->call(Callback([this] { return arguments; }), destroyed));
    engine::DestroyImmediate(destroyed);

    const std::vector<const Type*> types = Type::All();
    // Deals the classes out in turn: shard 3 takes 3, 19, 35 and so on, so that each class belongs
    // to exactly one shard.
    for (size_t index = GetParam(); index < types.size(); index += shardCount) AbuseType(*types[index]);
    EXPECT_GT(calls, 0);
    // Leaves the storage folder before the test ends, so that the process does not stand in a
    // folder that goes away.
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    StopEngine();
    // Wrong arguments may well log errors. They are taken after StopEngine, so that those of the
    // shutdown are included.
    TakeErrors();
}

INSTANTIATE_TEST_SUITE_P(Shard, EveryMemberTest, ::testing::Range(0, shardCount));

}  // namespace
}  // namespace zorva
