#include "platform/telemetry/ByteStream.h"

#include <algorithm>

#include "base/TypeBuilder.h"

namespace zorva {

void ByteStream::Describe(TypeBuilder<ByteStream>& type) {
    type.Method("Write", [](ByteStream& self, const ByteArray& bytes) { self.Write(bytes); })
        .Method("Flush", &ByteStream::Flush);
}

void MemoryStream::Describe(TypeBuilder<MemoryStream>& type) {
    type.Base<ByteStream>().Constructor<ByteArray>({Value()}).Method("ToArray", &MemoryStream::ToArray);
}

ByteSpan MemoryStream::Read(std::span<uint8_t> buffer) {
    const size_t count = std::min(buffer.size(), content.size() - position);
    std::copy_n(content.data() + position, count, buffer.data());
    position += count;
    return buffer.first(count);
}

}  // namespace zorva
