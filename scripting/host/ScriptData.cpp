#include "scripting/host/ScriptData.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/TypeBuilder.h"
#include "core/convert/SamePropertyObjectUtil.h"
#include "core/json/JSONCensus.h"
#include "core/log/ErrorTrace.h"
#include "core/log/LogManager.h"
#include "engine/math/Vector3.h"
#include "scripting/host/LuaManager.h"

namespace zorva {
namespace {

template <class Byte>
std::string TextOfByteList(const List& numbers) {
    std::string bytes;
    bytes.reserve(numbers.size());
    for (const Value& number : numbers) {
        const int32_t byte = number.ToInt32();
        if (!std::in_range<Byte>(byte)) Throw<OverflowError>("{} does not fit a byte", byte);
        bytes.push_back(static_cast<char>(byte));
    }
    return ToValidUtf8(bytes);
}

List StringSplit(std::string_view srcString, std::string_view separator) {
    if (srcString.empty()) return {};
    const std::vector<std::string_view> pieces = SplitViews(Trim(srcString), separator);
    return List(pieces.begin(), pieces.end());
}

bool IsSameReference(const Value& a, const Value& b) {
    return a.IsAbsent() ? b.IsAbsent() : a.Identity() && a.Identity() == b.Identity();
}

/// A text past the bound fails as a text that cjson refuses, with the bound for its message.
Value DecodeWithCJson(std::string_view json, bool isCounted = false) {
    try {
        if (!isCounted) ScriptData::RequireDecodable(json, ScriptData::Decoder::CJson);
    } catch (const FormatError& error) {
        throw ScriptError(error.what());
    }
    return Require(LuaManager::luaSvr).State().DecodeJson(json);
}

Value DecodeBytes(ByteSpan valueByte, int len, int destion, int cmd, bool isCounted) {
    const std::string_view json = AsText(valueByte.first(CheckIndex(len, valueByte.size() + 1)));
    try {
        return DecodeWithCJson(json, isCounted);
    } catch (const ScriptError& error) {
        LogManager::instance().LogError(
            fmt::format("ByteToCJson 转换错误：dest:{},cmd:{},error:{} len :{},数据源字符串为：{}", destion, cmd,
                        error.what(), len, ToValidUtf8(json)));
        return {};
    }
}

}  // namespace

void ScriptData::Describe(TypeBuilder<LuaManager>& type) {
    type.StaticMethod("GetJsonData", &GetJsonData)
        .StaticMethod("GetJsonDataByLuaByteAry",
                      [](const List& bytes) { return GetJsonData(TextOfByteList<int8_t>(bytes)); })
        .StaticMethod("GetLuaJsonData", &GetLuaJsonData)
        .StaticMethod("GetLuaJsonDataByLuaByteAry",
                      [](const List& bytes) { return GetLuaJsonData(TextOfByteList<int8_t>(bytes)); })
        .StaticMethod("GetSinplePropertyByLuaByteAry", &TextOfByteList<uint8_t>)
        .StaticMethod("ObjectToJsonString", &ObjectToJsonString)
        .StaticMethod("StringToCJson", &StringToCJson)
        .StaticMethod("ByteToCJson", &ByteToCJson)
        .StaticMethod("StringSplit", &StringSplit)
        .StaticMethod("AddNumParmToAry", [](List& ary, double num) { ary.push_back(NarrowNumber(num)); })
        .StaticMethod("AddLongToArrayList", [](std::string_view text, List& ary) { ary.push_back(ParseInt64(text)); })
        .StaticMethod("GetVectorArray", [](std::vector<engine::Vector3> vectors) { return vectors; })
        .StaticMethod("GetArrayItem", [](const List& ary, int index) { return At(ary, index); })
        .StaticMethod("isEqual", &IsSameReference)
        .StaticMethod("CheckLuaTableSame", [](LuaTable* a, LuaTable* b) { return Value(a) == Value(b); })
        .StaticMethod("GetCSHashCode", [](const Value& value) { return static_cast<int32_t>(value.Hash()); });
}

Value ScriptData::GetJsonData(std::string_view srcString) {
    if (srcString.empty()) return {};
    Value result;
    try {
        DecodeWithTree(srcString, result, false);
    } catch (const Error& error) {
        LogManager::instance().LogWarning(fmt::format("{},json:{}", error.what(), srcString));
        LogManager::instance().LogWarning(ErrorTrace(error));
    }
    return result;
}

void ScriptData::DecodeWithTree(std::string_view text, Value& result, bool isLongToString) {
    RequireDecodable(text, isLongToString ? Decoder::TreeLongsAsText : Decoder::Tree);
    const JSONNode root = JSON::Parse(text);
    result = ScalarOrEmptyContainer(root);
    if (result.IsTable() || result.IsList()) SamePropertyObjectUtil::CopyJsonValue(root, result, isLongToString);
}

Value ScriptData::ScalarOrEmptyContainer(const JSONNode& node) {
    if (node.IsObject()) return MakeTable();
    if (node.IsArray()) return MakeList();
    if (node.IsBoolean()) return node.AsBool();
    if (!node.IsNumber()) return node.Value();
    if (const std::optional<int32_t> small = TryParseInt32(node.Value())) return *small;
    return node.AsLong();
}

Value ScriptData::GetLuaJsonData(std::string_view srcString) {
    if (srcString.empty()) return {};
    try {
        RequireDecodable(srcString, Decoder::CJson);
        return Require(LuaManager::GetParseJsonByCJson()).call(srcString);
    } catch (const Error& error) {
        LogManager::instance().LogWarning(error.what());
        LogManager::instance().LogWarning(ErrorTrace(error));
        return {};
    }
}

Value ScriptData::StringToCJson(std::string_view valueString) {
    try {
        return DecodeWithCJson(valueString);
    } catch (const ScriptError& error) {
        LogManager::instance().LogError(
            fmt::format("StringToCJson 转换错误：{},数据源字符串为:{}", error.what(), valueString));
        return {};
    }
}

Value ScriptData::ByteToCJson(ByteSpan valueByte, int len, int destion, int cmd) {
    return DecodeBytes(valueByte, len, destion, cmd, false);
}

Value ScriptData::CountedByteToCJson(ByteSpan valueByte, int len, int destion, int cmd) {
    return DecodeBytes(valueByte, len, destion, cmd, true);
}

size_t ScriptData::DecodedBytes(size_t textSize, const JSONCensus& census) {
    // The VM's blocks on a 64-bit machine: a table head of 64 bytes; its array part of a slot of 8 for each value and
    // one more, or its hash part of a slot of 24 for each member, each twice as large at most as it needs; and a text
    // of a head of 24, its bytes and a terminator. A block of the C library's heap takes 8 bytes more, rounded up to
    // 16, and 16 more where it is a free block too small to split: 39 at most, and 96 for a table head. A table that
    // holds nothing has no part.
    constexpr size_t block = 8 + 15 + 16;
    constexpr size_t table = 96, part = 8 + block, element = 2 * 8, node = 2 * 24, text = 24 + 1 + block;
    // A key takes a text of its own where it is new; else the VM holds it already. When an object's hash part grows,
    // the old one, of a slot for each member at most, is freed only once the members have moved.
    const size_t keys = census.newKeys * text + census.keyBytes + census.siblingKeys * 24 + 16;
    // The VM's stack holds each open table and the key that waits for its value, and doubles as it grows.
    const size_t stack = census.depth * 2 * 2 * 8;
    // The decoder reads the VM's copy of the text, with a buffer from the C library's heap for the texts that it
    // unescapes: a head of 40 bytes, and the text's size and a byte, or 1023 bytes for an empty text. The buffer is
    // gone before the caller gets a handle to the table, which takes less.
    const size_t buffer = 40 + block + (textSize ? textSize + 1 : 1023) + block;
    const size_t built = text + textSize + buffer + (census.arrays + census.objects) * table + census.filled * part +
                         census.elements * element + census.members * node + keys + census.texts * text +
                         census.textBytes + stack;
    // A block of 128 KiB or more is mapped on its own, rounded up to pages of 4 KiB.
    return built + built / (128 << 10) * (4096 + 16);
}

size_t ScriptData::TreeDecodedBytes(size_t textSize, const JSONCensus& census, bool isLongToString) {
    // The parser's own lists are gone before the copy begins. What the script that called gets is a handle to the
    // copy, and a few small blocks besides.
    constexpr size_t handle = 4096;
    const size_t kept = census.KeptTreeBytes(textSize);
    const size_t parser = census.TreeBytes(textSize) - kept;
    return textSize + handle + kept + std::max(parser, SamePropertyObjectUtil::CopiedBytes(census, isLongToString));
}

size_t ScriptData::RequireDecodable(std::string_view text, Decoder decoder) {
    const JSONCensus census = JSONCensus::Of(text);
    if (census.isCut) {
        Throw<FormatError>("The text of {} bytes nests deeper than {} levels", text.size(), JSONCensus::DeepestRead);
    }
    const bool isTree = decoder != Decoder::CJson;
    const size_t decoded = isTree ? TreeDecodedBytes(text.size(), census, decoder == Decoder::TreeLongsAsText)
                                  : DecodedBytes(text.size(), census) + CJsonErrorBytes;
    const size_t limit = (isTree ? TreePerTextByte : TablesPerTextByte) * maxTextBytes;
    if (decoded > limit) {
        Throw<FormatError>("The text of {} bytes would decode to {} bytes, above the limit of {} bytes", text.size(),
                           decoded, limit);
    }
    return decoded;
}

Value ScriptData::NarrowNumber(double number) {
    const int64_t whole = RoundToInt64(number);
    return static_cast<double>(whole) == number ? Value(whole) : Value(number);
}

}  // namespace zorva
