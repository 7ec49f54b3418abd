#include <fmt/format.h>
#include <gmock/gmock.h>
#include <malloc.h>

#include <thread>

#include "base/Errors.h"
#include "core/json/JSONCensus.h"
#include "core/json/JSONNode.h"
#include "tests/support/HeapPeak.h"

namespace zorva {
namespace {

TEST(JSONCensus, CountsContainersValuesAndTextsWithoutBuilding) {
    const struct {
        std::string_view text;
        JSONCensus expected;
    } cases[] = {
        {"", {}},
        {"12", {}},
        {R"("a")", {.texts = 1, .textBytes = 1}},
        {"[]", {.arrays = 1}},
        {"[[], {}, 1, true]", {.arrays = 2, .objects = 1, .elements = 4}},
        {R"({"a": [1, 2], "bc": {"d": "e\"f"}})",
         {.arrays = 1, .objects = 2, .elements = 2, .members = 3, .texts = 1, .textBytes = 4, .keyBytes = 4}},
        // Brackets and commas in texts count for nothing; an escaped backslash ends before the quote.
        {R"(["[,{", "\\", "x"])", {.arrays = 1, .elements = 3, .texts = 3, .textBytes = 6}},
        // A quote in a comment or after a backslash begins no text, for the tree's parser takes neither so.
        {"[[], // \"\n[]]", {.arrays = 3, .elements = 2}},
        {"[[], // \"\r[]]", {.arrays = 3, .elements = 2}},
        {"[\\\"[], []]", {.arrays = 3, .elements = 2}},
        {"[a\\\"[], b//\"\n[]]", {.arrays = 3, .elements = 2}},
        // A text cut short, and brackets that never close, still count.
        {R"([[[1, "ab)", {.arrays = 3, .elements = 4, .texts = 1, .textBytes = 2}},
        // A text without a colon is a value under the empty key; only a colon makes one a key.
        {R"({"ab", "c": "d", "e"})", {.objects = 1, .members = 3, .texts = 3, .textBytes = 4, .keyBytes = 1}},
        // Values after the outermost container go into it; a container there takes its place.
        {"[1] 2, x, \"y\"", {.arrays = 1, .elements = 4, .texts = 1, .textBytes = 1}},
        {"{} \"k\": 1, [2]", {.arrays = 1, .objects = 1, .elements = 1, .members = 1, .texts = 1, .textBytes = 1}},
        // A quote before a bracket gives the new container an empty text; a slash alone is a value.
        {R"(["a"[]])", {.arrays = 2, .elements = 2, .texts = 2, .textBytes = 1}},
        {"[/, a/b]", {.arrays = 1, .elements = 2}},
        // A container is a further value of its parent, with or without a separator before it, and so is what
        // follows it.
        {"[[][]{}[]1]", {.arrays = 4, .objects = 1, .elements = 5}},
    };
    for (const auto& [text, expected] : cases) {
        const JSONCensus census = JSONCensus::Of(text);
        EXPECT_EQ(std::tie(census.arrays, census.objects, census.elements, census.members, census.texts,
                           census.textBytes, census.keyBytes),
                  std::tie(expected.arrays, expected.objects, expected.elements, expected.members, expected.texts,
                           expected.textBytes, expected.keyBytes))
            << text;
    }
}

// A token long enough to be a text of its own block counts with its bytes, as the parser gathers it between two
// separators: white space outside quotes is not a byte of it. So does an unquoted one that may be a number whose text
// is longer than the token.
TEST(JSONCensus, CountsTheTokensThatMayBecomeLongTexts) {
    const struct {
        std::string_view text;
        size_t longTokens, longTokenBytes, wideNumbers;
    } cases[] = {
        {R"(["0123456789abcde", "0123456789abcdef"])", 1, 16, 0},
        {R"({"0123456789abcdef": 1})", 1, 16, 0},
        {"[12345678901234567, 1234, -1e14]", 1, 17, 1},
        {R"([a b c d e f g h i j k l m n o p, "abcde"])", 1, 16, 0},
        {"[\n        \"short\",\n        \"key\": 1\n]", 0, 0, 0},
        {"\"0123456789abcdefgh\"", 1, 18, 0},
    };
    for (const auto& [text, longTokens, longTokenBytes, wideNumbers] : cases) {
        const JSONCensus census = JSONCensus::Of(text);
        EXPECT_EQ(std::tie(census.longTokens, census.longTokenBytes, census.wideNumbers),
                  std::tie(longTokens, longTokenBytes, wideNumbers))
            << text;
    }
}

// Without line comments, two slashes are bytes of a token, and a quote after them begins a text.
TEST(JSONCensus, SlashesAreATokenWhileCommentsAreNotAllowed) {
    const std::string_view text = "[//\"a,b\", [//]\n]";
    JSONNode::allowLineComments = false;
    const JSONCensus census = JSONCensus::Of(text);
    const size_t built = JSON::Parse(text).Count();
    JSONNode::allowLineComments = true;
    EXPECT_EQ(std::tie(census.arrays, census.elements, census.texts, census.textBytes),
              std::make_tuple(size_t{2}, size_t{3}, size_t{1}, size_t{3}));
    EXPECT_EQ(built, 2);
    EXPECT_EQ(JSONCensus::Of(text).arrays, 1);  // With comments, the rest of the line is one.
}

// A reader that keeps one copy of each key takes none for a key that the object before at the same depth had at the
// same place, as in a list of records; the count takes every other key for new. Containers count as filled once they
// hold a value.
TEST(JSONCensus, CountsTheKeysThatMayBeNewAndTheContainersThatHoldValues) {
    std::string wide[2];
    for (std::string& object : wide) {
        for (size_t key = 0; key < JSONCensus::RememberedKeys + 44; ++key)
            object += fmt::format("{}\"k{}\": 0", key ? ", " : "{", key);
        object += "}";
    }
    const struct {
        std::string text;
        size_t newKeys, filled;
    } cases[] = {
        {R"([{"a": 1, "b": 2}, {"a": 3, "b": 4}, {"a": 5}])", 2, 4},
        {R"([{"a": 1, "b": 2}, {"b": 3, "a": 4}])", 4, 3},
        {R"([{"a": {"x": []}}, {"b": {"x": {}}}, [], {"b": 1}])", 3, 6},
        {R"({"a": 1, "a": 2})", 2, 1},
        // A key of two texts in quotes is never taken for one before.
        {R"([{"a" "b": 1}, {"a" "b": 1}])", 2, 3},
        {R"([{"a": 1}, {"a": 1)", 1, 3},
        {"[" + wide[0] + ", " + wide[1] + "]", JSONCensus::RememberedKeys + 2 * 44, 3},
    };
    for (const auto& [text, newKeys, filled] : cases) {
        const JSONCensus census = JSONCensus::Of(text);
        EXPECT_EQ(std::tie(census.newKeys, census.filled), std::tie(newKeys, filled)) << text.substr(0, 60);
    }
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The checkers' runtime counts what its heap holds.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

/// What the heap holds. Under a checker the heap is the checker's own, which tells its count itself.
size_t HeapBytes() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

// Counting a text deeper than either decoder reads stops there, so that however deep it nests, it holds little.
TEST(JSONCensus, ATextDeeperThanTheDecodersReadIsCountedUpToThere) {
    const std::string text = std::string(8 << 20, '[') + "1";
    const testing::HeapPeak peak;
    const JSONCensus census = JSONCensus::Of(text);
    EXPECT_LT(peak.Bytes(), size_t{64} << 10);
    EXPECT_EQ(std::tie(census.isCut, census.depth, census.arrays, census.elements),
              std::make_tuple(true, JSONCensus::DeepestRead, JSONCensus::DeepestRead, JSONCensus::DeepestRead - 1));
    EXPECT_FALSE(JSONCensus::Of(std::string(JSONCensus::DeepestRead, '[')).isCut);
    EXPECT_THROW(JSON::Parse(text), FormatError);
}

/// About a megabyte of `item` over and over, in an array, each followed by `separator`.
std::string ListOf(std::string_view item, std::string_view separator = ",") {
    std::string text = "[";
    for (size_t index = 0; text.size() < (1 << 20); ++index) {
        text += fmt::format(fmt::runtime(item), index);
        text += separator;
    }
    text.resize(text.size() - separator.size());
    return text += "]";
}

// What a parse will build is counted first, so the count must not fall short of what the tree takes, whatever the
// shape. It also counts the parser's lists of what waits for its container, which are gone once the tree is whole, so
// it may stand well above the tree; not by more than that.
TEST(JSONCensus, TheCountOfATreeHoldsForEveryShape) {
    const std::string texts[] = {
        ListOf("[]"),
        ListOf("{{}}"),
        ListOf("0"),
        ListOf(R"({{"pathName":"ui/panel_{0}","md5":"A8F5F167F44F4964E6C998DEE827110C","size":{0},"dynamic":false}})"),
        ListOf(R"("name {0}")"),
        "{" + ListOf(R"("key {0}":0)").substr(1),
        // Containers side by side, which the parser adds one by one although no separator stands between them.
        ListOf("[]", ""),
        "{" + ListOf(R"("key {0}":[])", "").substr(1),
    };
    for (const std::string& text : texts) {
        const std::string json = text.starts_with('{') ? text.substr(0, text.size() - 1) + "}" : text;
        size_t built = 0;
        // On a thread of its own, which has no blocks kept from an earlier parse.
        std::thread([&] {
            const size_t before = HeapBytes();
            const JSONNode tree = JSON::Parse(json);
            built = HeapBytes() - before;
        }).join();
        const size_t counted = JSONCensus::Of(json).TreeBytes(json.size());
        EXPECT_GE(counted, built) << json.substr(0, 20);
        EXPECT_LE(counted, 6 * built) << json.substr(0, 20);
    }
}

}  // namespace
}  // namespace zorva
