#pragma once

#include <vector>

#include "base/DateTime.h"
#include "core/json/Guid.h"
#include "core/json/JSONNode.h"

// Accessors for the rarer value types. Like those of `JSONNode` they never fail: what does not parse reads as zero.
namespace zorva::json {

/// An exact decimal number, kept as its plain text ("-12.50"). Its digits fit 96 bits, at most 28 after the point.
class Decimal {
public:
    /// Reads digits with an optional sign, point and "," group separators; surplus fraction digits are rounded off.
    static std::optional<Decimal> TryParse(std::string_view text);
    const std::string& ToString() const { return text; }

private:
    std::string text = "0";
};

Decimal AsDecimal(const JSONNode& node);
char16_t AsChar(const JSONNode& node);
uint32_t AsUInt(const JSONNode& node);
DateTime AsDateTime(const JSONNode& node);
TimeSpan AsTimeSpan(const JSONNode& node);
Guid AsGuid(const JSONNode& node);

// The narrow integers keep the low bits of `AsInt`; they are written with `SetInt`.
inline uint8_t AsByte(const JSONNode& node) {
    return static_cast<uint8_t>(node.AsInt());
}
inline int8_t AsSByte(const JSONNode& node) {
    return static_cast<int8_t>(node.AsInt());
}
inline int16_t AsShort(const JSONNode& node) {
    return static_cast<int16_t>(node.AsInt());
}
inline uint16_t AsUShort(const JSONNode& node) {
    return static_cast<uint16_t>(node.AsInt());
}

// Nothing unless the node is an array.
std::optional<std::vector<uint8_t>> AsByteArray(const JSONNode& node);
std::optional<std::vector<std::string>> AsStringArray(const JSONNode& node);
// Only an array takes a present value: it is emptied and then holds one node per entry. An absent text is null.
void SetByteArray(const JSONNode& node, const std::optional<std::vector<uint8_t>>& bytes);
void SetStringArray(const JSONNode& node, const std::optional<std::vector<std::optional<std::string>>>& texts);

void SetChar(const JSONNode& node, char16_t unit);
inline void SetUInt(const JSONNode& node, uint32_t value) {
    node.SetDouble(value);
}

/// A decimal, date-time, time span or GUID: the values that travel as their text.
template <class T>
concept TextValue =
    std::same_as<T, Decimal> || std::same_as<T, DateTime> || std::same_as<T, TimeSpan> || std::same_as<T, Guid>;

void SetTextValue(const JSONNode& node, const TextValue auto& value) {
    node.SetValue(value.ToString());
}

/// Replaces the elements of an array with bytes or texts; other kinds are left alone.
template <class T>
void SetElements(const JSONNode& node, const std::vector<T>& elements) {
    if (!node.IsArray()) return;
    node.Clear();
    for (const T& element : elements) node.Add(element);
}

JSONNode ToNode(char16_t unit);
JSONNode ToNode(const TextValue auto& value) {
    return value.ToString();
}

template <class T>
JSONNode ToNode(const std::vector<T>& elements) {
    JSONArray array;
    SetElements(array, elements);
    return array;
}

}  // namespace zorva::json
