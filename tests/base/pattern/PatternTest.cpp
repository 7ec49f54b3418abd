/*
 * Checks matching, replacing and failing of Pattern on text with characters outside the basic
 * plane.
 */
#include <gtest/gtest.h>

#include "base/Errors.h"
#include "base/pattern/Pattern.h"

namespace zorva {
namespace {

TEST(Pattern, WorksOnCharactersAndCountsUtf16Units) {
    const auto match = Pattern(R"(([^：😀]+)：\s(x)?(.+))").Match("😀警告：　a\rb\nc");
    ASSERT_TRUE(match);
    // The emoji takes two UTF-16 units, so the match starts at 2; it ends before the line feed, as
    // the dot takes a carriage return but no line feed.
    EXPECT_EQ(match->Index(), 2);
    EXPECT_EQ(match->Length(), 7);
    EXPECT_EQ((*match)[1], "警告");
    EXPECT_FALSE(match->groups[2].success);
    EXPECT_EQ((*match)[3], "a\rb");
}

TEST(Pattern, ReplacesEveryMatchLiterally) {
    EXPECT_EQ(Pattern(R"(\[#C[0-9]{1,3}\])").Replace("[#C1]红[#C22]😀", "$0"), "$0红$0😀");
    // Empty matches count, also right after the x.
    EXPECT_EQ(Pattern("x*").Replace("axb", "-"), "-a--b-");
    EXPECT_EQ(Pattern(R"(\u4e2d)").Matches("中文中").size(), 2);
}

TEST(Pattern, LongTextMatchesAndRunawayBacktrackingFails) {
    EXPECT_TRUE(Pattern(R"(\[url=.+?\])").IsMatch("[url=" + std::string(500'000, 'a') + "]"));
    EXPECT_THROW(Pattern("(a+)+$").IsMatch(std::string(60, 'a') + "!"), StateError);
    EXPECT_THROW(Pattern("("), FormatError);
}

}  // namespace
}  // namespace zorva
