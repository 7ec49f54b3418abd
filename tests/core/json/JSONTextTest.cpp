/*
 * Checks the text side of JSON trees: what the parser accepts, what it refuses, and how the writer
 * formats the result. Most tests parse a text and compare the text written back, so a change to
 * either direction shows up here. The escaping and comment settings are static and shared by the
 * whole process, so the test that changes them has to restore them.
 */
#include <gtest/gtest.h>

#include <random>

#include "base/Errors.h"
#include "core/json/JSONNode.h"

namespace zorva {
namespace {

std::string Repeated(std::string_view piece, int count) {
    std::string text;
    while (count-- > 0) text += piece;
    return text;
}

TEST(JSONText, TheParserIsForgiving) {
    // Some rows show rules that are easy to miss. Blanks outside quotes vanish even inside a word,
    // so "1 2" is 12. A text that ends early yields the innermost open container without its
    // unfinished value, here [1,2]. Quotes before an opening bracket still mark the next value as
    // quoted, which turns 1 into "1".
    const std::pair<std::string_view, std::string_view> cases[] = {
        {" \t\n", R"("")"},
        {R"([42, "42", +1.50, 1e400, 0x10, inf, nan])", R"([42,"42",1.5,"1e400","0x10","inf","nan"])"},
        {"[TRUE,False,Null,truex,NaN,-Infinity]", R"([true,false,null,"truex",NaN,-Infinity])"},
        {"[9007199254740993,1e15,0.00001,0.0001]", "[9.00719925474099E+15,1E+15,1E-05,0.0001]"},
        {"{a:1,b:2,a:3]", R"({"a":3,"b":2})"},
        {R"({a b : 1 2, 7, c:"x"y})", R"({"ab":12,"":7,"c":"xy"})"},
        {"[k:1,,2,]", "[1,2]"},
        {R"({"a":[1,2,3)", "[1,2]"},
        {"\xEF\xBB\xBF[\"a\r\nb\xEF\xBB\xBF：\"]", R"(["ab："])"},
        {R"(["\x\/\"\\\b\f\n\r\t\u0001", a\中b])", R"(["x/\"\\\b\f\n\r\t\u0001","ab"])"},
        {R"("\u4e2D\ud83d\ude00\ud83d!")", "\"中😀\xEF\xBF\xBD!\""},
        {"[1, // 2,\n a/b]", R"([1,"a/b"])"},
        {R"(["q"[1,2], "q"{}, "q"{k:1}])", R"([["1",2],{"":""},{"k":1}])"},
        {"[1][2]{a:3} junk", R"({"a":3})"},
    };
    for (const auto& [text, compact] : cases) EXPECT_EQ(JSON::Parse(text).ToString(), compact) << text;
}

TEST(JSONText, FewTextsAreErrors) {
    const auto messageOf = [](std::string_view text) -> std::string {
        try {
            JSON::Parse(text);
        } catch (const FormatError& error) {
            return error.what();
        }
        return "";
    };
    EXPECT_EQ(messageOf("[]]"), "JSON Parse: Too many closing brackets");
    EXPECT_EQ(messageOf(R"({"a)"), "JSON Parse: Quotation marks seems to be messed up.");
    // In order: a value outside a container, too few digits, a sign, a digit that is not
    // hexadecimal, and an end inside an escape.
    for (const char* text : {"1,2", R"("\u12)", R"("\u+123")", R"("\u12g4")", R"("\)"}) {
        EXPECT_NE(messageOf(text), "") << text;
    }
}

TEST(JSONText, IndentedTextKeepsInlineContainersOnOneLine) {
    JSONObject root;
    // A long is written in full, whereas the same digits parsed from text become a double with 15
    // digits.
    root.Set("a\"", 9007199254740993);
    root["b"].Add(true);
    root.Set("c", JSON::Parse("[1,{d:2}]"));
    // The line break inside the braces is what keeps this empty object from being written on one
    // line.
    root.Set("e", JSON::Parse("{\n}"));
    EXPECT_EQ(root.ToString(2), R"({
  "a\"" : 9007199254740993,
  "b" : [
    true
  ],
  "c" : [1,{"d":2}],
  "e" : {
  }
})");
}

TEST(JSONText, SettingsChangeEscapingAndComments) {
    JSONNode::forceASCII = true;
    JSONNode::allowLineComments = false;
    EXPECT_EQ(JSONNode::Escape("é😀\x7F"), "\\u00E9\\uD83D\\uDE00\x7F");
    EXPECT_EQ(JSONNode::Escape("\xEF\xBF\xBD\xFF\xC3"), "\\uFFFD\xFF\xC3");  // Bytes that are no character stay.
    // The two keys differ only in a byte that is no UTF-8; if both were replaced by the same
    // character, one member would be lost.
    EXPECT_EQ(JSON::Parse(JSON::Parse("{\"\xFF\":1,\"\xFE\":2}").ToString()).Count(), 2);
    EXPECT_EQ(JSON::Parse("a//b").Value(), "a//b");
    JSONNode::forceASCII = false;
    JSONNode::allowLineComments = true;
}

TEST(JSONText, DepthIsBounded) {
    const std::string deepest = Repeated("[", 512) + Repeated("]", 512);
    EXPECT_EQ(JSON::Parse(deepest).Clone().ToString(), deepest);
    EXPECT_THROW(JSON::Parse(Repeated("[", 513)), FormatError);
    EXPECT_THROW(JSON::Parse(Repeated("[", 1 << 20)), FormatError);
    // Half a million containers side by side pass, because depth counts only those open at the
    // same time.
    EXPECT_EQ(JSON::Parse(Repeated("[]", 1 << 19)).ToString(), "[]");

    JSONArray cycle;
    cycle.Add(cycle);
    EXPECT_THROW(cycle.ToString(), FormatError);
    EXPECT_THROW(cycle.Clone(), FormatError);
    // Emptying the array ends its reference to itself.
    cycle.Clear();
}

TEST(JSONText, RandomTextGivesAnErrorOrATreeWhoseTextIsStable) {
    const std::string_view pieces[] = {"{", "}",  "[",  "]",    ":", ",",    "\"",   "\\",   "\\u", "d83d",
                                       "/", "\n", "-1", "e400", " ", "null", "\xEF", "\xBB", ".5",  "中"};
    // The fixed seed gives the same texts on each run.
    std::mt19937 random(1);
    int trees = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        for (auto length = random() % 16; length > 0; --length) text += pieces[random() % std::size(pieces)];
        std::string written;
        try {
            written = JSON::Parse(text).ToString();
        } catch (const FormatError&) {
            continue;
        }
        // Parsing outside the try block makes a FormatError for written text fail the test.
        ASSERT_EQ(JSON::Parse(written).ToString(), written) << text;
        ++trees;
    }
    // Without this bound the test would pass even if nearly all texts were refused.
    EXPECT_GT(trees, 5000);
}

}  // namespace
}  // namespace zorva
