#include "net/wire/SocketStream.h"

#include "base/TypeBuilder.h"

namespace zorva::net {
namespace {

BytesPtr NewBuffer(int64_t size) {
    constexpr int64_t largest = 1 << 28;  // A script's slip must not take all memory.
    return MakeBytes(ByteArray(CheckIndex(size, largest + 1)));
}

}  // namespace

void SocketStream::Describe(TypeBuilder<SocketStream>& type) {
    using Self = SocketStream;
    type.Constructor<>()
        .Method("InitStream", &Self::InitStream)
        .Property("srcBuf", &Self::srcBuf)
        .Property("Length", &Self::Length)
        .Field("position", &Self::position)
        .Method("CopyIn", &Self::CopyIn)
        .Method("GetData", &Self::GetData)
        .Method("ReadShort", &Self::Read<int16_t>)
        .Method("ReadFloat", &Self::Read<float>)
        .Method("ReadInt", &Self::Read<int32_t>)
        .Method("ReadLong", &Self::Read<int64_t>)
        .Method("ReadDoubld", &Self::Read<double>)
        .Method("ReadByte", &Self::Read<uint8_t>)
        .Method("ReadSByte", &Self::Read<int8_t>)
        .Method("ReadBoolean", [](Self& stream) { return stream.Read<uint8_t>() != 0; })
        .Method("ReadString", &Self::ReadString)
        .Method("WriteShort", &Self::Write<int16_t>)
        .Method("WriteFloat", &Self::Write<float>)
        .Method("WriteInt", &Self::Write<int32_t>)
        .Method("WriteLong", &Self::Write<int64_t>)
        .Method("WriteDouble", &Self::Write<double>)
        .Method("WriteByte", &Self::Write<uint8_t>)
        .Method("WriteBoolean", [](Self& stream, bool value) { stream.Write<uint8_t>(value); })
        .Method("WriteString", [](Self& stream, std::string_view text) { stream.WriteBytes(AsBytes(text)); })
        .Method("ArrayReverse", [](Self&, ByteArray& bytes) { std::ranges::reverse(bytes); });
}

void SocketStream::InitStream(int size) {
    _buf = size < 1 ? nullptr : NewBuffer(size);
    position = 0;
}

void SocketStream::CopyIn(const BytesPtr& dataBytes, int index, int length) {
    if (!dataBytes) return;
    const int64_t wanted = length == 0 ? std::ssize(*dataBytes) : length;
    if (!_buf) _buf = NewBuffer(index + wanted);

    const int64_t end = std::min<int64_t>(index + wanted, Length());
    if (index < Length() || wanted < 0) {
        const ByteArray source(dataBytes->begin(), dataBytes->begin() + CheckIndex(end - index, dataBytes->size() + 1));
        std::ranges::copy(source, Range(index, end - index).begin());
    }
    position = static_cast<int>(end);
}

ByteArray SocketStream::GetData(int pos, int len) const {
    const ByteSpan bytes = Range(pos, len);
    return {bytes.begin(), bytes.end()};
}

void SocketStream::WriteBytes(ByteSpan bytes) {
    std::ranges::copy(bytes, Advance(std::ssize(bytes)).begin());
}

std::span<uint8_t> SocketStream::Range(int64_t pos, int64_t len) const {
    if (!_buf || pos < 0 || len < 0 || pos + len > Length()) {
        Throw<IndexError>("{} bytes at {} lie outside a stream of {}", len, pos, Length());
    }
    return std::span(*_buf).subspan(pos, len);
}

std::span<uint8_t> SocketStream::Advance(int64_t len) {
    const std::span<uint8_t> bytes = Range(position, len);
    position += static_cast<int>(len);
    return bytes;
}

}  // namespace zorva::net
