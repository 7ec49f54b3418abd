/*
 * Feeds bytes to an OpenSSL digest context piece by piece and spells the result in hexadecimal,
 * with a string added in one piece and a file in chunks.
 */
#include "core/codecs/MD5Util.h"

#include <openssl/evp.h>

#include <array>
#include <memory>

#include "base/Errors.h"
#include "core/files/File.h"

namespace zorva {
namespace {

void Check(bool succeeded) {
    if (!succeeded) throw StateError("MD5 is not available");
}

}  // namespace

MD5Util::Digest::Digest() : context(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
    // A null context stops at the && and never reaches OpenSSL.
    Check(context && EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr));
}

void MD5Util::Digest::Add(ByteSpan bytes) {
    Check(EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()));
}

std::string MD5Util::Digest::Finish() {
    std::array<uint8_t, 16> digest{};
    Check(EVP_DigestFinal_ex(context.get(), digest.data(), nullptr));
    std::string digits;
    // The padding keeps the zero of a byte such as 0x0A, so 16 bytes give 32 digits.
    for (const uint8_t byte : digest) digits += fmt::format("{:02X}", byte);
    return digits;
}

std::string MD5Util::GetMD5(std::string_view str) {
    Digest digest;
    digest.Add(AsBytes(str));
    return digest.Finish();
}

std::string MD5Util::GetMD5WithFile(const std::string& filepath) {
    FileStream file(filepath, FileStream::Mode::Read);
    Digest digest;
    ByteArray buffer(FileStream::ChunkSize);
    for (ByteSpan chunk; !(chunk = file.Read(buffer)).empty();) digest.Add(chunk);
    return digest.Finish();
}

}  // namespace zorva
