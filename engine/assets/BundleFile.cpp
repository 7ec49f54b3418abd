/*
 * Writes a bundle as a header and a checksummed body, and reads it back from memory or piece by
 * piece from a file. BundleFileReader only gathers bytes: its constructor reads the header to
 * learn the size, ReadMore fills the buffer, and Finish passes the whole to Parse, which does the
 * checking of the body.
 */
#include "engine/assets/BundleFile.h"

#include <zlib.h>

#include <algorithm>

#include "base/Errors.h"
#include "core/codecs/BinaryStream.h"
#include "core/files/File.h"

namespace zorva::engine {
namespace {

constexpr std::string_view Magic = "ZBND";
constexpr uint32_t FormatVersion = 1;
// Magic, version, body size and checksum take 4 + 4 + 8 + 4 bytes.
constexpr size_t HeaderSize = 20;

struct Header {
    uint64_t bodySize;
    uint32_t checksum;
};

Header ReadHeader(BinaryReader& reader) {
    if (AsText(reader.ReadBytes(Magic.size())) != Magic) throw FormatError("This is not a bundle");
    const auto version = reader.Read<uint32_t>();
    if (version != FormatVersion) Throw<FormatError>("The bundle has the unknown format {}", version);
    // Braces evaluate their items from left to right, so the size is read before the checksum, as
    // Serialize wrote them.
    return {reader.Read<uint64_t>(), reader.Read<uint32_t>()};
}

uint32_t Checksum(ByteSpan bytes) {
    return static_cast<uint32_t>(crc32_z(0, bytes.data(), bytes.size()));
}

[[noreturn]] void ThrowTruncated() {
    throw FormatError("The bundle is truncated");
}

}  // namespace

ByteArray BundleFile::Serialize() const {
    BinaryWriter body;
    body.WriteText(name);
    body.WriteCount(files.size());
    for (const auto& [path, content] : files) {
        body.WriteText(path);
        body.WriteText(AsText(content));
    }

    BinaryWriter whole;
    whole.WriteBytes(AsBytes(Magic));
    whole.Write(FormatVersion);
    whole.Write(uint64_t{body.bytes.size()});
    whole.Write(Checksum(body.bytes));
    whole.WriteBytes(body.bytes);
    return std::move(whole.bytes);
}

BundleFile BundleFile::Parse(ByteSpan bytes) {
    BinaryReader whole(bytes);
    const Header header = ReadHeader(whole);
    // More bytes than needed are fine, so other data may follow the bundle.
    if (header.bodySize > whole.Rest().size()) ThrowTruncated();
    BinaryReader body(whole.ReadBytes(header.bodySize));
    // Comes before the counts and lengths in the body are used.
    if (Checksum(body.Rest()) != header.checksum) throw FormatError("The bundle is damaged");

    BundleFile bundle{body.ReadText()};
    for (size_t left = body.ReadCount(); left > 0; --left) {
        std::string path = body.ReadText();
        const ByteSpan content = body.ReadBytes(body.ReadCount());
        bundle.files[std::move(path)].assign(content.begin(), content.end());
    }
    return bundle;
}

BundleFileReader::BundleFileReader(const std::string& path, int64_t offset)
    : stream(std::make_unique<FileStream>(path, FileStream::Mode::Read)), bytes(HeaderSize) {
    const int64_t length = stream->Length();
    if (offset < 0 || offset > length) Throw<FormatError>("The offset {} lies outside the file", offset);
    stream->Seek(offset);
    ReadMore(HeaderSize);
    BinaryReader reader(bytes);
    const uint64_t bodySize = ReadHeader(reader).bodySize;
    // The read above has thrown if fewer than 20 bytes were left, so the subtraction does not
    // wrap. With a length of 100 and an offset of 30, the body may have 50 bytes. The check also
    // keeps a false size from reserving memory.
    if (bodySize > static_cast<uint64_t>(length - offset) - HeaderSize) ThrowTruncated();
    // Growing keeps the header bytes, which Parse reads again.
    bytes.resize(HeaderSize + bodySize);
}

BundleFileReader::~BundleFileReader() = default;

bool BundleFileReader::ReadMore(size_t count) {
    // Clipped to what is missing, so Finish can simply ask for the full size.
    const size_t end = filled + std::min(count, bytes.size() - filled);
    while (filled < end) {
        // One read may give less than was asked for; none at all means that the file has ended.
        const size_t read = stream->Read(std::span(bytes).subspan(filled, end - filled)).size();
        if (read == 0) ThrowTruncated();
        filled += read;
    }
    return filled < bytes.size();
}

BundleFile BundleFileReader::Finish() {
    ReadMore(bytes.size());
    return BundleFile::Parse(bytes);
}

}  // namespace zorva::engine
