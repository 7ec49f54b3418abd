#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/Text.h"

struct evp_md_ctx_st;

namespace zorva {

/// MD5 digests as 32 upper-case hexadecimal digits. Any thread may use it.
struct MD5Util {
    /// The digest of bytes that come piece by piece. One thread at a time.
    class Digest {
    public:
        Digest();
        void Add(ByteSpan bytes);
        /// Once.
        std::string Finish();

    private:
        std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> context;
    };

    /// For bytes, pass `AsText(bytes)`.
    static std::string GetMD5(std::string_view str);
    /// Throws `IoError`.
    static std::string GetMD5WithFile(const std::string& filepath);
};

}  // namespace zorva
