/*
 * Reads and writes value types that a node has no accessor of its own for. The scalar readers hand
 * the node's text to a parser or its number to a cast, with a default value where parsing fails.
 * Arrays go through two shared templates, one for reading child by child and one for replacing the
 * contents. Decimals are parsed on digit strings throughout, so no binary rounding gets in.
 */
#include "core/json/JSONExtensions.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/Text.h"

namespace zorva::json {
namespace {

constexpr std::string_view LargestMantissa = "79228162514264337593543950335";
constexpr size_t MostFractionDigits = 28;

// Without leading zeros the longer number is the larger one, and between equal lengths text order
// is number order. All zeros leave an empty view, which fits.
bool FitsMantissa(std::string_view digits) {
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    return std::pair(digits.size(), digits) <= std::pair(LargestMantissa.size(), LargestMantissa);
}

/// The first `count` digits, rounded by the next one. `digits` starts with a zero, which takes a carry.
std::string RoundedDigits(const std::string& digits, size_t count) {
    std::string kept = digits.substr(0, count);
    if (count == digits.size() || digits[count] < '5') return kept;
    // The carry runs left over nines: "0995" cut to three digits goes from "099" to "100". The
    // leading zero ends the loop.
    auto digit = kept.rbegin();
    while (*digit == '9') *digit++ = '0';
    ++*digit;
    return kept;
}

template <class Read>
auto ReadElements(const JSONNode& node, Read read) -> std::optional<std::vector<decltype(read(node))>> {
    if (!node.IsArray()) return std::nullopt;
    std::vector<decltype(read(node))> elements;
    for (const JSONNode& child : node.Children()) elements.push_back(read(child));
    return elements;
}

template <class T>
void WriteElements(const JSONNode& node, const std::optional<std::vector<T>>& elements) {
    if (!node.IsArray() || !elements) return;
    node.Clear();
    for (const T& element : *elements) node.Add(JSONNode(element));
}

}  // namespace

std::optional<Decimal> Decimal::TryParse(std::string_view text) {
    text = Trim(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);

    const size_t point = std::min(text.find('.'), text.size());
    const std::string_view fraction = text.substr(std::min(point + 1, text.size()));
    std::string digits = "0" + std::string(text.substr(0, point));
    std::erase(digits, ',');
    const size_t wholeDigits = digits.size();
    digits += fraction;
    // A lone added zero means that no digit was given, as in "-" or ".". A second point, or a
    // comma after the point, fails here too.
    if (digits.size() == 1 || digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;

    size_t scale = std::min(fraction.size(), MostFractionDigits);
    // Each try rounds the full digits again, so 1.449 without a fraction gives 1, not 2 by way of
    // 1.45 and 1.5. If even the rounded whole part does not fit, there is no result.
    while (!FitsMantissa(RoundedDigits(digits, wholeDigits + scale))) {
        if (scale-- == 0) return std::nullopt;
    }
    digits = RoundedDigits(digits, wholeDigits + scale);
    const size_t firstSignificant = digits.find_first_not_of('0');
    if (scale > 0) digits.insert(wholeDigits, 1, '.');

    Decimal number;
    // One digit stays before the point: "0.05" has become "00.05" here and is cut back to "0.05".
    number.text = digits.substr(std::min(firstSignificant, wholeDigits - 1));
    // Zero takes no sign: "-0.00" reads as "0.00".
    if (negative && firstSignificant != std::string::npos) number.text.insert(0, 1, '-');
    return number;
}

Decimal AsDecimal(const JSONNode& node) {
    return Decimal::TryParse(node.Value()).value_or(Decimal());
}

char16_t AsChar(const JSONNode& node) {
    if (node.IsNumber()) return static_cast<char16_t>(node.AsInt());
    return node.IsString() ? ToUtf16(node.Value())[0] : u'\0';
}

uint32_t AsUInt(const JSONNode& node) {
    // Going through 64 bits lets a negative number wrap: -1 gives 4294967295.
    return static_cast<uint32_t>(SaturatingCast<int64_t>(node.AsDouble()));
}

DateTime AsDateTime(const JSONNode& node) {
    return DateTime::TryParse(node.Value()).value_or(DateTime());
}

TimeSpan AsTimeSpan(const JSONNode& node) {
    return TimeSpan::TryParse(node.Value()).value_or(TimeSpan());
}

Guid AsGuid(const JSONNode& node) {
    return Guid::TryParse(node.Value()).value_or(Guid());
}

std::optional<std::vector<uint8_t>> AsByteArray(const JSONNode& node) {
    return ReadElements(node, AsByte);
}

std::optional<std::vector<std::string>> AsStringArray(const JSONNode& node) {
    return ReadElements(node, [](const JSONNode& child) { return child.Value(); });
}

void SetByteArray(const JSONNode& node, const std::optional<std::vector<uint8_t>>& bytes) {
    WriteElements(node, bytes);
}

void SetStringArray(const JSONNode& node, const std::optional<std::vector<std::optional<std::string>>>& texts) {
    WriteElements(node, texts);
}

void SetChar(const JSONNode& node, char16_t unit) {
    if (node.IsString()) node.SetValue(ToUtf8({&unit, 1}));
    if (node.IsNumber()) node.SetInt(unit);
}

JSONNode ToNode(char16_t unit) {
    return ToUtf8({&unit, 1});
}

}  // namespace zorva::json
