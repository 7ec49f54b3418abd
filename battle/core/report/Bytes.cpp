#include "battle/core/report/Bytes.h"

#include <algorithm>
#include <bit>

#include "base/Errors.h"

namespace zorva::battle {
namespace {

constexpr size_t FirstCapacity = 16;

}  // namespace

Bytes Bytes::ReaderOf(ByteSpan data) {
    Bytes reader;
    reader.InitStream(static_cast<int32_t>(data.size()));
    reader.CopyIn(data, 0);
    reader.position = 0;
    return reader;
}

void Bytes::WriteFloat(float value) {
    WriteInt(std::bit_cast<int32_t>(value));
}

void Bytes::WriteDouble(double value) {
    WriteLong(std::bit_cast<int64_t>(value));
}

void Bytes::PutBlock(ByteSpan block) {
    WriteInt(static_cast<int32_t>(block.size()));
    CopyIn(block, position);
}

ByteArray Bytes::Written() const {
    if (position == 0) return {};
    const ByteSpan data = GetData(0, position);
    return {data.begin(), data.end()};
}

float Bytes::ReadFloat() {
    return std::bit_cast<float>(ReadInt());
}

double Bytes::ReadDoubld() {
    return std::bit_cast<double>(ReadLong());
}

ByteSpan Bytes::ReadBlock(int32_t len) {
    const ByteSpan block = GetData(position, len);
    position += len;
    return block;
}

ByteSpan Bytes::GetData(int32_t pos, int32_t len) const {
    if (_buf.empty() || pos < 0 || len < 0 || int64_t{pos} + len > Length()) {
        Throw<IndexError>("Cannot read {} bytes at {} of {}", len, pos, Length());
    }
    return ByteSpan(_buf).subspan(pos, len);
}

void Bytes::InitStream(int32_t size) {
    _buf.assign(std::max(size, 0), 0);
    position = 0;
}

void Bytes::CopyIn(ByteSpan data, int32_t index) {
    AssertOffsetAndLength(position, data.size());
    const size_t room = _buf.size() - CheckIndex(index, _buf.size() + 1);
    const size_t count = std::min(data.size(), room);
    std::ranges::copy(data.first(count), _buf.begin() + index);
    position = index + static_cast<int32_t>(count);
}

/// Doubles the capacity until it is strictly greater than the end of the range.
void Bytes::AssertOffsetAndLength(int32_t offset, size_t len) {
    size_t capacity = _buf.empty() ? FirstCapacity : _buf.size();
    const size_t end = CheckIndex(offset, INT32_MAX) + len;
    while (capacity <= end) capacity *= 2;
    if (capacity > INT32_MAX) throw OverflowError("The byte buffer is too large");
    _buf.resize(capacity);
}

void Bytes::WriteBigEndian(uint64_t value, int32_t size) {
    AssertOffsetAndLength(position, size);
    for (int32_t shift = 8 * (size - 1); shift >= 0; shift -= 8)
        _buf[position++] = static_cast<uint8_t>(value >> shift);
}

uint64_t Bytes::ReadBigEndian(int32_t size) {
    uint64_t value = 0;
    for (uint8_t byte : ReadBlock(size)) value = value << 8 | byte;
    return value;
}

}  // namespace zorva::battle
