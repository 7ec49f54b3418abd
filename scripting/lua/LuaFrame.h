#pragma once

#include "scripting/lua/LuaStack.h"

namespace zorva {

/// The frame of a call whose arguments lie on a Lua stack. As in Lua itself, a numeral serves as a number and a number
/// as text.
class LuaFrame final : public Frame {
public:
    LuaFrame(LuaStack stack, int first, int count) : Frame(count), stack(stack), lua(stack.lua), first(first) {}

    /// Gives each parameter an argument: its default, or else nil. The arguments must be on top of the stack.
    void Complete(const MethodInfo& method) {
        if (count < method.parameters.size() || !method.defaults.empty()) FillGaps(method);
    }
    int Pushed() const { return pushed; }

    Shape ShapeOf(size_t index) const override;
    std::string NameOf(size_t index) const override;

    bool ReadBool(size_t index) override;
    int64_t ReadInteger(size_t index, const TypeRef& wanted) override;
    double ReadNumber(size_t index) override;
    std::string_view ReadText(size_t index) override;
    Object* ReadObject(size_t index, const TypeRef& wanted) override;
    const void* ReadStruct(size_t index, const TypeRef& wanted) override;
    Value ReadValue(size_t index, const TypeRef& wanted) override;

    void PushBool(bool value) override;
    void PushInt32(int32_t value) override;
    void PushInt64(int64_t value) override;
    void PushFloat(float value) override;
    void PushDouble(double value) override;
    void PushText(std::string_view text) override;
    void PushObject(const Object* object) override;
    void PushStruct(const TypeRef& type, const void* data) override;
    void PushValue(const Value& value) override;

private:
    /// Past the arguments lie the results, so an index past them is sent further still, where there is nothing.
    int Slot(size_t index) const { return index < count ? first + static_cast<int>(index) : lua_gettop(lua) + 1; }
    void FillGaps(const MethodInfo& method);
    void CountPush() {
        if (++pushed % 4 == 0) stack.Reserve();
    }

    LuaStack stack;
    lua_State* lua;
    int first;
    int pushed = 0;
    List temporaries;  // References made for parameters that take a plain pointer.
};

}  // namespace zorva
