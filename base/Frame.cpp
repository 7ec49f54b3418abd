/*
 * Serves typed reads and pushes for a call whose arguments are Values. Each read goes through
 * Argument, checks the kind and ends in Reject when it does not fit, while ReadValue takes
 * anything. Results gather in one Value through Push, to be fetched with TakeResult after the
 * call.
 */
#include "base/Frame.h"

#include <cmath>

#include "base/Type.h"

namespace zorva {

void Frame::Reject(size_t index, const TypeRef& wanted) const {
    Throw<CastError>("argument {}: expected {}, got {}", index + 1, wanted.Name(), NameOf(index));
}

const Value& ValueFrame::Argument(size_t index) const {
    // One shared absent Value, so that the returned reference outlives this call.
    static const Value absent;
    return index < count ? *arguments[index] : absent;
}

Frame::Shape ValueFrame::ShapeOf(size_t index) const {
    const Value& value = Argument(index);
    const Object* object = value.TryAs<Object>();
    // NaN differs from itself and so is not whole.
    return {.kind = value.GetKind(),
            .type = object ? &object->GetType() : nullptr,
            .isWhole = value.IsNumber() && std::trunc(value.ToDouble()) == value.ToDouble()};
}

std::string ValueFrame::NameOf(size_t index) const {
    const Value& value = Argument(index);
    return value.IsNumber() ? value.ToString() : value.KindName();
}

bool ValueFrame::ReadBool(size_t index) {
    const Value& value = Argument(index);
    if (!value.IsBool() && !value.IsAbsent()) Reject(index, {TypeRef::Kind::Bool});
    return value.ToBool();
}

int64_t ValueFrame::ReadInteger(size_t index, const TypeRef& wanted) {
    const Value& value = Argument(index);
    // Integers skip the detour through double, which would lose digits beyond 2^53. Other numbers
    // are cut toward zero, 2.9 to 2 and -2.9 to -2; NaN and anything outside the int64 range is
    // rejected.
    if (value.IsInteger()) return value.ToInt64();
    const std::optional<int64_t> integer = value.IsNumber() ? TruncateArgument(value.ToDouble()) : std::nullopt;
    if (!integer) Reject(index, wanted);
    return *integer;
}

double ValueFrame::ReadNumber(size_t index) {
    if (!Argument(index).IsNumber()) Reject(index, {TypeRef::Kind::Double});
    return Argument(index).ToDouble();
}

std::string_view ValueFrame::ReadText(size_t index) {
    const Value& value = Argument(index);
    if (value.IsAbsent()) return "";
    if (!value.IsText()) Reject(index, {TypeRef::Kind::Text});
    return value.AsText();
}

Object* ValueFrame::ReadObject(size_t index, const TypeRef& wanted) {
    const Value& value = Argument(index);
    if (!value.IsAbsent() && !value.IsObject() && !value.IsCallback()) Reject(index, wanted);
    return value.AsObject();
}

const void* ValueFrame::ReadStruct(size_t index, const TypeRef& wanted) {
    Box* box = Argument(index).TryAs<Box>();
    // The caller gets a bare pointer that it can't check, so the box must hold exactly the wanted
    // type.
    if (!box || *box->Content().native != *wanted.native) Reject(index, wanted);
    return box->Data();
}

Value ValueFrame::ReadValue(size_t index, const TypeRef&) {
    return Argument(index);
}

void ValueFrame::PushBool(bool value) {
    Push(value);
}
void ValueFrame::PushInt32(int32_t value) {
    Push(value);
}
void ValueFrame::PushInt64(int64_t value) {
    Push(value);
}
void ValueFrame::PushFloat(float value) {
    Push(value);
}
void ValueFrame::PushDouble(double value) {
    Push(value);
}
void ValueFrame::PushText(std::string_view text) {
    Push(text);
}
void ValueFrame::PushObject(const Object* object) {
    Push(object);
}
void ValueFrame::PushStruct(const TypeRef& type, const void* data) {
    Push(type.box(data));
}
void ValueFrame::PushValue(const Value& value) {
    Push(value);
}

// Counts the pushes instead of looking at the result, because a single result may itself be a list
// or absent. Pushing 1, 2 and 3 leaves 1, then [1, 2], then [1, 2, 3].
void ValueFrame::Push(Value value) {
    if (++pushed == 1) {
        result = std::move(value);
        return;
    }
    if (pushed == 2) result = MakeList({result});
    result.AsList()->push_back(std::move(value));
}

}  // namespace zorva
