// The typed side of `JSONNode`: how each kind gives and takes plain values.

#include <charconv>

#include "base/Numbers.h"
#include "base/Text.h"
#include "core/json/JSONNode.h"
#include "core/json/JSONStorage.h"

namespace zorva {

using namespace json;

namespace {

/// When `node` is a lazy creator, writes a node made from `value` in its place.
template <class T>
bool WriteIfLazy(const JSONNode& node, T value) {
    auto* lazy = As<LazyStorage>(node);
    if (lazy) lazy->Write(value);
    return lazy != nullptr;
}

uint64_t UnsignedOrZero(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    uint64_t number = 0;
    return std::from_chars(text.begin(), text.end(), number).ptr == text.end() ? number : 0;
}

}  // namespace

std::string JSONNode::Value() const {
    switch (Tag()) {
        case JSONNodeType::String: return std::string(As<StringStorage>(*this)->m_Data.View());
        case JSONNodeType::Number: return DoubleToString(AsDouble());
        case JSONNodeType::Long: return std::to_string(AsLong());
        case JSONNodeType::Boolean: return std::string(BoolToString(AsBool()));
        case JSONNodeType::NullValue: return "null";
        default: return {};
    }
}

void JSONNode::SetValue(std::string_view text) const {
    if (auto* string = As<StringStorage>(*this)) {
        string->m_Data.Assign(text);
    } else if (auto* number = As<NumberStorage>(*this)) {
        number->m_Data = TryParseDouble(text).value_or(number->m_Data);
    } else if (auto* integer = As<LongStorage>(*this)) {
        integer->m_Data = TryParseInt64(text).value_or(integer->m_Data);
    } else if (auto* boolean = As<BoolStorage>(*this)) {
        boolean->m_Data = TryParseBool(text).value_or(boolean->m_Data);
    }
}

double JSONNode::AsDouble() const {
    if (auto* number = As<NumberStorage>(*this)) return number->m_Data;
    if (auto* integer = As<LongStorage>(*this)) return static_cast<double>(integer->m_Data);
    if (WriteIfLazy(*this, 0.0)) return 0;
    return TryParseDouble(Value()).value_or(0);
}

int32_t JSONNode::AsInt() const {
    return WriteIfLazy(*this, int32_t{0}) ? 0 : SaturatingCast<int32_t>(AsDouble());
}

int64_t JSONNode::AsLong() const {
    if (auto* number = As<NumberStorage>(*this)) return SaturatingCast<int64_t>(number->m_Data);
    if (auto* integer = As<LongStorage>(*this)) return integer->m_Data;
    if (WriteIfLazy(*this, int64_t{0})) return 0;
    return TryParseInt64(Value()).value_or(0);
}

uint64_t JSONNode::AsULong() const {
    if (IsString()) return UnsignedOrZero(Value());
    if (auto* number = As<NumberStorage>(*this); number && number->m_Data > 0) {
        return SaturatingCast<uint64_t>(number->m_Data);
    }
    return static_cast<uint64_t>(AsLong());
}

bool JSONNode::AsBool() const {
    if (auto* boolean = As<BoolStorage>(*this)) return boolean->m_Data;
    if (IsNull() || WriteIfLazy(*this, false)) return false;
    const std::string text = Value();
    return TryParseBool(text).value_or(!text.empty());
}

JSONNode JSONNode::AsArray() const {
    if (auto* lazy = As<LazyStorage>(*this)) return lazy->Write(JSONArray());
    return IsArray() ? *this : nullptr;
}

JSONNode JSONNode::AsObject() const {
    if (auto* lazy = As<LazyStorage>(*this)) return lazy->Write(JSONObject());
    return IsObject() ? *this : nullptr;
}

void JSONNode::SetDouble(double value) const {
    if (auto* number = As<NumberStorage>(*this)) {
        number->m_Data = value;
    } else if (auto* integer = As<LongStorage>(*this)) {
        integer->m_Data = SaturatingCast<int64_t>(value);
    } else if (!WriteIfLazy(*this, value)) {
        SetValue(DoubleToString(value));
    }
}

void JSONNode::SetInt(int32_t value) const {
    if (!WriteIfLazy(*this, value)) SetDouble(value);
}

void JSONNode::SetLong(int64_t value) const {
    if (!WriteIfLazy(*this, value)) SetValue(std::to_string(value));
}

void JSONNode::SetULong(uint64_t value) const {
    if (auto* integer = As<LongStorage>(*this)) {
        integer->m_Data = static_cast<int64_t>(value);
    } else if (!WriteIfLazy(*this, value)) {
        SetValue(std::to_string(value));
    }
}

void JSONNode::SetBool(bool value) const {
    if (!WriteIfLazy(*this, value)) SetValue(value ? "true" : "false");
}

}  // namespace zorva
