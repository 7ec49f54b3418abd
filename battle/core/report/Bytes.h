#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Text.h"

namespace zorva::battle {

/// The big-endian buffer through which every binary battle record is written and read. A reader is bounded by the
/// capacity, not by its data: past the data it reads zeros, which the verifier's codes rely on, and past the capacity
/// it throws, before it allocates anything.
class Bytes {
public:
    /// A reader of `data`, with as many zeros after it. It reads `data` in place, which must outlive it, and copies it
    /// only once a read or a write goes past it.
    static Bytes ReaderOf(ByteSpan data);
    static Bytes ReaderOf(ByteArray&& data) = delete;
    /// The same, with the zeros of a buffer that has grown from empty to hold `data`.
    static Bytes GrownReaderOf(ByteSpan data);

    void WriteShort(int16_t value) { WriteBigEndian(static_cast<uint16_t>(value), 2); }
    void WriteInt(int32_t value) { WriteBigEndian(static_cast<uint32_t>(value), 4); }
    void WriteLong(int64_t value) { WriteBigEndian(static_cast<uint64_t>(value), 8); }
    void WriteFloat(float value);
    void WriteDouble(double value);
    void WriteBoolean(bool value) { WriteByte(value); }
    void WriteByte(uint8_t value) { WriteBigEndian(value, 1); }
    /// The bytes alone.
    void WriteString(std::string_view text) { CopyIn(AsBytes(text), position); }
    /// A byte count, then the bytes.
    void PutString(std::string_view text) { PutBlock(AsBytes(text)); }
    void PutBlock(ByteSpan block);
    /// Everything before the position.
    ByteArray Written() const;

    int16_t ReadShort() { return static_cast<int16_t>(ReadBigEndian(2)); }
    int32_t ReadInt() { return static_cast<int32_t>(ReadBigEndian(4)); }
    int64_t ReadLong() { return static_cast<int64_t>(ReadBigEndian(8)); }
    float ReadFloat();
    double ReadDoubld();
    bool ReadBoolean() { return ReadByte() != 0; }
    uint8_t ReadByte() { return static_cast<uint8_t>(ReadBigEndian(1)); }
    int8_t ReadSByte() { return static_cast<int8_t>(ReadByte()); }
    /// Malformed UTF-8 reads as U+FFFD.
    std::string ReadString(int32_t len) { return ToValidUtf8(AsText(ReadBlock(len))); }
    /// A view into the buffer.
    ByteSpan ReadBlock(int32_t len);
    ByteSpan GetData(int32_t pos, int32_t len) const;

    /// Replaces the buffer with `size` zeros.
    void InitStream(int32_t size);
    /// Makes room at the POSITION, copies to `index` as much as fits, and moves the position behind it.
    void CopyIn(ByteSpan data, int32_t index);
    /// The capacity.
    int32_t Length() const { return static_cast<int32_t>(_view.data() ? _viewCapacity : _buf.size()); }

    int32_t position = 0;

private:
    /// The capacity that doubling from `start` reaches to hold `end` bytes.
    static size_t Grow(size_t start, size_t end);
    static Bytes ViewOf(ByteSpan data, size_t capacity);
    /// Turns a view into a buffer of its own.
    void Materialize() const;
    void AssertOffsetAndLength(int32_t offset, size_t len);
    void WriteBigEndian(uint64_t value, int32_t size);
    uint64_t ReadBigEndian(int32_t size);

    mutable ByteArray _buf;
    /// While it is set, the buffer is empty and stands for this, then zeros up to `_viewCapacity`.
    mutable ByteSpan _view;
    size_t _viewCapacity = 0;
};

}  // namespace zorva::battle
