/*
 * Implements a big-endian cursor buffer that starts either as a view of the caller's bytes or as
 * an array of its own. Reads and writes share `position`, and the typed calls go through the
 * big-endian pair or the block copy. Reads stay on the view while they end inside the data; a
 * longer read or a write first turns it into an owned array padded with zeros.
 */
#include "battle/core/report/Bytes.h"

#include <algorithm>
#include <bit>

#include "base/Errors.h"

namespace zorva::battle {
namespace {

constexpr size_t FirstCapacity = 16;

}  // namespace

Bytes Bytes::ReaderOf(ByteSpan data) {
    // Starting from the data's own size doubles it: 10 bytes give a capacity of 20, while a grown
    // reader of the same 10 gets 16.
    return ViewOf(data, Grow(data.empty() ? FirstCapacity : data.size(), data.size()));
}

Bytes Bytes::GrownReaderOf(ByteSpan data) {
    return ViewOf(data, Grow(FirstCapacity, data.size()));
}

Bytes Bytes::ViewOf(ByteSpan data, size_t capacity) {
    Bytes reader;
    static constexpr uint8_t nothing = 0;
    // A null `_view.data()` means there is no view, so empty data needs a non-null pointer;
    // otherwise its capacity would read as 0 instead of 16.
    reader._view = data.empty() ? ByteSpan(&nothing, 0) : data;
    reader._viewCapacity = capacity;
    return reader;
}

void Bytes::Materialize() const {
    if (!_view.data()) return;
    _buf.assign(_viewCapacity, 0);
    std::ranges::copy(_view, _buf.begin());
    _view = {};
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
    // An untouched buffer has length 0, for which `GetData` throws even when asked for nothing.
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
    // Moves only after the range check, so a read that throws leaves the position where it was.
    position += len;
    return block;
}

ByteSpan Bytes::GetData(int32_t pos, int32_t len) const {
    // The sum is taken in 64 bits, because a large `len` could overflow 32 and pass the check.
    if (Length() == 0 || pos < 0 || len < 0 || int64_t{pos} + len > Length()) {
        Throw<IndexError>("Cannot read {} bytes at {} of {}", len, pos, Length());
    }
    if (_view.data() && size_t(pos) + len <= _view.size()) return _view.subspan(pos, len);
    Materialize();  // Past the data, which a well-formed record never reads.
    return ByteSpan(_buf).subspan(pos, len);
}

void Bytes::InitStream(int32_t size) {
    _view = {};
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
    Materialize();
    // Growth starts from the present size, so the buffer never shrinks here and its bytes stay.
    _buf.resize(Grow(_buf.empty() ? FirstCapacity : _buf.size(), CheckIndex(offset, INT32_MAX) + len));
}

// `start` must not be 0, which doubling would never raise. The end is exceeded strictly: 16 bytes
// from a start of 16 give 32.
size_t Bytes::Grow(size_t start, size_t end) {
    size_t capacity = start;
    while (capacity <= end) capacity *= 2;
    if (capacity > INT32_MAX) throw OverflowError("The byte buffer is too large");
    return capacity;
}

void Bytes::WriteBigEndian(uint64_t value, int32_t size) {
    AssertOffsetAndLength(position, size);
    // Highest byte first: 0x1234 in two bytes is written as 0x12, then 0x34.
    for (int32_t shift = 8 * (size - 1); shift >= 0; shift -= 8)
        _buf[position++] = static_cast<uint8_t>(value >> shift);
}

uint64_t Bytes::ReadBigEndian(int32_t size) {
    uint64_t value = 0;
    for (uint8_t byte : ReadBlock(size)) value = value << 8 | byte;
    return value;
}

}  // namespace zorva::battle
