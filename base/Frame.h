#pragma once

#include <span>

#include "base/TypeRef.h"

namespace zorva {

/// The arguments and results of one call, wherever they lie: in Values, or on a script's stack. Typed C++ code is
/// reached through it without copying them first. An argument past the last reads as absent.
class Frame {
public:
    /// What an argument is, as far as choosing an overload needs to know.
    struct Shape {
        Value::Kind kind = Value::Kind::Absent;
        const Type* type = nullptr;  // Of a live object or a struct.
        bool isWhole = false;        // A number without a fraction.
        bool isScriptTable = false;  // It can also be read as a list or a table.
    };

    size_t Count() const { return count; }

    virtual Shape ShapeOf(size_t index) const = 0;
    /// For messages.
    virtual std::string NameOf(size_t index) const = 0;
    /// Throws the CastError that says which argument is wrong, and what was expected.
    [[noreturn]] void Reject(size_t index, const TypeRef& wanted) const;

    // Each read rejects an argument of the wrong kind.
    virtual bool ReadBool(size_t index) = 0;
    /// Drops a fraction.
    virtual int64_t ReadInteger(size_t index, const TypeRef& wanted) = 0;
    virtual double ReadNumber(size_t index) = 0;
    /// Absent is "". The view lasts as long as the frame.
    virtual std::string_view ReadText(size_t index) = 0;
    /// Null when absent or destroyed. The object may be of any class.
    virtual Object* ReadObject(size_t index, const TypeRef& wanted) = 0;
    virtual const void* ReadStruct(size_t index, const TypeRef& wanted) = 0;
    /// Never rejects. A script's table is copied to a List or a Table when `wanted` asks for one.
    virtual Value ReadValue(size_t index, const TypeRef& wanted) = 0;

    virtual void PushBool(bool value) = 0;
    virtual void PushInt32(int32_t value) = 0;
    virtual void PushInt64(int64_t value) = 0;
    virtual void PushFloat(float value) = 0;
    virtual void PushDouble(double value) = 0;
    virtual void PushText(std::string_view text) = 0;
    virtual void PushObject(const Object* object) = 0;
    virtual void PushStruct(const TypeRef& type, const void* data) = 0;
    virtual void PushValue(const Value& value) = 0;

protected:
    explicit Frame(size_t count) : count(count) {}
    ~Frame() = default;

    size_t count;
};

/// Arguments by address, so that passing a Value on does not copy it.
using Arguments = std::span<const Value* const>;

/// The frame of a call whose arguments are Values.
class ValueFrame final : public Frame {
public:
    explicit ValueFrame(Arguments arguments = {}) : Frame(arguments.size()), arguments(arguments) {}

    /// Absent when nothing was pushed, the one result, or a list of several.
    Value TakeResult() { return std::move(result); }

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
    const Value& Argument(size_t index) const;
    void Push(Value value);

    Arguments arguments;
    Value result;
    size_t pushed = 0;
};

/// A real as an integer argument: without its fraction, and nothing when it is out of range.
inline std::optional<int64_t> TruncateArgument(double number) {
    if (!(number >= -0x1p63 && number < 0x1p63)) return std::nullopt;
    return static_cast<int64_t>(number);
}

}  // namespace zorva
