#pragma once

#include <string>
#include <string_view>

namespace zorva {

/// MD5 digests as 32 upper-case hexadecimal digits. Any thread may use it.
struct MD5Util {
    /// For bytes, pass `AsText(bytes)`.
    static std::string GetMD5(std::string_view str);
    /// Throws `IoError`.
    static std::string GetMD5WithFile(const std::string& filepath);
};

}  // namespace zorva
