#include "core/json/Guid.h"

#include <charconv>
#include <random>

#include "base/Text.h"

namespace zorva {
namespace {

constexpr size_t BareLength = 32;
constexpr size_t GroupedLength = 36;

bool StartsGroup(size_t byte) {
    return byte == 4 || byte == 6 || byte == 8 || byte == 10;
}

}  // namespace

Guid Guid::NewGuid() {
    std::random_device entropy;
    Guid guid;
    for (uint8_t& byte : guid.bytes) byte = static_cast<uint8_t>(entropy());
    guid.bytes[6] = (guid.bytes[6] & 0x0F) | 0x40;
    guid.bytes[8] = (guid.bytes[8] & 0x3F) | 0x80;
    return guid;
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    text = Trim(text);
    const bool bracketed =
        (text.starts_with('{') && text.ends_with('}')) || (text.starts_with('(') && text.ends_with(')'));
    if (bracketed && text.size() == GroupedLength + 2) text = text.substr(1, GroupedLength);
    if (text.size() != BareLength && text.size() != GroupedLength) return std::nullopt;

    Guid guid;
    const char* next = text.data();
    for (size_t i = 0; i < guid.bytes.size(); ++i, next += 2) {
        if (text.size() == GroupedLength && StartsGroup(i) && *next++ != '-') return std::nullopt;
        if (std::from_chars(next, next + 2, guid.bytes[i], 16).ptr != next + 2) return std::nullopt;
    }
    return guid;
}

std::string Guid::ToString() const {
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (StartsGroup(i)) text += '-';
        text += Digits[bytes[i] >> 4];
        text += Digits[bytes[i] & 0xF];
    }
    return text;
}

}  // namespace zorva
