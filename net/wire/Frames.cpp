#include "net/wire/Frames.h"

#include "base/TypeBuilder.h"
#include "core/codecs/HashAlgorithms.h"
#include "core/log/LogManager.h"
#include "net/NetSettings.h"
#include "net/wire/SocketByte.h"

namespace zorva::net {
namespace {

constexpr size_t headSize = ResponseType::PACKET_HEAD_ID_LENGTH;

void SkipPastMagic(SocketByte& stream) {
    while (stream.ReadInt() != ResponseType::PACKET_HEAD_ID) {
        stream.Rewind(3);
        if (stream.Unread().size() >= headSize) continue;
        constexpr char noHead[] = "读取不到数据头";
        LogManager::instance().LogError(noHead);
        throw FormatError(noHead);
    }
}

}  // namespace

void ResponseType::Describe(TypeBuilder<ResponseType>& type) {
    type.Constant("PACKET_HEAD_ID", PACKET_HEAD_ID)
        .Constant("PACKET_HEAD_ID_LENGTH", PACKET_HEAD_ID_LENGTH)
        .Constant("RESPONSE_CODE_ERROR", RESPONSE_CODE_ERROR)
        .Constant("RESPONSE_CODE_SUCCESS", RESPONSE_CODE_SUCCESS)
        .Constant("RESPONSE_CODE_RESOLVE_ERROR", RESPONSE_CODE_RESOLVE_ERROR)
        .Constant("RESPONSE_CODE_NO_RIGHT", RESPONSE_CODE_NO_RIGHT)
        .Constant("RESPONSE_CODE_AUTH_CODE_ERROR", RESPONSE_CODE_AUTH_CODE_ERROR)
        .Constant("RESPONSE_CODE_SERVER_CLOSED", RESPONSE_CODE_SERVER_CLOSED)
        .Constant("RESPONSE_CODE_TIME_OUT", RESPONSE_CODE_TIME_OUT)
        .Constant("UNKNOWN_CMD", UNKNOWN_CMD)
        .Constant("UNKNOWN_SERVER", UNKNOWN_SERVER)
        .Constant("NETWORK_ERROR", NETWORK_ERROR);
}

BytesPtr EncodeRequest(int32_t sn, int32_t dest, int32_t cmd, ByteSpan payload) {
    constexpr int checksumAt = 8, bodyAt = 12, payloadAt = 29;
    constexpr uint8_t format = 0;
    const auto payloadSize = static_cast<int32_t>(CheckIndex(std::ssize(payload), INT32_MAX - payloadAt));

    SocketStream frame;
    frame.InitStream(payloadAt + payloadSize);
    frame.position = bodyAt;
    for (const int32_t field : {sn, dest, cmd}) frame.Write(field);
    frame.Write(format);
    frame.Write(payloadSize);
    frame.WriteBytes(payload);

    frame.position = 0;
    frame.Write(ResponseType::PACKET_HEAD_ID);
    frame.Write<int32_t>(frame.Length() - checksumAt);
    frame.Write(HashAlgorithms::fnvHash(frame.Bytes().subspan(bodyAt)));
    return frame.srcBuf();
}

void FrameReader::Read(ByteSpan chunk, const std::function<void(const ResponseFrame&)>& onFrame) {
    dest = cmd = 0;
    awaited = 0;
    ByteArray held = std::exchange(_buf, {});  // So that a failure drops it.
    held.insert(held.end(), chunk.begin(), chunk.end());

    SocketByte stream(held);
    size_t frameSize = 0;
    while (stream.Unread().size() >= headSize) {
        SkipPastMagic(stream);
        const int32_t length = stream.ReadInt();
        if (length > 0 && static_cast<size_t>(length) > NetSettings::maxFrameBytes) {
            Throw<FormatError>("The frame's length {} is above the limit of {} bytes", length,
                               NetSettings::maxFrameBytes);
        }
        if (length > std::ssize(stream.Unread())) {
            stream.Rewind(headSize);
            frameSize = headSize + static_cast<size_t>(length);
            break;
        }
        onFrame(ReadBody(stream.GetData(length)));
    }
    // While a long frame comes in, nothing is consumed and so nothing is moved.
    held.erase(held.begin(), held.end() - std::ssize(stream.Unread()));
    // A long frame gathers in one array of its size, rather than in ever larger ones that each copy the last.
    if (held.capacity() < frameSize) held.reserve(frameSize);
    awaited = frameSize ? frameSize - held.size() : 0;
    _buf = std::move(held);
}

ResponseFrame FrameReader::ReadBody(ByteSpan body) {
    SocketByte fields(body);
    ResponseFrame frame;
    fields.ReadInt();  // The checksum, which the client does not check.
    frame.sn = fields.ReadInt();
    frame.dest = dest = fields.ReadInt();
    frame.cmd = cmd = fields.ReadInt();
    const uint8_t format = fields.ReadByte();
    frame.state = static_cast<int8_t>(fields.ReadByte());
    frame.requestServerTime = fields.ReadDouble();
    frame.serverDoTime = fields.ReadDouble();
    frame.isCompressed = fields.ReadBoolean();
    const int32_t size = fields.ReadInt();
    if (format == 0 && size > 0 && size <= std::ssize(fields.Unread())) frame.payload = fields.GetData(size);
    return frame;
}

}  // namespace zorva::net
