#pragma once

#include <bit>
#include <cstring>
#include <string>
#include <type_traits>

#include "base/Text.h"

// Little-endian numbers, and texts as their byte count in 7-bit groups (low group first) followed by their bytes.
namespace zorva {

static_assert(std::endian::native == std::endian::little);

template <class T>
concept BinaryNumber = (std::is_arithmetic_v<T> || std::is_enum_v<T>)&&!std::is_same_v<T, bool>;

/// Builds bytes in this format, in a buffer that it owns.
class BinaryWriter {
public:
    void Write(BinaryNumber auto number) { WriteBytes({reinterpret_cast<const uint8_t*>(&number), sizeof number}); }
    void WriteBytes(ByteSpan more) { bytes.insert(bytes.end(), more.begin(), more.end()); }
    void WriteCount(size_t count);
    void WriteText(std::string_view text);

    ByteArray bytes;
};

/// Reads from bytes that it does not own. Reading past their end throws `FormatError`.
class BinaryReader {
public:
    explicit BinaryReader(ByteSpan bytes) : rest(bytes) {}

    template <BinaryNumber T>
    T Read() {
        T number;
        std::memcpy(&number, ReadBytes(sizeof number).data(), sizeof number);
        return number;
    }
    ByteSpan ReadBytes(size_t count);
    size_t ReadCount();
    std::string ReadText() { return std::string(AsText(ReadBytes(ReadCount()))); }
    ByteSpan Rest() const { return rest; }

private:
    ByteSpan rest;
};

}  // namespace zorva
