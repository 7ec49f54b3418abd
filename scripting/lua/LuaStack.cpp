/*
 * Converts values between native code and a Lua stack, in both directions. Plain kinds are copied.
 * A native object or container becomes a userdata that shares it and is entered in the VM's cache
 * under its identity, so that a later push can find the same userdata. A trivial struct is instead
 * copied into a new userdata at each push. On the way back ToValue unwraps those userdata, and
 * wraps Lua's own tables, functions and threads in reference objects.
 */
#include "scripting/lua/LuaStack.h"

#include <cstring>

#include "scripting/lua/LuaVar.h"

namespace zorva {
namespace {

// The containers are not Objects and cannot name their own type. The last case follows the object
// pointer, so PushReference deals with a null object first.
const Type& TypeOfReference(const Value& value) {
    switch (value.GetKind()) {
        case Value::Kind::Bytes: return TypeOf<ByteArray>();
        case Value::Kind::List: return TypeOf<List>();
        case Value::Kind::Table: return TypeOf<Table>();
        default: return value.AsObject()->GetType();
    }
}

}  // namespace

void LuaStack::Reserve() const {
    if (!lua_checkstack(lua, 8)) throw StateError("The Lua stack is full");
}

void LuaStack::Push(const Value& value) const {
    Reserve();
    switch (value.GetKind()) {
        case Value::Kind::Absent: return lua_pushnil(lua);
        case Value::Kind::Bool: return lua_pushboolean(lua, value.AsBool());
        case Value::Kind::Text: return lua_pushlstring(lua, value.AsText().data(), value.AsText().size());
        default: return value.IsNumber() ? lua_pushnumber(lua, value.ToDouble()) : PushReference(value);
    }
}

void LuaStack::PushReference(const Value& value) const {
    if (PushCached(value)) return;
    if (value.IsObject() || value.IsCallback()) {
        Object* object = value.AsObject();
        if (!object) return lua_pushnil(lua);
        // A value that came from Lua goes back as itself, not as a userdata around its wrapper.
        if (const auto* reference = dynamic_cast<const LuaVar*>(object)) return reference->Push(vm, lua);
        if (auto* box = dynamic_cast<Box*>(object); box && box->GetType().IsTrivial()) {
            return PushStruct(box->Content(), box->Data());
        }
    }

    const Value kept = value;  // Allocating may run a finaliser that lets go of the caller's value.
    // The body is raw memory until now, so the value is constructed there, not assigned.
    std::construct_at(&PushUserdata(TypeOfReference(kept), sizeof(Value)).Held(), kept);
    vm.PushUserdataCache(lua);
    lua_pushlightuserdata(lua, const_cast<void*>(kept.Identity()));
    // The userdata lies under the cache and the key. The copy goes into the cache, and the first
    // one stays as the result.
    lua_pushvalue(lua, -3);
    lua_rawset(lua, -3);
    lua_pop(lua, 1);
}

// Leaves the cached userdata on the stack, or nothing at all on a miss, so that the caller can go
// on pushing.
bool LuaStack::PushCached(const Value& value) const {
    vm.PushUserdataCache(lua);
    lua_pushlightuserdata(lua, const_cast<void*>(value.Identity()));
    lua_rawget(lua, -2);
    const bool isCached = !lua_isnil(lua, -1);
    if (isCached) {
        lua_replace(lua, -2);
    } else {
        lua_pop(lua, 2);
    }
    return isCached;
}

void LuaStack::PushStruct(const TypeRef& type, const void* data) const {
    const Type* registered = type.GetType();
    if (!registered || !registered->IsTrivial()) return Push(type.box(data));

    Reserve();
    Userdata& userdata = PushUserdata(*registered, type.size);
    // Tells readers that the body is the struct's bytes and not a Value. Only the pointer is kept,
    // so the TypeRef must outlive the userdata.
    userdata.structType = &type;
    std::memcpy(userdata.Body(), data, type.size);
}

// Returns with the body still unfilled; the caller must fill it at once, before Lua code can see
// it.
Userdata& LuaStack::PushUserdata(const Type& type, size_t bodySize) const {
    vm.Classes().PushMetatable(lua, type);
    auto* userdata = new (lua_newuserdata(lua, sizeof(Userdata) + bodySize)) Userdata;
    userdata->type = &type;
    lua_insert(lua, -2);
    lua_setmetatable(lua, -2);
    return *userdata;
}

Value LuaStack::ToValue(int index) const {
    switch (lua_type(lua, index)) {
        case LUA_TNONE:
        case LUA_TNIL: return {};
        case LUA_TBOOLEAN: return lua_toboolean(lua, index) != 0;
        case LUA_TNUMBER: return lua_tonumber(lua, index);
        // The length is passed on, so zero bytes within the text survive.
        case LUA_TSTRING: return std::string(lua_tostring(lua, index), lua_objlen(lua, index));
    }

    Reserve();
    if (Userdata* userdata = Userdata::At(lua, index)) {
        // A struct in place is copied into a new box, so changes to it do not reach the script's;
        // anything else is shared.
        return userdata->structType ? userdata->structType->box(userdata->Body()) : userdata->Held();
    }
    if (const Type* type = ClassBinder::ClassAt(lua, index)) return type;
    switch (lua_type(lua, index)) {
        case LUA_TTABLE: return std::make_shared<LuaTable>(vm, lua, index);
        case LUA_TFUNCTION: return std::make_shared<LuaFunction>(vm, lua, index);
        case LUA_TTHREAD: return std::make_shared<LuaThread>(vm, lua, index);
        default:  // cjson.null has no address.
            return lua_topointer(lua, index) ? std::make_shared<LuaOpaque>(vm, lua, index) : nullptr;
    }
}

List LuaStack::ToList(int index) const {
    Reserve();
    List list(lua_objlen(lua, index));
    for (size_t at = 0; at < list.size(); ++at) {
        // Lua counts from 1 and the list from 0. The raw read runs no `__index`, and a nil within
        // the length becomes an absent item.
        lua_rawgeti(lua, index, static_cast<int>(at + 1));
        list[at] = ToValue(-1);
        lua_pop(lua, 1);
    }
    return list;
}

Table LuaStack::ToTable(int index) const {
    Reserve();
    Table table;
    // The pop takes only the value, as lua_next needs the key to go on. ToValue leaves a numeric
    // key a number; turning it into a string in place would confuse lua_next.
    for (lua_pushnil(lua); lua_next(lua, index); lua_pop(lua, 1)) table.Set(ToValue(-2), ToValue(-1));
    return table;
}

Value LuaStack::ResultsAbove(int base) const {
    const int top = lua_gettop(lua);
    // With `base` 2, a top of 2 gives an absent value, 3 gives the value itself, and 5 gives a
    // list of three. The results stay on the stack.
    if (top <= base + 1) return top > base ? ToValue(top) : Value();
    const ListPtr results = MakeList();
    for (int index = base + 1; index <= top; ++index) results->push_back(ToValue(index));
    return results;
}

}  // namespace zorva
