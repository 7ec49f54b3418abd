/*
 * Gives scripts text helpers as static methods of LuaManager, which Describe registers. Numbers
 * come and go as text, so each operation parses, computes and prints again. Emoji are replaced in
 * three steps: Escape spells the text out in ASCII, ReplaceEmoji edits that spelling, and
 * FromUnicodeString turns it back. The two coordinate searches differ only in their pattern and
 * share LocateCoordinates. Nothing but the compiled patterns is kept between calls.
 */
#include "scripting/host/ScriptText.h"

#include <charconv>
#include <cmath>

#include "base/Numbers.h"
#include "base/TypeBuilder.h"
#include "base/pattern/Pattern.h"
#include "core/codecs/Base64.h"
#include "core/codecs/MD5Util.h"
#include "core/files/AppLocation.h"
#include "core/files/File.h"
#include "engine/device/Clipboard.h"
#include "scripting/host/GameGlobalData.h"
#include "scripting/host/LuaManager.h"

namespace zorva {
namespace {

// Gives -1, 0 or 1. Comparing instead of subtracting can't overflow: for "5" and "7" it is 0 - 1 =
// -1.
int CompareLong(std::string_view longValue1, std::string_view longValue2) {
    const int64_t first = ParseInt64(longValue1);
    const int64_t second = ParseInt64(longValue2);
    return (first > second) - (first < second);
}

// Both checks come before the division because C++ leaves these two cases undefined: INT64_MIN /
// -1 would be 2^63, one more than an int64_t holds. Otherwise the quotient is cut toward zero, so
// -7 / 2 gives -3.
int64_t Quotient(int64_t dividend, int64_t divisor) {
    if (divisor == 0) throw DivideByZeroError("Division by zero");
    if (dividend == INT64_MIN && divisor == -1) throw OverflowError("The quotient does not fit a 64-bit integer");
    return dividend / divisor;
}

// Sums, differences and products wrap around on overflow, while a bad division throws. An unknown
// operation gives "0", but only after both values have been parsed.
std::string LongOperation(std::string_view longValue1, std::string_view longValue2, std::string_view operation) {
    const int64_t a = ParseInt64(longValue1);
    const int64_t b = ParseInt64(longValue2);
    if (operation == "+") return std::to_string(WrappingAdd(a, b));
    if (operation == "-") return std::to_string(WrappingSubtract(a, b));
    if (operation == "*") return std::to_string(WrappingMultiply(a, b));
    return operation == "/" ? std::to_string(Quotient(a, b)) : "0";
}

double Combine(double a, double b, std::string_view operation) {
    if (operation == "+") return a + b;
    if (operation == "-") return a - b;
    if (operation == "*") return a * b;
    return operation == "/" ? a / b : 0;
}

// The id becomes a double here, which is exact only up to 2^53; LongOperation stays in integers.
// The fraction is cut before rounding, so "7" times 0.5 is 3.5 and gives "3", and "-7" gives "-3".
std::string LongOperation2(std::string_view longSrcValue, double doubleValue, std::string_view operation) {
    const double result = Combine(static_cast<double>(ParseInt64(longSrcValue)), doubleValue, operation);
    return std::to_string(RoundToInt64(std::trunc(result)));
}

// Escaped text is "\u" and the hexadecimal value, without leading zeros, of each UTF-16 unit. The emoji table is
// written so.

std::string Escape(std::string_view text) {
    std::string escaped;
    for (const char16_t unit : ToUtf16(text))
        fmt::format_to(std::back_inserter(escaped), "\\u{:x}", static_cast<int>(unit));
    return escaped;
}

std::string FromUnicodeString(std::string_view str) {
    const std::vector<std::string> pieces = Split(ReplaceAll(str, "\\", ""), 'u');
    std::u16string text;
    for (const std::string& piece : std::span(pieces).subspan(1)) {
        uint16_t unit = 0;
        const std::string_view digits = Trim(piece);
        const auto [end, error] = std::from_chars(digits.begin(), digits.end(), unit, 16);
        // Having to reach the end rejects pieces such as "41x". An empty piece fails too, as does
        // a value above ffff, which does not fit the 16-bit unit.
        if (error != std::errc() || end != digits.end()) Throw<FormatError>("\"{}\" is no character code", piece);
        text.push_back(unit);
    }
    return ToUtf8(text);
}

/// Replaces the first 101 emoji of U+1F000 to U+1F7FF, each wherever it occurs. `replacement` gets the low surrogate.
std::string ReplaceEmoji(std::string_view text, std::string (*replacement)(std::string_view)) {
    static const Pattern emoji(R"((\\ud83[c-d])(\\u[d-e][0-9a-zA-Z]{1,3}))");
    constexpr size_t mostMatches = 101;

    std::string escaped = Escape(text);
    const std::vector<PatternMatch> matches = emoji.Matches(escaped);
    for (const PatternMatch& match : std::span(matches).first(std::min(matches.size(), mostMatches))) {
        // The whole pair is replaced, though the callback sees only its second half. What the
        // callback returns must itself be escaped text or empty, since FromUnicodeString reads the
        // result.
        escaped = ReplaceAll(escaped, match.Text(), replacement(match[2]));
    }
    return FromUnicodeString(escaped);
}

std::string GameEmojiFor(std::string_view lowSurrogate) {
    const LuaTablePtr filter = LuaManager::CreatLuaTable();
    Require(filter).Set("unicode", ReplaceAll(lowSurrogate, "\\", "/"));
    const ListPtr rows = GameGlobalData::instance()
                             .callLuaFun("BaseDataManager", "getBaseDataByAttrToCS", "ChatEmojiSetting", filter, false)
                             .AsList();
    if (Require(rows).empty()) return "";

    const Value row = rows->front();
    // The row may arrive as a plain table value or as a LuaTable object, and each is read in its
    // own way.
    const Value code =
        row.IsTable() ? row.AsTable()->Get("replaceUnicode") : Require(row.As<LuaTable>()).Get("replaceUnicode");
    return code.IsText() ? ReplaceAll(code.AsText(), "/", "\\") : "";
}

// The pattern must capture x as group 1 and y as group 2. Only the first match counts: if it lies
// off the map, the result is null even when a later one would fit. Both maxima are themselves
// allowed.
LuaTablePtr LocateCoordinates(const Pattern& pattern, std::string_view content, int maxX, int maxY) {
    const std::optional<PatternMatch> match = pattern.Match(content);
    if (!match) return nullptr;
    const int x = ParseInt32((*match)[1]);
    const int y = ParseInt32((*match)[2]);
    if (x <= 0 || y <= 0 || x > maxX || y > maxY) return nullptr;

    LuaTablePtr place = LuaManager::CreatLuaTable();
    // Lua counts from 1. In "at 12:34" the match has index 3, so startIndex is 4 and len is 5.
    Require(place).Set("startIndex", match->Index() + 1);
    place->Set("len", match->Length());
    return place;
}

LuaTablePtr FormatXAndY(std::string_view content, int maxX, int maxY) {
    static const Pattern XY_REG(R"(([1-9][0-9]{0,2})\s{0,1}[:|：|]\s{0,1}([1-9][0-9]{0,3}))");
    return LocateCoordinates(XY_REG, content, maxX, maxY);
}

LuaTablePtr FormatKXY(std::string_view content, int maxX, int maxY) {
    // The first number is matched but not captured: "K:1 X:20 Y:300" gives x = 20 and y = 300.
    // Unlike XY_REG this accepts zeros, which LocateCoordinates then turns down.
    static const Pattern KXY_REG(R"(.[:|：|]\s{0,1}[0-9]+ .[:|：|]\s{0,1}([0-9]{1,3}) .[:|：|]\s{0,1}([0-9]{1,4}))");
    return LocateCoordinates(KXY_REG, content, maxX, maxY);
}

/// The names of the loose base-data files, which only an authoring machine has.
std::vector<std::string> GetFileData() {
    std::vector<std::string> names;
    for (const std::string& path :
         Directory::GetFiles(AppLocation::Current().dataPath + "/ResourcesData/GameData/basedb_F/basedata")) {
        const std::string_view name = Path::GetFileName(path);
        // Cuts at the first dot, so "a.b.txt" gives "a"; a name without a dot stays whole.
        names.emplace_back(name.substr(0, name.find('.')));
    }
    return names;
}

}  // namespace

// Scripts call these methods by the quoted names, so the spelling of each must stay as it is.
void ScriptText::Describe(TypeBuilder<LuaManager>& type) {
    type.StaticMethod("CompareLong", &CompareLong)
        .StaticMethod("LongOperation", &LongOperation)
        .StaticMethod("LongOperation2", &LongOperation2)
        .StaticMethod("GetMD5Value", &MD5Util::GetMD5)
        .StaticMethod("DecodeBase64", Overload<std::string_view>(&Base64::DecodeBase64))
        .StaticMethod("StringSub",
                      [](const std::u16string& content, int start, int len) { return StringSub(content, start, len); })
        .StaticMethod(
            "RemoveUnioceString",
            [](std::string_view str) { return ReplaceEmoji(str, [](std::string_view) { return std::string(); }); })
        .StaticMethod("ToUnicodeString", [](std::string_view str) { return ReplaceEmoji(str, GameEmojiFor); })
        .StaticMethod("FromUnicodeString", &FromUnicodeString)
        .StaticMethod("FormatXAndY", &FormatXAndY)
        .StaticMethod("FormatKXY", &FormatKXY)
        .StaticMethod("ReplaceWin", [](std::string_view path) { return path; })
        .StaticMethod("GetFileData", &GetFileData)
        .StaticMethod("CopyToClipboard", &engine::Clipboard::SetText)
        .StaticMethod("CreateDirectory", &Directory::Create);
}

std::string ScriptText::StringSub(std::u16string_view content, int startIndex, int length) {
    // The added 1 lets the start equal the size, which leaves room only for an empty result. The
    // length is then checked against what remains, as substr alone would quietly shorten it:
    // "abcd" from 1 has three units left, so a length of 2 gives "bc" and 4 is refused.
    content.remove_prefix(CheckIndex(startIndex, content.size() + 1));
    return ToUtf8(content.substr(0, CheckIndex(length, content.size() + 1)));
}

}  // namespace zorva
