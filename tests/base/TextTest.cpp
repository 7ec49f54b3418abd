#include <gmock/gmock.h>

#include <cmath>

#include "base/Errors.h"
#include "base/Numbers.h"
#include "base/Text.h"

namespace zorva {
namespace {

using ::testing::ElementsAre;

TEST(TextTest, MalformedInputBecomesReplacementCharacters) {
    EXPECT_EQ(ToUtf16("a中😀"), u"a中😀");
    EXPECT_EQ(Utf16Length("a中😀"), 4u);
    EXPECT_EQ(ToUtf16("\xFFz\xE4\xB8"), u"\uFFFDz\uFFFD\uFFFD");
    EXPECT_EQ(ToValidUtf8("\xC0\x80"), "\uFFFD\uFFFD");
    EXPECT_EQ(ToUtf8(std::u16string{0xDE00, 0xD83D, 0xDE00, 0xD83D}), "\uFFFD😀\uFFFD");
}

TEST(TextTest, TrimsUnicodeBlanksAndSplitsKeepingEmptyPieces) {
    EXPECT_EQ(Trim("\u3000\t中 a\u00A0 "), "中 a");
    EXPECT_EQ(Trim("  "), "");
    EXPECT_THAT(Split("a__b_", '_'), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(Split("", '_'), ElementsAre(""));
    EXPECT_EQ(ReplaceAll("aaa", "aa", "aaa"), "aaaa");
}

TEST(NumbersTest, IntegersParseStrictly) {
    EXPECT_EQ(ParseInt32(" +12\n"), 12);
    EXPECT_EQ(ParseInt32("-2147483648"), INT32_MIN);
    EXPECT_THROW(ParseInt32("2147483648"), OverflowError);
    for (const char* text : {"", "+", "+-1", "++1", "1.0", "12x", "0x10", "1 2"}) {
        EXPECT_THROW(ParseInt32(text), FormatError) << text;
    }
}

TEST(NumbersTest, RealsParseStrictly) {
    const std::pair<const char*, double> good[] = {
        {".5", 0.5}, {"5.", 5}, {" +1E2 ", 100}, {"1e-999", 0}, {"-Infinity", -INFINITY}};
    for (const auto& [text, number] : good) EXPECT_EQ(TryParseDouble(text), number) << text;
    for (const char* text : {"", ".", "1e", "1.2.3", "inf", "nan", "+NaN", "+Infinity", "0x1p3", "1e999"})
        EXPECT_FALSE(TryParseDouble(text)) << text;
}

TEST(NumbersTest, RealsPrintInTheGeneralForm) {
    const std::pair<double, const char*> cases[] = {
        {5, "5"}, {-0.0, "0"}, {1e15, "1E+15"}, {1e-5, "1E-05"}, {0.1f, "0.100000001490116"}, {NAN, "NaN"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(DoubleToString(number), text);
    EXPECT_EQ(FloatToString(0.1f), "0.1");
    EXPECT_EQ(SaturatingCast<int64_t>(0x1p63), INT64_MAX);
}

}  // namespace
}  // namespace zorva
