#include "net/socket/Payloads.h"

#include "base/Numbers.h"
#include "core/codecs/Base64.h"
#include "core/codecs/Zlib.h"
#include "core/convert/SamePropertyObjectUtil.h"
#include "core/log/LogManager.h"
#include "net/NetSettings.h"
#include "net/wire/SocketStream.h"
#include "scripting/host/ScriptData.h"

namespace zorva::net {

void CJsonVO::Init(int newDest, int newCmd, ByteSpan payload, bool isCompressed) {
    dest = newDest;
    cmd = newCmd;
    if (isCompressed) {
        isPool = false;
        bytes = Zlib::Inflate(payload, NetSettings::maxInflatedBytes);
    } else {
        // A new holder's array is as long as its payload. One of the standard size would cost a page of memory for
        // each answer waiting in the queue, which the allocator keeps once the answers are gone.
        bytes.assign(payload.begin(), payload.end());
    }
}

Value CJsonVO::DoHandler() const {
    // Counted as it was read (SocketConnection::Receive).
    if (CheckIsJson(bytes)) return ScriptData::CountedByteToCJson(bytes, byteLength(), dest, cmd);

    std::string text = ToValidUtf8(AsText(bytes));
    if (const std::optional<bool> flag = TryParseBool(text)) return *flag;
    if (!Contains(text, ".")) {
        if (const std::optional<int32_t> integer = TryParseInt32(text)) return *integer;
    } else if (const std::optional<double> real = TryParseDouble(text)) {
        return *real;
    }
    return text;
}

ByteArray EncodePayload(const Value& value) {
    if (value.IsAbsent()) return {};
    if (const auto* stream = value.TryAs<SocketStream>()) return {stream->Bytes().begin(), stream->Bytes().end()};
    return ToBytes(SamePropertyObjectUtil::CopyObjToJson(value).ToString());
}

Value ParseJsonString(std::string_view jsonStr, int dest, int cmd) {
    // A text that would build past the bound is taken as one that holds no node.
    const auto decodable = [&] {
        try {
            ScriptData::RequireDecodable(jsonStr, ScriptData::Decoder::TreeLongsAsText);
            return true;
        } catch (const FormatError&) {
            return false;
        }
    };
    const JSONNode root = decodable() ? JSON::Parse(jsonStr) : JSONNode();
    if (root == nullptr) {
        LogManager::instance().LogWarning(
            fmt::format("命令返回的JSON结构体异常 dest :{}  cmd :{}  json :{}", dest, cmd, jsonStr));
        return {};
    }
    Value result = ScriptData::ScalarOrEmptyContainer(root);
    if (result.IsTable() || result.IsList()) SamePropertyObjectUtil::CopyJsonValue(root, result, true);
    return result;
}

std::string DecompressCustomObjectByString(std::string_view targetString) {
    return ToValidUtf8(AsText(Zlib::Inflate(Base64::ToBytes(targetString), NetSettings::maxInflatedBytes)));
}

}  // namespace zorva::net
