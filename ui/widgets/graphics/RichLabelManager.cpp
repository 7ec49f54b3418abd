/*
 * Serves rich text with patterns for its bracket codes, handlers for links, replacements for
 * keywords and two caches. TransString puts in what the keywords' functions return, and the two
 * Format methods strip codes. FormatColorCode fills its cache itself, while the value cache holds
 * what callers store by text and width. The handlers and functions may belong to Lua, so the maps
 * are emptied when LuaManager closes.
 */
#include "ui/widgets/graphics/RichLabelManager.h"

#include <cmath>

#include "base/Numbers.h"
#include "base/TypeBuilder.h"
#include "base/pattern/PatternConvert.h"
#include "core/log/LogManager.h"
#include "scripting/host/GameGlobalData.h"
#include "scripting/host/LuaManager.h"

namespace zorva::ui {

namespace {

constexpr size_t CacheCapacity = 201;
constexpr int MaxColorCodesRemoved = 21;
constexpr int MaxSubstitutionRounds = 31;
/// A replacement that holds its key twice doubles the text in each round.
constexpr size_t MaxLengthForAnotherRound = 65'536;
/// Removing codes one at a time also catches those that a removal puts together, but takes a pass for each.
constexpr size_t MaxOldCodesRemovedSingly = 64;

constexpr std::string_view OldBracketCodes =
    R"(\[c\]|\[b\]|\[i\]|\[u\]|\[s\]|\[sup\]|\[sub\]|\[url=.+?\]|\[-\]|\[/c\]|\[/b\]|\[/i\]|\[/u\]|\[/s\]|)"
    R"(\[/sup\]|\[/sub\]|\[/u\]|\[/url\]|\[([0-9]|[A-F]|[a-f]){6}\])";

std::string CacheKey(std::string_view text, int width) {
    return fmt::format("{}_{}", text, width);
}

/// Removes, wherever they occur in `text`, the first few texts that the pattern finds in `source`.
void RemoveColorCodes(std::string& text, const Pattern& pattern, std::u16string_view source) {
    // Counts in `source`, which stays whole while `text` shrinks. In "[#C1]a[#C2]b[#C1]" the first
    // match removes both [#C1]; the third finds that code again and removes nothing, but still
    // uses up one of the tries.
    size_t next = 0;
    for (int i = 0; i < MaxColorCodesRemoved; ++i) {
        const std::optional<PatternMatch> match = pattern.Match(source, next);
        if (!match) return;
        text = ReplaceAll(text, match->Text(), "");
        // The step of at least 1 gets past an empty match, which would otherwise be found again at
        // the same place.
        next = match->Index() + std::max(match->Length(), 1);
    }
}

// The row may be a Lua table or an object that wraps one; anything else gives an empty value.
Value ColorOfRow(const Value& row) {
    if (row.IsTable()) return row.AsTable()->Get("color");
    const LuaTable* table = row.TryAs<LuaTable>();
    return table ? table->Get("color") : Value();
}

}  // namespace

Pattern RichLabelManager::colorReg(R"(\[#C[0-9]{1,3}\])");
Pattern RichLabelManager::colorEndReg(R"(\[#CEND\])");
Pattern RichLabelManager::emojReg(R"(\[#\s{0,2}[0-9]+\s{0,2}\])");
// The first group keeps the closing parenthesis: "[#LINK(a)]b[#LEND]" gives "a)" and "b".
Pattern RichLabelManager::linkReg(R"(\[#LINK\((.+\))\](.*)\[#LEND\])");
Pattern RichLabelManager::linkStarReg(R"(\[#LINK\])");
Pattern RichLabelManager::linkEndReg(R"(\[#LEND\])");
Pattern RichLabelManager::brReg(R"(\[#BR\])");
Pattern RichLabelManager::nReg("\n");
// These two pass over a run of blanks, or the rest of a line, once it has proved to hold no match.
Pattern RichLabelManager::sharpReg(R"(\s*＃\s*)", R"(\s*+(*SKIP)＃\s*)");
Pattern RichLabelManager::oldBracketCodeReg(OldBracketCodes,
                                            ReplaceAll(OldBracketCodes, R"(.+?\])", R"((?:.+?\]|.*(*SKIP)(*FAIL)))"));

RichLabelManager& RichLabelManager::intance() {
    static RichLabelManager manager;
    return manager;
}

RichLabelManager::RichLabelManager() {
    LuaManager::Closing().Add([this] {
        // ClearAll leaves the keywords' functions in place, so they are dropped separately here.
        _valuesMap.Clear();
        ClearAll();
    });
}

std::string RichLabelManager::GetColorById(std::string_view id) const {
    std::string color;
    if (const LuaTablePtr query = LuaManager::CreatLuaTable()) {
        // The id may come with its brackets: "[12]" asks for "12".
        query->Set("colorType", ReplaceAll(ReplaceAll(id, "[", ""), "]", ""));
        const Value row =
            GameGlobalData::instance().callLuaFun("BaseDataManager", "getSingleBaseDataByAttr", "ChatColor", query);
        color = ColorOfRow(row).ToString();
    }
    // White also stands in when no query table could be made. A colour of "#FF0000" comes back as
    // "FF0000".
    return color.empty() ? "FFFFFF" : ReplaceAll(color, "#", "");
}

std::string RichLabelManager::ColorToColorString(engine::Color c) const {
    const auto byte = [](float channel) {
        // A channel of 0.5 is 127.5, which rounds to 128 and prints as 80. Two digits hold for
        // channels from 0 to 1.
        return static_cast<uint32_t>(SaturatingCast<int32_t>(std::nearbyint(channel * 255)));
    };
    return fmt::format("{:02X}{:02X}{:02X}", byte(c.r), byte(c.g), byte(c.b));
}

void RichLabelManager::SendLinkKeyHandler(std::string_view key, std::string_view data, engine::GameObject* label,
                                          const Value& addInfo) const {
    const LuaFunctionPtr* stored = _linkMap.Find(key);
    // Calls a copy, so that the function outlives a change that it makes to the map itself. An
    // unknown key is passed over.
    if (const LuaFunctionPtr handler = stored ? *stored : nullptr) handler->call(key, data, label, addInfo);
}

void RichLabelManager::RegisterTransKeyValues(std::string key, Callback f) {
    // The first function of a key stays; a second one is only logged.
    if (!_valuesMap.TryAdd(std::move(key), std::move(f)))
        LogManager::instance().LogNormal("RichLabelManager,添加聊天替换语法关键词重复了");
}

std::string RichLabelManager::TransString(std::string value, const Value& info) const {
    for (const std::string& key : _valuesMap.Keys()) {
        // Later keys also see the text that earlier ones put in. An empty key is skipped, as it
        // names no place to replace.
        if (!key.empty()) value = Substitute(std::move(value), key, info);
    }
    return value;
}

std::string RichLabelManager::Substitute(std::string value, const std::string& key, const Value& info) const {
    for (int round = 0; round < MaxSubstitutionRounds && Contains(value, key); ++round) {
        // The first round runs at any length. A key "a" that gives "aa" reaches 65,536 after 16
        // rounds, which is not yet over the limit, and stops after the 17th at 131,072.
        if (round > 0 && Utf16Length(value) > MaxLengthForAnotherRound) break;
        const Callback* function = _valuesMap.Find(key);
        // The function runs once a round, and its result replaces every occurrence. The lookup
        // above is repeated because the call may change the map.
        value = ReplaceAll(value, key, function && *function ? (*function)(key, info).ToString() : "undefind");
    }
    return value;
}

std::string RichLabelManager::FormatColorCode(std::string_view text) {
    if (const std::string* known = _cacheFormat.Find(text)) return *known;
    // Has to come first: "[＃C12]" becomes "[#C12]", which only then matches colorReg. Blanks
    // around the wide sign go too.
    std::string plain = sharpReg.Replace(text, "#");
    const std::u16string source = ToUtf16(plain);
    RemoveColorCodes(plain, colorReg, source);
    RemoveColorCodes(plain, colorEndReg, source);
    // Stored under the text as it came in, so that the next call with it returns before any
    // pattern runs.
    return _cacheFormat.Set(std::string(text), std::move(plain));
}

std::string RichLabelManager::FormatOldBracketCode(std::string_view text) const {
    const std::vector<PatternMatch> codes = oldBracketCodeReg.Matches(text);
    if (codes.size() > MaxOldCodesRemovedSingly) return oldBracketCodeReg.Replace(text, "");
    std::string plain = ToValidUtf8(text);
    // In "[[b]b]x[b]" the first code's removal leaves "[b]x", and the second's then clears the
    // code that this put together. A single pass would leave "[b]x".
    for (const PatternMatch& code : codes) plain = ReplaceAll(plain, code.Text(), "");
    return plain;
}

void RichLabelManager::AddStringToCache(std::string_view text, Value map, int width) {
    // A full cache takes nothing more, not even a new value for a key it has, until it is cleared.
    if (_cacheValueMap.size() < CacheCapacity) _cacheValueMap.Set(CacheKey(text, width), std::move(map));
}

Value RichLabelManager::GetStringMapFromCache(std::string_view text, int width) const {
    const Value* map = _cacheValueMap.Find(CacheKey(text, width));
    // A miss gives an empty value.
    return map ? *map : Value();
}

void RichLabelManager::ClearAllCache() {
    _cacheValueMap.Clear();
    _cacheFormat.Clear();
}

void RichLabelManager::ClearAll() {
    _linkMap.Clear();
    ClearAllCache();
}

// Scripts go by these strings, `intance` included, so they must stay when a C++ member is renamed.
void RichLabelManager::Describe(TypeBuilder<RichLabelManager>& type) {
    type.StaticProperty("intance", &intance)
        .StaticField("colorReg", &colorReg)
        .StaticField("colorEndReg", &colorEndReg)
        .StaticField("emojReg", &emojReg)
        .StaticField("linkReg", &linkReg)
        .StaticField("linkStarReg", &linkStarReg)
        .StaticField("linkEndReg", &linkEndReg)
        .StaticField("brReg", &brReg)
        .StaticField("nReg", &nReg)
        .StaticField("sharpReg", &sharpReg)
        .StaticField("oldBracketCodeReg", &oldBracketCodeReg)
        .Field("labelObj", &RichLabelManager::labelObj)
        .Method("GetColorById", &RichLabelManager::GetColorById)
        .Method("ColorToColorString", &RichLabelManager::ColorToColorString)
        .Method("RegisterLinkKeyHandler", &RichLabelManager::RegisterLinkKeyHandler)
        .Method("SendLinkKeyHandler", &RichLabelManager::SendLinkKeyHandler)
        .Method("RegisterTransKeyValues", &RichLabelManager::RegisterTransKeyValues)
        .Method("TransString", &RichLabelManager::TransString)
        .Method("FormatColorCode", &RichLabelManager::FormatColorCode)
        .Method("FormatOldBracketCode", &RichLabelManager::FormatOldBracketCode)
        .Method("AddStringToCache", &RichLabelManager::AddStringToCache)
        .Method("GetStringMapFromCache", &RichLabelManager::GetStringMapFromCache)
        .Method("ClearAllCache", &RichLabelManager::ClearAllCache)
        .Method("ClearAll", &RichLabelManager::ClearAll);
}

}  // namespace zorva::ui
