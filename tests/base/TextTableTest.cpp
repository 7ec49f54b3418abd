/*
 * Checks that a table numbers distinct texts from 0 in the order they are added, and finds them
 * again by content, both in a small set and while a hundred thousand are added.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "base/TextTable.h"

namespace zorva {
namespace {

TEST(TextTable, GivesEachTextItsFirstPlace) {
    TextTable table;
    EXPECT_EQ(table.Find("a"), TextTable::none);
    // The explicit length keeps the zero byte and what follows it; a plain literal would end at
    // "a".
    const std::string_view texts[] = {"ab", "a", "", "abc", std::string_view("a\0b", 3), "A"};
    for (uint32_t place = 0; place < std::size(texts); ++place) EXPECT_EQ(table.Add(texts[place]), place);
    // A repeated text returns its old place, 3, and the size stays six.
    EXPECT_EQ(table.Add("abc"), 3u);
    EXPECT_EQ(table.size(), std::size(texts));
    for (uint32_t place = 0; place < std::size(texts); ++place) {
        EXPECT_EQ(table.Find(texts[place]), place);
        EXPECT_EQ(table[place], texts[place]);
    }
    const std::string_view absent[] = {"b", "abcd", " a", std::string_view("a\0", 2), "B"};
    for (const std::string_view text : absent) EXPECT_FALSE(table.Contains(text));

    table.Clear();
    EXPECT_TRUE(table.empty());
    EXPECT_FALSE(table.Contains("ab"));
    EXPECT_EQ(table.Add("abc"), 0u);
}

TEST(TextTable, FindsEveryTextAsItGrows) {
    TextTable table;
    constexpr uint32_t count = 100'000;
    for (uint32_t place = 0; place < count; ++place) {
        ASSERT_EQ(table.Add(fmt::format("Assets/{}.png", place)), place);
        // Looks up an older entry after each addition, so one lost during growth shows up early.
        ASSERT_EQ(table.Find(fmt::format("Assets/{}.png", place / 2)), place / 2);
    }
    for (uint32_t place = 0; place < count; ++place) {
        ASSERT_EQ(table.Find(fmt::format("Assets/{}.png", place)), place);
        ASSERT_FALSE(table.Contains(fmt::format("Assets/{}.jpg", place)));
    }
}

}  // namespace
}  // namespace zorva
