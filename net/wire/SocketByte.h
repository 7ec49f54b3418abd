#pragma once

#include "net/wire/SocketStream.h"

namespace zorva::net {

/// Reads big-endian fields from received bytes, which it does not own. Reading past them throws and leaves the
/// position.
class SocketByte {
public:
    explicit SocketByte(ByteSpan bytes = {}) : _buf(bytes) {}

    ByteSpan Unread() const { return _buf.subspan(_pos); }
    void Rewind(size_t count) { _pos -= count; }

    ByteSpan GetData(int64_t len) { return Take(len, "GetData 读取越界"); }
    int32_t ReadInt() { return FromBigEndian<int32_t>(Take(4, "ReadInt 读取越界")); }
    double ReadDouble() { return FromBigEndian<double>(Take(8, "ReadDouble 读取越界")); }
    uint8_t ReadByte() { return Take(1, "ReadSByte 读取越界")[0]; }
    bool ReadBoolean() { return Take(1, "ReadBoolean 读取越界")[0] != 0; }

private:
    ByteSpan Take(int64_t len, const char* failure) {
        if (len < 0 || len > std::ssize(Unread())) throw IndexError(failure);
        _pos += len;
        return _buf.subspan(_pos - len, len);
    }

    ByteSpan _buf;
    size_t _pos = 0;
};

}  // namespace zorva::net
