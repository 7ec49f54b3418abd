/*
 * Converts texts to bytes and back in three encodings, and bytes to Base64 and back with OpenSSL's
 * block functions. UTF-8 passes through directly, while the other encodings go by way of UTF-16
 * units. OpenSSL's decoder is laxer than this format, so the input is checked before it gets
 * there.
 */
#include "core/codecs/Base64.h"

#include <openssl/evp.h>

#include <algorithm>

#include "base/Errors.h"

namespace zorva {
namespace {

// Encoding this much makes 1,431,655,768 characters, which an `int` still holds.
constexpr size_t LongestInput = 1 << 30;  // The library counts in `int`.

int CheckedLength(size_t length) {
    if (length > LongestInput) throw ArgumentError("Too much data for Base64");
    return static_cast<int>(length);
}

bool IsDigit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

ByteArray EncodeText(TextEncoding encoding, std::string_view text) {
    if (encoding == TextEncoding::Utf8) return ToBytes(text);
    ByteArray bytes;
    for (const char16_t unit : ToUtf16(text)) {
        if (encoding == TextEncoding::Ascii) {
            bytes.push_back(unit < 0x80 ? unit : '?');
        } else {
            // Low byte first: the euro sign, U+20AC, becomes AC 20.
            bytes.push_back(unit & 0xFF);
            bytes.push_back(unit >> 8);
        }
    }
    return bytes;
}

std::string DecodeText(TextEncoding encoding, ByteSpan bytes) {
    if (encoding == TextEncoding::Utf8) return ToValidUtf8(AsText(bytes));
    std::u16string units;
    if (encoding == TextEncoding::Ascii) {
        for (const uint8_t byte : bytes) units += byte < 0x80 ? static_cast<char16_t>(byte) : u'?';
    } else {
        for (size_t i = 0; i < bytes.size(); i += 2) {
            // An odd byte at the end is half a unit and becomes the replacement character: 41 00
            // 42 gives "A" and that character.
            units += static_cast<char16_t>(i + 1 < bytes.size() ? bytes[i] | bytes[i + 1] << 8 : ReplacementCharacter);
        }
    }
    return ToUtf8(units);
}

std::string Base64::FromBytes(ByteSpan bytes) {
    // Every started group of 3 bytes makes 4 characters: 4 bytes give (4 + 2) / 3 * 4 = 8. The
    // library also writes a zero after them, which falls on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<uint8_t*>(text.data()), bytes.data(), CheckedLength(bytes.size()));
    return text;
}

ByteArray Base64::ToBytes(std::string_view base64) {
    std::string text(base64);
    std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // The library would take "=" anywhere, and decodes the padding as bytes.
    const size_t padding = text.size() - (text.find_last_not_of('=') + 1);
    // For a text of nothing but "=", `find_last_not_of` gives `npos`, and adding 1 wraps to 0, so
    // all of it counts as padding: "====" is refused, while an empty text passes.
    if (text.size() % 4 != 0 || padding > 2 || !std::all_of(text.begin(), text.end() - padding, IsDigit)) {
        throw FormatError("The text is not Base64");
    }
    ByteArray bytes(text.size() / 4 * 3);
    EVP_DecodeBlock(bytes.data(), AsBytes(text).data(), CheckedLength(text.size()));
    // The library decodes each "=" as zero bits. "TQ==" fills 3 bytes, of which the 2 for the
    // padding are cut off, leaving "M".
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace zorva
