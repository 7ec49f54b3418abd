#pragma once

#include <string>
#include <string_view>

#include "base/Text.h"

namespace zorva {

/// `Ascii` writes "?" for every UTF-16 unit beyond it; `Utf16` is little-endian.
enum class TextEncoding { Utf8, Utf16, Ascii };

ByteArray EncodeText(TextEncoding encoding, std::string_view text);
std::string DecodeText(TextEncoding encoding, ByteSpan bytes);

/// The standard alphabet with "=" padding and no line breaks. Decoding skips blanks and line breaks, and throws
/// `FormatError` for anything else that is not Base64.
struct Base64 {
    static std::string FromBytes(ByteSpan bytes);
    static ByteArray ToBytes(std::string_view base64);

    static std::string EncodeBase64(TextEncoding encode, std::string_view source) {
        return FromBytes(EncodeText(encode, source));
    }
    static std::string DecodeBase64(TextEncoding encode, std::string_view result) {
        return DecodeText(encode, ToBytes(result));
    }
    static std::string EncodeBase64(std::string_view source) { return EncodeBase64(TextEncoding::Utf8, source); }
    static std::string DecodeBase64(std::string_view result) { return DecodeBase64(TextEncoding::Utf8, result); }
};

}  // namespace zorva
