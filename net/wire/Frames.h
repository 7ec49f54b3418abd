#pragma once

#include <functional>

#include "net/wire/SocketStream.h"

// The game server's wire format, which docs/protocol.md lays out.
namespace zorva::net {

/// The frame's marker, sizes and result codes.
struct ResponseType {
    static void Describe(TypeBuilder<ResponseType>& type);

    static constexpr int32_t PACKET_HEAD_ID = static_cast<int32_t>(0x91201314);
    static constexpr int32_t PACKET_HEAD_ID_LENGTH = 8;

    static constexpr int8_t RESPONSE_CODE_ERROR = -1;
    static constexpr int8_t RESPONSE_CODE_SUCCESS = 0;
    static constexpr int8_t RESPONSE_CODE_RESOLVE_ERROR = 2;
    static constexpr int8_t RESPONSE_CODE_NO_RIGHT = 3;
    static constexpr int8_t RESPONSE_CODE_AUTH_CODE_ERROR = 4;
    static constexpr int8_t RESPONSE_CODE_SERVER_CLOSED = 5;
    static constexpr int8_t RESPONSE_CODE_TIME_OUT = 6;
    static constexpr int8_t UNKNOWN_CMD = 7;
    static constexpr int8_t UNKNOWN_SERVER = 8;
    static constexpr int8_t NETWORK_ERROR = 9;
};

/// The sequence number after `sn`. They run from 1 to 2147483646.
constexpr int32_t NextSequenceNumber(int32_t sn) {
    return sn == 0x7FFFFFFE ? 1 : sn + 1;
}

BytesPtr EncodeRequest(int32_t sn, int32_t dest, int32_t cmd, ByteSpan payload);

/// One frame from the game server, taken apart.
struct ResponseFrame {
    int32_t sn = 0;
    int32_t dest = 0;
    int32_t cmd = 0;
    int8_t state = 0;
    double requestServerTime = 0;
    double serverDoTime = 0;
    bool isCompressed = false;
    /// Empty too for an unknown format or a size beyond the frame. It lasts as long as the call that shows it.
    ByteSpan payload;
};

/// Cuts the chunks of one connection into response frames, however they fall.
class FrameReader {
public:
    /// Shows each frame that the chunk completes. Junk before a frame is skipped. It throws when it finds no frame
    /// start, or a frame is too short or longer than NetSettings::maxFrameBytes, and has then dropped all that it held.
    void Read(ByteSpan chunk, const std::function<void(const ResponseFrame&)>& onFrame);

    /// How many bytes the frame that has begun still lacks, when its head has come; else 0.
    size_t Missing() const { return awaited; }

    /// Of the last frame head in the last chunk, for error messages; 0 if there was none.
    int32_t dest = 0;
    int32_t cmd = 0;

private:
    ResponseFrame ReadBody(ByteSpan body);

    ByteArray _buf;  ///< The start of a frame that is not whole yet.
    size_t awaited = 0;
};

}  // namespace zorva::net
