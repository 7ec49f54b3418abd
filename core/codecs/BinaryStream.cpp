/*
 * Holds the parts of the binary format that are not templates: variable-length counts, texts, and
 * the bounds check that every read goes through.
 */
#include "core/codecs/BinaryStream.h"

#include "base/Errors.h"

namespace zorva {

void BinaryWriter::WriteCount(size_t count) {
    // The high bit marks that more groups follow: 300 is written as AC 02.
    for (; count >= 0x80; count >>= 7) Write(static_cast<uint8_t>(count | 0x80));
    Write(static_cast<uint8_t>(count));
}

void BinaryWriter::WriteText(std::string_view text) {
    WriteCount(text.size());
    WriteBytes(AsBytes(text));
}

ByteSpan BinaryReader::ReadBytes(size_t count) {
    // Checked before `rest` moves, so a failed read consumes nothing.
    if (count > rest.size()) throw FormatError("The data ends too early");
    const ByteSpan bytes = rest.first(count);
    rest = rest.subspan(count);
    return bytes;
}

size_t BinaryReader::ReadCount() {
    size_t count = 0;
    // At most five groups, with shifts from 0 to 28. If the fifth still announces another, the
    // length is malformed.
    for (int shift = 0; shift < 32; shift += 7) {
        const auto group = Read<uint8_t>();
        count |= static_cast<size_t>(group & 0x7F) << shift;
        if (group < 0x80) return count;
    }
    throw FormatError("The data holds a malformed length");
}

}  // namespace zorva
