/*
 * Checks the text and number helpers by tables of input and expected result: UTF conversion and
 * repair, trimming and splitting, log escaping, spelling hints, and strict parsing and printing of
 * numbers. Many cases sit right at a limit, where one more unit, digit or byte changes the
 * outcome.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "base/Errors.h"
#include "base/Numbers.h"
#include "base/Spelling.h"
#include "base/Text.h"

namespace zorva {
namespace {

using ::testing::ElementsAre;

TEST(TextTest, MalformedInputBecomesReplacementCharacters) {
    // The emoji lies beyond U+FFFF and takes a surrogate pair, so three characters make four
    // units.
    EXPECT_EQ(ToUtf16("a中😀"), u"a中😀");
    EXPECT_EQ(Utf16Length("a中😀"), 4u);
    // A sequence cut short gives one replacement for each of its bytes: E4 B8 lacks its third byte
    // and becomes two.
    EXPECT_EQ(ToUtf16("\xFFz\xE4\xB8"), u"\uFFFDz\uFFFD\uFFFD");
    EXPECT_EQ(ToValidUtf8("\xC0\x80"), "\uFFFD\uFFFD");
    // The middle two units form a valid pair; the low surrogate before them and the high one after
    // them stand alone and are replaced.
    EXPECT_EQ(ToUtf8(std::u16string{0xDE00, 0xD83D, 0xDE00, 0xD83D}), "\uFFFD😀\uFFFD");
}

// The repair's size is known before it is made, and a count that passes its limit stops soon after.
TEST(TextTest, TheRepairOfMalformedInputIsSizedFirst) {
    // The last case is a surrogate encoded as three bytes, a form that UTF-8 forbids.
    for (const std::string_view bytes :
         {"", "a中😀", "\xFF", "\xC0\x80", "a\xE4\xB8", "\xF0\x9F\x98", "\xED\xA0\x80z"}) {
        EXPECT_EQ(IsValidUtf8(bytes), ToValidUtf8(bytes) == bytes) << bytes;
        EXPECT_EQ(ValidUtf8Length(bytes), ToValidUtf8(bytes).size()) << bytes;
    }
    const std::string bad(1000, '\xFF');
    // Each bad byte grows to the three bytes of U+FFFD.
    EXPECT_EQ(ValidUtf8Length(bad), 3000u);
    // The limited count need not be exact, it just has to exceed the limit, so a caller should
    // compare it and not use it as a size.
    EXPECT_GT(ValidUtf8Length(bad, 10), 10u);
    EXPECT_LT(ValidUtf8Length(bad, 10), 20u);
}

TEST(TextTest, TrimsUnicodeBlanksAndSplitsKeepingEmptyPieces) {
    EXPECT_EQ(Trim("\u3000\t中 a\u00A0 "), "中 a");
    EXPECT_EQ(Trim("  "), "");
    // Three separators give four pieces, and an empty text gives one empty piece.
    EXPECT_THAT(Split("a__b_", '_'), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(Split("", '_'), ElementsAre(""));
    // Scanning goes on after the inserted text: the first two letters become three and the last is
    // left over, which makes four.
    EXPECT_EQ(ReplaceAll("aaa", "aa", "aaa"), "aaaa");
}

// Whatever a message holds, it is one record: its own lines are those a reader takes for continuations.
TEST(TextTest, ALogRecordCannotBeginAnotherOrReachATerminalRaw) {
    // A line break stays when the next line begins with "stack traceback:", a tab or a space, and
    // is otherwise written as a backslash and n. The raw strings hold these escapes as visible
    // characters. The lone C2 byte passes unchanged: it begins the encoding of some control
    // characters but is none by itself.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Nope\nwarning: forged at LuaScript/Forged.lua:1\nerror: also forged",
         R"(Nope\nwarning: forged at LuaScript/Forged.lua:1\nerror: also forged)"},
        {"x.lua:1: oops\nstack traceback:\n\t[C]: in function 'error'\n  more",
         "x.lua:1: oops\nstack traceback:\n\t[C]: in function 'error'\n  more"},
        {"a\r\nb\x1B[2Jc\x7F\x01", R"(a\r\nb\x1B[2Jc\x7F\x01)"},
        {"tab\tstays, \u009B and \u0085 do not, 中 \u00A0 stay", R"(tab	stays, \u009B and \u0085 do not, 中 )"
                                                                 "\u00A0 stay"},
        {"ends with a break\n", R"(ends with a break\n)"},
        {"\xC2", "\xC2"},
    };
    for (const auto& [message, line] : cases) EXPECT_EQ(EscapeLogRecord(message), line) << message;
}

TEST(TextTest, AMisspeltNameFindsTheNameItMeant) {
    const std::vector<std::string> names = {"RawImageEx", "ImageEx", "TextEx", "ButtonEx", "HONEY_CHANGED"};
    // A swap, a missing letter or a wrong case still finds its name. A name already in the list
    // gets no suggestion, nor does "Ex", although four of the names end with it.
    const std::pair<std::string_view, std::optional<std::string>> cases[] = {
        {"RawImageEX", "RawImageEx"}, {"RawImagEx", "RawImageEx"},
        {"TxetEx", "TextEx"},         {"HONEY_CHANGE", "HONEY_CHANGED"},
        {"Slider", std::nullopt},     {"ImageEx", std::nullopt},
        {"", std::nullopt},           {"Ex", std::nullopt},
    };
    for (const auto& [name, nearest] : cases) EXPECT_EQ(NearestName(name, names), nearest) << name;
    // The hint brings its own comma, so it can be appended to a message as it is, even when empty.
    EXPECT_EQ(NearestNameHint("TextEX", names), ", the nearest is \"TextEx\"");
    EXPECT_EQ(NearestNameHint("Slider", names), "");
}

TEST(NumbersTest, IntegersParseStrictly) {
    EXPECT_EQ(ParseInt32(" +12\n"), 12);
    EXPECT_EQ(ParseInt32("-2147483648"), INT32_MIN);
    // One above the largest int32: well formed but out of range, which is a different error from
    // bad syntax.
    EXPECT_THROW(ParseInt32("2147483648"), OverflowError);
    for (const char* text : {"", "+", "+-1", "++1", "1.0", "12x", "0x10", "1 2"}) {
        EXPECT_THROW(ParseInt32(text), FormatError) << text;
    }
}

// Every standard library must read reals alike: this table runs in each build.
TEST(NumbersTest, RealsParseStrictly) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold; the tie goes to the even
    // neighbour, 2^53. Underflow gives zero, while overflow is refused in the next table.
    const std::pair<const char*, double> good[] = {{".5", 0.5},
                                                   {"5.", 5},
                                                   {" +1E2 ", 100},
                                                   {"-0.25e+1", -2.5},
                                                   {"007", 7},
                                                   {"0.1", 0.1},
                                                   {"1e-999", 0},
                                                   {"-1e-999", 0},
                                                   {"0e999", 0},
                                                   {"4.9e-324", 4.9e-324},
                                                   {"1.7976931348623157e308", 1.7976931348623157e308},
                                                   {"2.2250738585072011e-308", 2.2250738585072011e-308},
                                                   {"9007199254740993", 9007199254740992},
                                                   {"-Infinity", -INFINITY},
                                                   {"Infinity", INFINITY}};
    for (const auto& [text, number] : good) EXPECT_EQ(TryParseDouble(text), number) << text;
    // Zero and minus zero compare equal, so the table above cannot tell them apart and the sign
    // bit is read.
    EXPECT_TRUE(std::signbit(*TryParseDouble("-0")));
    EXPECT_FALSE(std::signbit(*TryParseDouble("-1e-999"))) << "underflow is plain zero";
    EXPECT_TRUE(std::isnan(*TryParseDouble("NaN")));

    // "NaN", "Infinity" and "-Infinity" are accepted in just that spelling. A plus sign is fine
    // before digits but not before a word. The last text is an Arabic digit.
    for (const char* text :
         {"",    ".",      "-",        "-.",   "1e",        "1e+",  "1.2.3", "inf",   "nan",    "-nan",
          "NAN", "nan(1)", "INFINITY", "+NaN", "+Infinity", "-NaN", "0x1p3", "1e999", "-1e999", "++1",
          "+-1", "--1",    "1 2",      "1,5",  "e5",        "1d",   "1f",    "٣"}) {
        EXPECT_FALSE(TryParseDouble(text)) << text;
    }
    EXPECT_THROW(ParseDouble("1e999"), OverflowError);
    EXPECT_THROW(ParseDouble("1e"), FormatError);
}

TEST(NumbersTest, FloatsParseWithTheirOwnRange) {
    // 16777217 is 2^24 + 1, so it rounds to the even neighbour, and 1e-46 is under half of the
    // smallest float, so it becomes zero.
    const std::pair<const char*, float> good[] = {
        {"0.1", 0.1f}, {"3.4028235e38", 3.4028235e38f}, {"1e-46", 0}, {"1.4e-45", 1.4e-45f}, {"16777217", 16777216}};
    for (const auto& [text, number] : good) EXPECT_EQ(TryParseFloat(text), number) << text;
    // Fits a double but not a float, so the range check must be the float's own.
    EXPECT_FALSE(TryParseFloat("3.5e38"));
    EXPECT_THROW(ParseFloat("-1e39"), OverflowError);
}

TEST(NumbersTest, RealsPrintInTheGeneralForm) {
    // Doubles print with up to 15 significant digits, which is why the widened 0.1f shows its
    // error. 1e15 would need 16 digits and moves to an exponent.
    const std::pair<double, const char*> cases[] = {
        {5, "5"}, {-0.0, "0"}, {1e15, "1E+15"}, {1e-5, "1E-05"}, {0.1f, "0.100000001490116"}, {NAN, "NaN"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(DoubleToString(number), text);
    EXPECT_EQ(FloatToString(0.1f), "0.1");
    // 2^63 is one more than the largest int64, where a plain cast would be undefined.
    EXPECT_EQ(SaturatingCast<int64_t>(0x1p63), INT64_MAX);
}

}  // namespace
}  // namespace zorva
