/*
 * Reads the arguments of a native call from Lua stack slots and pushes its results above them.
 * ShapeOf and NameOf describe an argument without converting it, while the Read methods convert it
 * or call Reject. An index past the arguments reads as an empty slot, so a missing argument mostly
 * behaves like nil. The Push methods count each result once, and the narrower ones do so by
 * passing on to PushDouble or PushValue.
 */
#include "scripting/lua/LuaFrame.h"

#include <cmath>

#include "base/Numbers.h"
#include "scripting/lua/LuaVar.h"

namespace zorva {

// Pads with nils first, each becoming the next argument, then puts defaults over the nils of
// optional parameters. With two required parameters and one optional, a call with one argument is
// padded to three: the second stays nil and the third takes defaults[0]. An explicit nil takes the
// default too. A rest parameter gets no padding.
void LuaFrame::FillGaps(const MethodInfo& method) {
    const size_t fixed = method.parameters.size() - (method.parameters.back()->kind == TypeRef::Kind::Rest);
    for (; count < fixed; ++count) stack.Push({});
    for (size_t index = method.RequiredCount(); index < fixed; ++index) {
        if (!lua_isnil(lua, Slot(index))) continue;
        stack.Push(method.defaults[index - method.RequiredCount()]);
        lua_replace(lua, Slot(index));
    }
}

Frame::Shape LuaFrame::ShapeOf(size_t index) const {
    using enum Value::Kind;
    const int slot = Slot(index);
    if (Userdata* userdata = Userdata::At(lua, slot)) {
        // A struct in place has no Value behind it, so Held must not be read for it.
        return {.kind = userdata->structType ? Object : userdata->Held().GetKind(), .type = userdata->type};
    }
    switch (lua_type(lua, slot)) {
        case LUA_TNONE:
        case LUA_TNIL: return {};
        case LUA_TBOOLEAN: return {Bool};
        case LUA_TNUMBER:
            // 3.0 is whole and 3.5 is not; NaN equals nothing, itself included, and so is not
            // whole.
            return {.kind = Double, .isWhole = std::trunc(lua_tonumber(lua, slot)) == lua_tonumber(lua, slot)};
        case LUA_TSTRING: return {Text};
        case LUA_TFUNCTION: return {Callback, typeSlot<LuaFunction>};
        case LUA_TTABLE:
            // A class table is a Lua table too, so this test must come before the general case.
            if (ClassBinder::ClassAt(lua, slot)) return {Object, typeSlot<Type>};
            return {.kind = Object, .type = typeSlot<LuaTable>, .isScriptTable = true};
        default: return lua_topointer(lua, slot) ? Shape{Object, typeSlot<zorva::Object>} : Shape();
    }
}

std::string LuaFrame::NameOf(size_t index) const {
    const int slot = Slot(index);
    if (Userdata* userdata = Userdata::At(lua, slot))
        return (userdata->Self() ? "" : "a destroyed ") + userdata->type->Name();
    if (const Type* type = ClassBinder::ClassAt(lua, slot)) return "the class " + type->Name();
    if (lua_type(lua, slot) == LUA_TNUMBER) return DoubleToString(lua_tonumber(lua, slot));
    return lua_isnone(lua, slot) ? "nil" : luaL_typename(lua, slot);
}

bool LuaFrame::ReadBool(size_t index) {
    const int slot = Slot(index);
    // Lua numbers its types none -1, nil 0, boolean 1, so this lets a missing argument and nil
    // through as false and rejects the rest, even 0.
    if (lua_type(lua, slot) > LUA_TBOOLEAN) Reject(index, Convert<bool>::type);
    return lua_toboolean(lua, slot);
}

int64_t LuaFrame::ReadInteger(size_t index, const TypeRef& wanted) {
    const int slot = Slot(index);
    // A 64-bit id comes as text, as a double would lose its last digits.
    if (wanted.size == sizeof(int64_t) && lua_type(lua, slot) == LUA_TSTRING) {
        // "9007199254740993" is kept whole here, where a double would end in 2. Text that does not
        // parse goes on to the number conversion below.
        if (const std::optional<int64_t> id = TryParseInt64(ReadText(index))) return *id;
    }
    int isNumber = 0;
    const std::optional<int64_t> integer = TruncateArgument(lua_tonumberx(lua, slot, &isNumber));
    if (!isNumber || !integer) Reject(index, wanted);
    return *integer;
}

double LuaFrame::ReadNumber(size_t index) {
    int isNumber = 0;
    const double number = lua_tonumberx(lua, Slot(index), &isNumber);
    if (!isNumber) Reject(index, Convert<double>::type);
    return number;
}

std::string_view LuaFrame::ReadText(size_t index) {
    size_t length = 0;
    // Lua turns a number into a string in the slot itself, so the argument is text from then on.
    // The view points into Lua's memory and lasts only while that string is held.
    if (const char* text = lua_tolstring(lua, Slot(index), &length)) return {text, length};
    if (!lua_isnoneornil(lua, Slot(index))) Reject(index, Convert<std::string>::type);
    return "";
}

Object* LuaFrame::ReadObject(size_t index, const TypeRef& wanted) {
    if (lua_isnoneornil(lua, Slot(index))) return nullptr;
    Userdata* userdata = Userdata::At(lua, Slot(index));
    // The caller gets a plain pointer, so something must keep the object alive: the userdata does
    // for what it holds, and `temporaries` does, as long as the frame, for what ToValue makes.
    const Value& value =
        userdata && !userdata->structType ? userdata->Held() : temporaries.emplace_back(stack.ToValue(Slot(index)));
    if (!value.IsObject() && !value.IsCallback() && !value.IsAbsent()) Reject(index, wanted);
    return value.AsObject();
}

// Gives the address of the struct inside the userdata or its box, not a copy, so it must not
// outlive the argument.
const void* LuaFrame::ReadStruct(size_t index, const TypeRef& wanted) {
    Userdata* userdata = Userdata::At(lua, Slot(index));
    if (!userdata) Reject(index, wanted);
    if (userdata->structType) {
        if (userdata->type != wanted.GetType()) Reject(index, wanted);
        return userdata->Body();
    }
    Box* box = userdata->Held().TryAs<Box>();
    if (!box || *box->Content().native != *wanted.native) Reject(index, wanted);
    return box->Data();
}

Value LuaFrame::ReadValue(size_t index, const TypeRef& wanted) {
    const int slot = Slot(index);
    // A list or table parameter gets a copy of the Lua table. For any other parameter ToValue
    // wraps the table itself, and later changes by the script show through.
    if (lua_istable(lua, slot)) {
        if (wanted.kind == TypeRef::Kind::List) return std::make_shared<List>(stack.ToList(slot));
        if (wanted.kind == TypeRef::Kind::Table) return std::make_shared<Table>(stack.ToTable(slot));
    }
    return stack.ToValue(slot);
}

void LuaFrame::PushBool(bool value) {
    CountPush();
    lua_pushboolean(lua, value);
}

void LuaFrame::PushInt32(int32_t value) {
    PushDouble(value);
}

void LuaFrame::PushInt64(int64_t value) {
    // Whole numbers beyond 2^53 are rounded here: 9007199254740993 reaches the script as
    // 9007199254740992.
    PushDouble(static_cast<double>(value));
}

void LuaFrame::PushFloat(float value) {
    PushDouble(value);
}

void LuaFrame::PushDouble(double value) {
    CountPush();
    lua_pushnumber(lua, value);
}

void LuaFrame::PushText(std::string_view text) {
    CountPush();
    lua_pushlstring(lua, text.data(), text.size());
}

void LuaFrame::PushObject(const Object* object) {
    PushValue(object);
}

void LuaFrame::PushStruct(const TypeRef& type, const void* data) {
    CountPush();
    stack.PushStruct(type, data);
}

void LuaFrame::PushValue(const Value& value) {
    CountPush();
    stack.Push(value);
}

}  // namespace zorva
