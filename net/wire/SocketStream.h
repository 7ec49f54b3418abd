#pragma once

#include <algorithm>
#include <array>
#include <bit>

#include "base/Value.h"

namespace zorva::net {

/// The number that the first bytes spell, most significant first. There must be enough of them.
template <class Number>
Number FromBigEndian(ByteSpan bytes) {
    std::array<uint8_t, sizeof(Number)> native;
    std::copy_n(bytes.begin(), native.size(), native.begin());
    if constexpr (std::endian::native == std::endian::little) std::ranges::reverse(native);
    return std::bit_cast<Number>(native);
}

/// A big-endian buffer of fixed size: an outgoing frame, or a binary payload that a script builds. An access outside it
/// throws IndexError and leaves the position.
class SocketStream : public Object {
public:
    static void Describe(TypeBuilder<SocketStream>& type);

    /// A new zeroed buffer, or none for a size below 1.
    void InitStream(int size);
    /// The buffer itself; null when there is none.
    const BytesPtr& srcBuf() const { return _buf; }
    ByteSpan Bytes() const { return _buf ? ByteSpan(*_buf) : ByteSpan(); }
    int Length() const { return static_cast<int>(Bytes().size()); }

    /// Copies what fits of the first `length` bytes, or with 0 of all, to `index`. A stream without a buffer gets one.
    void CopyIn(const BytesPtr& dataBytes, int index, int length);
    ByteArray GetData(int pos, int len) const;

    template <class Number>
    Number Read() {
        return FromBigEndian<Number>(Advance(sizeof(Number)));
    }
    std::string ReadString(int len) { return ToValidUtf8(AsText(Advance(len))); }

    template <class Number>
    void Write(Number number) {
        auto bytes = std::bit_cast<std::array<uint8_t, sizeof(Number)>>(number);
        if constexpr (std::endian::native == std::endian::little) std::ranges::reverse(bytes);
        WriteBytes(bytes);
    }
    void WriteBytes(ByteSpan bytes);

    int position = 0;

private:
    std::span<uint8_t> Range(int64_t pos, int64_t len) const;
    std::span<uint8_t> Advance(int64_t len);

    BytesPtr _buf;
};

}  // namespace zorva::net
