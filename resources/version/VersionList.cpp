#include "resources/version/VersionList.h"

#include "base/Numbers.h"
#include "base/TypeBuilder.h"
#include "core/json/JSONCensus.h"
#include "core/log/ErrorTrace.h"
#include "core/log/LogManager.h"
#include "engine/assets/StrictJson.h"
#include "resources/version/ResVO.h"

namespace zorva {
namespace {

void Read(const JSONNode& node, std::string& text) {
    text = engine::ExpectText(node);
}

void Read(const JSONNode& node, int32_t& number) {
    number = SaturatingCast<int32_t>(engine::ExpectNumber(node));
}

void Read(const JSONNode& node, bool& flag) {
    flag = engine::ExpectBool(node);
}

void Write(std::string& json, const std::string& text) {
    json.append("\"").append(JSONNode::Escape(text)).append("\"");
}

void Write(std::string& json, int32_t number) {
    json += std::to_string(number);
}

void Write(std::string& json, bool flag) {
    json += flag ? "true" : "false";
}

/// Shows each field to `visit`, in the stored order.
template <class Entry>
void ForEachField(auto visit) {
    visit("pathName", &Entry::pathName);
    if constexpr (std::is_same_v<Entry, GameVersionABVO>) {
        visit("guidName", &Entry::guidName);
        visit("abHash", &Entry::abHash);
    }
    visit("md5", &Entry::md5);
    visit("size", &Entry::size);
    visit("dynamic", &Entry::dynamic);
}

template <class Entry>
std::optional<Entry> ReadEntry(const JSONNode& node) {
    if (node == nullptr) return std::nullopt;
    engine::ExpectObject(node);
    Entry entry;
    ForEachField<Entry>([&](std::string_view key, auto field) {
        const JSONNode value = node.GetValueOrDefault(key, nullptr);
        if (value != nullptr) engine::Within(key, [&] { Read(value, entry.*field); });
    });
    return entry;
}

template <class Entry>
void WriteEntry(std::string& json, const Entry& entry) {
    char separator = '{';
    ForEachField<Entry>([&](std::string_view key, auto field) {
        json.append(1, std::exchange(separator, ',')).append("\"").append(key).append("\":");
        Write(json, entry.*field);
    });
    json += '}';
}

template <class Entry>
std::vector<std::optional<Entry>> ReadArray(const JSONNode& root, std::string_view key) {
    std::vector<std::optional<Entry>> entries;
    const JSONNode array = engine::ExpectObject(root).GetValueOrDefault(key, nullptr);
    if (array == nullptr) return entries;
    engine::Within(key, [&] {
        entries.reserve(engine::ExpectArray(array).Count());
        for (const JSONNode& node : array.Values()) entries.push_back(ReadEntry<Entry>(node));
    });
    return entries;
}

template <class Entry>
std::string WriteArray(const std::vector<std::optional<Entry>>& entries) {
    std::string json = "[";
    for (const std::optional<Entry>& entry : entries) {
        if (json.size() > 1) json += ',';
        entry ? WriteEntry(json, *entry) : void(json += "null");
    }
    return json + "]";
}

template <class Entry>
void DescribeFields(TypeBuilder<Entry>& type) {
    ForEachField<Entry>([&](std::string_view key, auto field) { type.Field(key, field); });
}

}  // namespace

void GameVersionABVO::Describe(TypeBuilder<GameVersionABVO>& type) {
    DescribeFields(type);
}

void GameVersionNotABVO::Describe(TypeBuilder<GameVersionNotABVO>& type) {
    DescribeFields(type);
}

void Serialization::Describe(TypeBuilder<Serialization>& type) {
    type.Method("ToABList", &Serialization::ToABList).Method("ToNotABList", &Serialization::ToNotABList);
}

// The strict parser, because the forgiving one takes a list that was cut short for a shorter list.
Serialization Serialization::Parse(std::string_view text) {
    const JSONNode root = engine::ParseStrictJson(text);
    Serialization list(ReadArray<GameVersionABVO>(root, "abList"), ReadArray<GameVersionNotABVO>(root, "notABList"));
    list.hasABList = root["abList"] != nullptr;
    return list;
}

size_t Serialization::ReadingBytes(std::string_view text) {
    const JSONCensus census = JSONCensus::Of(text);
    // A text too long to lie in its string takes a block of its own: its bytes, its terminator, and up to 23 bytes of
    // the allocator's head and rounding. Only a token of LongToken bytes or more can become one.
    const size_t longTexts = census.longTokenBytes + 24 * census.longTokens;
    // The entries: room for each element of the two arrays, reserved before any entry is read, and the long texts of
    // their fields.
    const size_t entries = census.elements * sizeof(std::optional<GameVersionABVO>) + longTexts;
    // The maps: a slot and up to four buckets of the index reserved for each entry, and for each record (only an
    // object makes one) its block with the count of its references. The key and the record's texts are copies of the
    // entry's, each text three times at most: a plain file's path is its key, its name and its file name. Before the
    // maps, the entries are checked one record at a time, with paths made of its texts.
    constexpr size_t slot = sizeof(std::optional<ResVOMap::value_type>) + 4 * sizeof(uint32_t);
    constexpr size_t record = sizeof(ResVO) + 16 + 24;
    const size_t check = 8 * (census.longestToken + 64);
    const size_t maps = census.elements * slot + census.objects * record + 3 * longTexts + check;
    // The parser's own lists are gone before the entries are read, and the tree before the maps are made, but for the
    // chunks that the thread keeps for its next parse.
    const size_t size = text.size();
    return std::max(census.TreeBytes(size),
                    entries + std::max(census.KeptTreeBytes(size), maps + census.CachedTreeBytes(size)));
}

std::string Serialization::ToJson() const {
    return fmt::format(R"({{"abList":{},"notABList":{}}})", WriteArray(abList), WriteArray(notABList));
}

PackageDecompress PackageDecompress::Parse(std::string_view text) {
    return {ReadArray<GameVersionABVO>(engine::ParseStrictJson(text), "data")};
}

std::string PackageDecompress::ToJson() const {
    return fmt::format(R"({{"data":{}}})", WriteArray(data));
}

void WarnOfUnreadableList(std::string_view reader, const std::exception& error) {
    LogManager& log = LogManager::instance();
    for (const std::string& detail : {std::string(error.what()), ErrorTrace(error)}) {
        log.LogWarning(fmt::format("{} json数据解析错误 请检查 ：{}", reader, detail));
    }
    log.WriteLog(true);
}

void WarnOfNullEntry(std::string_view reader, std::string_view json) {
    LogManager::instance().LogWarning(fmt::format("{} json数据解析错误 上传有问题的Json字符串：{}", reader, json));
    LogManager::instance().WriteLog(true);
}

}  // namespace zorva
