#include "scripting/lua/ClassBinder.h"

#include <cmath>

#include "base/Spelling.h"
#include "scripting/lua/LuaFrame.h"

namespace zorva {
namespace {

using Binding = ClassBinder::Binding;

// Every closure here has its Binding as first upvalue. Those that look members up keep what they found in the second:
// a function for a method, a light userdata for a property.
constexpr int bindingUpvalue = lua_upvalueindex(1);
constexpr int membersUpvalue = lua_upvalueindex(2);

// The first two arguments of __index and __newindex, and the value of __newindex.
constexpr int selfSlot = 1;
constexpr int keySlot = 2;
constexpr int valueSlot = 3;

/// Where a class table's metatable holds its Type.
constexpr int typeKey = 1;
const char classMark = 0;

// An instance's __index and __newindex are Lua, which looks the member up faster than C can: a method call then enters
// C once, not twice, and a property's C function gets the property with its arguments. The tail calls leave no frame of
// their own, so errors name the script's line.
constexpr std::string_view accessMakersSource = R"(
    local type = type
    return function(members, access)
        return function(self, key)
            local member = members[key]
            if type(member) == "function" then return member end
            return access(self, key, member)
        end
    end, function(members, access)
        return function(self, key, value) return access(self, key, value, members[key]) end
    end
)";

const Binding& BindingOf(lua_State* lua) {
    return *static_cast<const Binding*>(lua_touserdata(lua, bindingUpvalue));
}

std::string_view KeyOf(lua_State* lua) {
    if (lua_type(lua, keySlot) != LUA_TSTRING) return {};
    return {lua_tostring(lua, keySlot), lua_objlen(lua, keySlot)};
}

Overloads VisibleOverloads(const Type& type, std::string_view name, bool isStatic) {
    Overloads overloads = type.FindOverloads(name);
    std::erase_if(overloads,
                  [&](const MethodInfo* method) { return method->isHidden || method->isStatic != isStatic; });
    return overloads;
}

const PropertyInfo* VisibleProperty(const Type& type, std::string_view name) {
    const PropertyInfo* property = type.FindProperty(name);
    return property && !property->isHidden ? property : nullptr;
}

[[noreturn]] void ThrowBadSelf(const Binding& binding, lua_State* lua) {
    const Userdata* userdata = Userdata::At(lua, selfSlot);
    if (userdata && userdata->type->Is(binding.type)) throw NullError("the object is destroyed");
    const LuaFrame frame({binding.vm, lua}, selfSlot, lua_gettop(lua));
    Throw<CastError>("expected {} as self, got {} (call a method with ':')", binding.type.Name(), frame.NameOf(0));
}

/// Null when the first argument is not a live instance of the binding's type.
[[gnu::always_inline]] inline void* SelfOf(const Binding& binding, lua_State* lua) {
    Userdata* userdata = Userdata::At(lua, selfSlot);
    const bool fits = userdata && (userdata->type == &binding.type || userdata->type->Is(binding.type));
    return fits ? userdata->Self() : nullptr;
}

void* CheckSelf(const Binding& binding, lua_State* lua) {
    void* self = SelfOf(binding, lua);
    if (!self) ThrowBadSelf(binding, lua);
    return self;
}

/// Names a mistake of the script that called the running C function, at its line.
void ReportMistake(LuaVm& vm, lua_State* lua, std::string_view message) {
    const std::string place = ScriptPlace(lua, 1);
    vm.Environment().ReportMistake(place.empty() ? std::string(message) : fmt::format("{}: {}", place, message));
}

/// A bool left out reads as false, as nil does; but a script that leaves it out more likely forgot it.
void NameLeftOutBools(const Binding& binding, const MethodInfo& method, size_t given, lua_State* lua) {
    for (size_t index = given; index < method.RequiredCount(); ++index) {
        const TypeRef& parameter = *method.parameters[index];
        if (parameter.kind != TypeRef::Kind::Bool || parameter.isOptional) continue;
        const std::string name = index < method.parameterNames.size() ? " " + method.parameterNames[index] : "";
        ReportMistake(binding.vm, lua,
                      fmt::format("{}.{} was not given its argument {}{} (bool), and takes it as false",
                                  binding.type.Name(), method.name, index + 1, name));
    }
}

/// Calls with the whole stack as self, if it takes one, and arguments.
int Invoke(const Binding& binding, const Overloads& overloads, lua_State* lua) {
    const bool isStatic = overloads.front()->isStatic;
    void* self = isStatic ? nullptr : CheckSelf(binding, lua);
    const int first = isStatic ? 1 : 2;
    const int given = lua_gettop(lua) - first + 1;
    LuaFrame frame({binding.vm, lua}, first, given);
    const MethodInfo& method = overloads.size() == 1 ? *overloads.front() : SelectOverload(overloads, frame);
    if (static_cast<size_t>(given) < method.RequiredCount()) NameLeftOutBools(binding, method, given, lua);
    frame.Complete(method);
    method.invoker(self, frame);
    return frame.Pushed();
}

int CallMethod(lua_State* lua) {
    const Binding& binding = BindingOf(lua);
    const LuaVm::NativeCall call(binding.vm, lua);
    return Guarded(
        lua, [&] { return Invoke(binding, binding.overloads, lua); },
        [&] { return binding.type.Name() + "." + binding.overloads.front()->name; });
}

/// Lua gives a unary metamethod its operand twice.
int CallUnary(lua_State* lua) {
    lua_settop(lua, 1);
    return CallMethod(lua);
}

/// `Class(...)`.
int CallConstructor(lua_State* lua) {
    const Binding& binding = BindingOf(lua);
    if (binding.overloads.empty()) return luaL_error(lua, "%s has no constructor", binding.type.Name().c_str());
    if (lua_gettop(lua) > 0) lua_remove(lua, 1);
    return CallMethod(lua);
}

// A plain field is read and written in place, which is most of what scripts do with members. Writing takes that
// road only for a value of the field's own Lua type; any other value goes through the frame, which converts it or
// says what was wrong.

int GetPlain(const PropertyInfo& property, void* self, lua_State* lua) {
    void* field = property.plain.In(self);
    switch (property.plain.kind) {
        case PlainField::Kind::Bool: lua_pushboolean(lua, *static_cast<const bool*>(field)); break;
        case PlainField::Kind::Int32: lua_pushnumber(lua, *static_cast<const int32_t*>(field)); break;
        case PlainField::Kind::Float: lua_pushnumber(lua, *static_cast<const float*>(field)); break;
        case PlainField::Kind::Double: lua_pushnumber(lua, *static_cast<const double*>(field)); break;
        case PlainField::Kind::String: {
            const std::string& text = *static_cast<const std::string*>(field);
            lua_pushlstring(lua, text.data(), text.size());
            break;
        }
        case PlainField::Kind::None: lua_pushnil(lua); break;  // Only plain fields come here.
    }
    return 1;
}

/// False when the value is not of the field's type. A numeral serves as a number, as it does for the frame.
bool SetPlain(const PropertyInfo& property, void* self, lua_State* lua) {
    const auto field = [&] { return property.plain.In(self); };
    int isNumber = 0;
    switch (property.plain.kind) {
        case PlainField::Kind::Bool:
            if (lua_type(lua, valueSlot) != LUA_TBOOLEAN) return false;
            *static_cast<bool*>(field()) = lua_toboolean(lua, valueSlot);
            return true;
        case PlainField::Kind::Int32: {
            const double number = lua_tonumberx(lua, valueSlot, &isNumber);
            if (!isNumber || !(number >= INT32_MIN && number <= INT32_MAX)) return false;  // NaN too.
            *static_cast<int32_t*>(field()) = static_cast<int32_t>(number);
            return true;
        }
        case PlainField::Kind::Float: {
            const double number = lua_tonumberx(lua, valueSlot, &isNumber);
            if (isNumber) *static_cast<float*>(field()) = static_cast<float>(number);
            return isNumber;
        }
        case PlainField::Kind::Double: {
            const double number = lua_tonumberx(lua, valueSlot, &isNumber);
            if (isNumber) *static_cast<double*>(field()) = number;
            return isNumber;
        }
        case PlainField::Kind::String:
            if (lua_type(lua, valueSlot) != LUA_TSTRING) return false;
            static_cast<std::string*>(field())->assign(lua_tostring(lua, valueSlot), lua_objlen(lua, valueSlot));
            return true;
        case PlainField::Kind::None: return false;
    }
    return false;
}

int GetProperty(const Binding& binding, const PropertyInfo& property, lua_State* lua) {
    if (property.plain) return GetPlain(property, CheckSelf(binding, lua), lua);
    LuaFrame frame({binding.vm, lua}, 0, 0);
    property.getter(property.isStatic ? nullptr : CheckSelf(binding, lua), frame);
    return frame.Pushed();
}

int SetProperty(const Binding& binding, const PropertyInfo& property, lua_State* lua) {
    if (!property.setter) throw StateError("it is read-only");
    void* self = property.isStatic ? nullptr : CheckSelf(binding, lua);
    if (property.plain && SetPlain(property, self, lua)) return 0;
    LuaFrame frame({binding.vm, lua}, valueSlot, 1);
    property.setter(self, frame);
    return 0;
}

/// Pushes the function of the method that the key names, of the preferred sort if there are both.
bool PushMethodNamed(const Binding& binding, lua_State* lua, bool prefersStatic) {
    Overloads overloads = VisibleOverloads(binding.type, KeyOf(lua), prefersStatic);
    if (overloads.empty()) overloads = VisibleOverloads(binding.type, KeyOf(lua), !prefersStatic);
    if (overloads.empty()) return false;
    binding.vm.Classes().PushMethod(lua, binding.type, std::move(overloads));
    return true;
}

/// Pushes the member that the key names, or nil, and gives its Lua type.
int PushMember(const Binding& binding, lua_State* lua, bool prefersStatic) {
    lua_pushvalue(lua, keySlot);
    lua_rawget(lua, membersUpvalue);
    if (const int known = lua_type(lua, -1); known != LUA_TNIL) return known;

    if (const PropertyInfo* property = VisibleProperty(binding.type, KeyOf(lua))) {
        lua_pushlightuserdata(lua, const_cast<PropertyInfo*>(property));
    } else if (!PushMethodNamed(binding, lua, prefersStatic)) {
        return LUA_TNIL;
    }
    lua_pushvalue(lua, keySlot);
    lua_pushvalue(lua, -2);
    lua_rawset(lua, membersUpvalue);
    return lua_type(lua, -1);
}

const PropertyInfo& PushedProperty(lua_State* lua) {
    return *static_cast<const PropertyInfo*>(lua_touserdata(lua, -1));
}

/// The Binding's overloads are those of the indexer.
int UseIndexer(const Binding& binding, lua_State* lua, int operands) {
    const Overloads& indexer = binding.overloads;
    const auto takesText = [](const MethodInfo* method) {
        return method->parameters.at(0)->kind != TypeRef::Kind::Integer;
    };
    if (indexer.empty() || (!lua_isnumber(lua, keySlot) && std::none_of(indexer.begin(), indexer.end(), takesText))) {
        throw KeyError("there is no such member");
    }
    lua_settop(lua, operands);
    return Invoke(binding, indexer, lua);
}

/// The property that the members held under the key, which an instance's accessor passes at `slot`; null if none.
const PropertyInfo* KnownProperty(lua_State* lua, int slot) {
    return lua_type(lua, slot) == LUA_TLIGHTUSERDATA ? static_cast<const PropertyInfo*>(lua_touserdata(lua, slot))
                                                     : nullptr;
}

int Index(const Binding& binding, lua_State* lua) {
    if (const PropertyInfo* known = KnownProperty(lua, keySlot + 1)) return GetProperty(binding, *known, lua);
    switch (PushMember(binding, lua, false)) {
        case LUA_TFUNCTION: return 1;
        case LUA_TLIGHTUSERDATA: return GetProperty(binding, PushedProperty(lua), lua);
        default: return UseIndexer(binding, lua, 2);
    }
}

int NewIndex(const Binding& binding, lua_State* lua) {
    if (const PropertyInfo* known = KnownProperty(lua, keySlot + 2)) return SetProperty(binding, *known, lua);
    switch (PushMember(binding, lua, false)) {
        case LUA_TFUNCTION: throw StateError("a method can't be assigned");
        case LUA_TLIGHTUSERDATA: return SetProperty(binding, PushedProperty(lua), lua);
        default: return UseIndexer(binding, lua, 3);
    }
}

int ClassIndex(const Binding& binding, lua_State* lua) {
    switch (PushMember(binding, lua, true)) {
        case LUA_TFUNCTION:  // The class table keeps it, so that the next call needs no metamethod.
            luaL_checktype(lua, selfSlot, LUA_TTABLE);
            lua_pushvalue(lua, keySlot);
            lua_pushvalue(lua, -2);
            lua_rawset(lua, selfSlot);
            return 1;
        case LUA_TLIGHTUSERDATA: return GetProperty(binding, PushedProperty(lua), lua);
        default: throw KeyError("there is no such member");
    }
}

int ClassNewIndex(const Binding& binding, lua_State* lua) {
    if (PushMember(binding, lua, true) != LUA_TLIGHTUSERDATA) throw KeyError("there is no such field or property");
    return SetProperty(binding, PushedProperty(lua), lua);
}

template <int (*access)(const Binding&, lua_State*)>
int Access(lua_State* lua) {
    const Binding& binding = BindingOf(lua);
    const LuaVm::NativeCall call(binding.vm, lua);
    return Guarded(
        lua, [&] { return access(binding, lua); },
        [&] {
            if (!KeyOf(lua).empty()) return fmt::format("{}.{}", binding.type.Name(), KeyOf(lua));
            return fmt::format("{}[{}]", binding.type.Name(), LuaFrame({binding.vm, lua}, keySlot, 1).NameOf(0));
        });
}

// A plain field of a live instance is read or written in place, with no frame and no NativeCall: a finaliser can run
// only once the value is copied, so nothing that the access uses can go meanwhile. Anything else, a mistake included,
// takes the full road.
int IndexInstance(lua_State* lua) {
    const PropertyInfo* known = KnownProperty(lua, keySlot + 1);
    if (known && known->plain) {
        if (void* self = SelfOf(BindingOf(lua), lua)) return GetPlain(*known, self, lua);
    }
    return Access<Index>(lua);
}

int NewIndexInstance(lua_State* lua) {
    const PropertyInfo* known = KnownProperty(lua, valueSlot + 1);
    if (known && known->plain && known->setter) {
        void* self = SelfOf(BindingOf(lua), lua);
        const auto describe = [&] { return BindingOf(lua).type.Name() + "." + known->name; };
        if (self && Guarded(
                        lua, [&] { return SetPlain(*known, self, lua) ? 1 : 0; }, describe))
            return 0;
    }
    return Access<NewIndex>(lua);
}

int ToString(lua_State* lua) {
    const Binding& binding = BindingOf(lua);
    Userdata* userdata = Userdata::At(lua, selfSlot);
    const bool isDestroyed = userdata && !userdata->Self();
    if (userdata && !isDestroyed && !binding.overloads.empty()) return CallUnary(lua);
    lua_pushstring(lua, isDestroyed ? "null" : binding.type.Name().c_str());
    return 1;
}

int Length(lua_State* lua) {
    lua_getfield(lua, selfSlot, "Count");
    return 1;
}

int Collect(lua_State* lua) {
    Userdata* userdata = Userdata::At(lua, selfSlot);
    // It is left empty, since a weak key or another finaliser may still reach it.
    if (userdata && !userdata->structType) BindingOf(lua).vm.Discard(std::exchange(userdata->Held(), Value()));
    return 0;
}

void SetClosure(lua_State* lua, const char* name, lua_CFunction function, int upvalues) {
    lua_pushcclosure(lua, function, upvalues);
    lua_setfield(lua, -2, name);
}

/// Keeps the metatable on top of the stack from scripts: the binding trusts what it holds.
void Seal(lua_State* lua, const Type& type) {
    lua_pushstring(lua, type.Name().c_str());
    lua_setfield(lua, -2, "__metatable");
}

/// Replaces the table on top of the stack by its own entry `name`, which becomes a table unless it is one.
/// A namespace's __index, with the VM and the namespace's dotted name as upvalues: what it lacks is nil, as for any
/// table, and named as a likely mistake.
int IndexNamespace(lua_State* lua) {
    if (lua_type(lua, 2) != LUA_TSTRING) return 0;
    auto& vm = *static_cast<LuaVm*>(lua_touserdata(lua, lua_upvalueindex(1)));
    std::vector<std::string> names;
    for (lua_pushnil(lua); lua_next(lua, 1); lua_pop(lua, 1)) {
        if (lua_type(lua, -2) == LUA_TSTRING) names.emplace_back(lua_tostring(lua, -2));
    }
    const std::string_view name = lua_tostring(lua, 2);
    ReportMistake(vm, lua,
                  fmt::format("{}.{} is no class or namespace{}", lua_tostring(lua, lua_upvalueindex(2)), name,
                              NearestNameHint(name, names)));
    return 0;
}

/// Makes the table `name` of the table on top, unless it has it, a namespace with `path` as its dotted name.
void Descend(LuaVm& vm, lua_State* lua, std::string_view name, std::string_view path) {
    lua_pushlstring(lua, name.data(), name.size());
    lua_rawget(lua, -2);
    if (!lua_istable(lua, -1)) {
        lua_pop(lua, 1);
        lua_newtable(lua);
        lua_createtable(lua, 0, 1);
        lua_pushlightuserdata(lua, &vm);
        lua_pushlstring(lua, path.data(), path.size());
        lua_pushcclosure(lua, IndexNamespace, 2);
        lua_setfield(lua, -2, "__index");
        lua_setmetatable(lua, -2);
        lua_pushlstring(lua, name.data(), name.size());
        lua_pushvalue(lua, -2);
        lua_rawset(lua, -4);
    }
    lua_remove(lua, -2);
}

}  // namespace

void ClassBinder::Open(lua_State* lua) {
    luaL_loadbuffer(lua, accessMakersSource.data(), accessMakersSource.size(), "=binding");
    lua_call(lua, 0, 2);
    newIndexMaker = luaL_ref(lua, LUA_REGISTRYINDEX);
    indexMaker = luaL_ref(lua, LUA_REGISTRYINDEX);
}

void ClassBinder::Bind(const Type& type) {
    const LuaVm::Entry entry(vm);
    lua_State* lua = vm.Main();
    lua_pushvalue(lua, LUA_GLOBALSINDEX);
    const std::string& path = type.Name();
    for (const std::string_view name : SplitViews(path, ".")) {
        Descend(vm, lua, name, std::string_view(path).substr(0, name.data() + name.size() - path.data()));
    }
    if (ClassAt(lua, -1)) return;

    for (const auto& [name, number] : type.Enumerators()) {
        lua_pushinteger(lua, number);
        lua_setfield(lua, -2, name.c_str());
    }

    lua_createtable(lua, 2, 4);
    lua_pushlightuserdata(lua, const_cast<Type*>(&type));
    lua_rawseti(lua, -2, typeKey);
    lua_pushlightuserdata(lua, const_cast<char*>(&classMark));
    lua_rawseti(lua, -2, typeKey + 1);
    for (const auto& [name, access] :
         {std::pair{"__index", &Access<ClassIndex>}, std::pair{"__newindex", &Access<ClassNewIndex>}}) {
        PushBinding(lua, type);
        lua_newtable(lua);
        SetClosure(lua, name, access, 2);
    }
    PushBinding(lua, type, VisibleOverloads(type, Type::constructorName, true));
    SetClosure(lua, "__call", CallConstructor, 1);
    PushBinding(lua, type);
    SetClosure(lua, "__tostring", ToString, 1);
    Seal(lua, type);
    lua_setmetatable(lua, -2);
}

const Type* ClassBinder::ClassAt(lua_State* lua, int index) {
    if (!lua_istable(lua, index) || !lua_getmetatable(lua, index)) return nullptr;
    lua_rawgeti(lua, -1, typeKey);
    lua_rawgeti(lua, -2, typeKey + 1);
    const void* type = lua_touserdata(lua, -1) == &classMark ? lua_touserdata(lua, -2) : nullptr;
    lua_pop(lua, 3);
    return static_cast<const Type*>(type);
}

void ClassBinder::PushMetatable(lua_State* lua, const Type& type) {
    if (const auto known = metatables.find(&type); known != metatables.end()) {
        return lua_rawgeti(lua, LUA_REGISTRYINDEX, known->second);
    }
    PushNewMetatable(lua, type);
    metatables.emplace(&type, vm.Retain(lua, -1));
}

void ClassBinder::PushNewMetatable(lua_State* lua, const Type& type) {
    lua_newtable(lua);
    PushAccessor(lua, indexMaker, type, VisibleOverloads(type, Type::getItemName, false), IndexInstance);
    lua_setfield(lua, -2, "__index");
    PushAccessor(lua, newIndexMaker, type, VisibleOverloads(type, Type::setItemName, false), NewIndexInstance);
    lua_setfield(lua, -2, "__newindex");
    PushBinding(lua, type, VisibleOverloads(type, "ToString", false));
    SetClosure(lua, "__tostring", ToString, 1);
    SetClosure(lua, "__len", Length, 0);
    if (!type.IsTrivial()) {
        PushBinding(lua, type);
        SetClosure(lua, "__gc", Collect, 1);
    }
    Seal(lua, type);
    AddOperators(lua, type);
}

void ClassBinder::PushAccessor(lua_State* lua, int maker, const Type& type, Overloads indexer, lua_CFunction access) {
    lua_rawgeti(lua, LUA_REGISTRYINDEX, maker);
    lua_newtable(lua);
    PushBinding(lua, type, std::move(indexer));
    lua_pushvalue(lua, -2);
    lua_pushcclosure(lua, access, 2);
    lua_call(lua, 2, 1);
}

void ClassBinder::AddOperators(lua_State* lua, const Type& type) {
    static constexpr std::pair<std::string_view, const char*> metamethods[] = {
        {"+", "__add"}, {"-", "__sub"}, {"*", "__mul"}, {"/", "__div"},      {"%", "__mod"},
        {"==", "__eq"}, {"<", "__lt"},  {"<=", "__le"}, {"negate", "__unm"}, {"()", "__call"},
    };
    for (const auto& [symbol, metamethod] : metamethods) {
        Overloads overloads = VisibleOverloads(type, symbol, true);
        if (overloads.empty()) continue;
        PushBinding(lua, type, std::move(overloads));
        SetClosure(lua, metamethod, symbol == "negate" ? CallUnary : CallMethod, 1);
    }
}

void ClassBinder::PushMethod(lua_State* lua, const Type& type, Overloads overloads) {
    PushBinding(lua, type, std::move(overloads));
    lua_pushcclosure(lua, CallMethod, 1);
}

void ClassBinder::PushBinding(lua_State* lua, const Type& type, Overloads overloads) {
    lua_pushlightuserdata(lua, &bindings.emplace_back(vm, type, std::move(overloads)));
}

}  // namespace zorva
