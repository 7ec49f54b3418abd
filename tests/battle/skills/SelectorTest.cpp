/*
 * Checks the sort behind the selectors, the selector texts with their steps, and the ready-made
 * selections for target types and area hits. The Selector fixture places eight units known by one
 * letter each, so that a selection can be compared as a short string whose order matters. A text
 * is parsed into a SelectorInfo, whose own Parse then runs the steps and fills the lists of units
 * and cells. Draws counts from the seeding of the battle, so its expected values add up within a
 * test.
 */
#include <algorithm>
#include <numeric>
#include <random>

#include "battle/core/ConfigRecords.h"
#include "battle/core/TDGrid.h"
#include "battle/skills/selectors/AttackSelector.h"
#include "battle/skills/selectors/SelectorInfo.h"
#include "battle/skills/selectors/SelectorParser.h"
#include "tests/battle/support/Battlefield.h"

namespace zorva::battle::testing {

namespace {

TEST(IntroSort, SortsWithEitherAlgorithm) {
    std::mt19937 random(1);
    for (const int capacity : {0, 1, 1024}) {  // The depth limits 0 and 2 lead to heap sort.
        for (const int count : {0, 1, 2, 3, 4, 16, 17, 100, 1000}) {
            std::vector<int> items(count);
            // Only 50 different values occur, so the runs of 100 and 1000 items are certain to
            // contain duplicates.
            for (int& item : items) item = static_cast<int>(random() % 50);
            std::vector<int> expected = items;
            std::ranges::sort(expected);
            // The comparer follows the sign convention of a subtraction: negative, zero or
            // positive. With values from 0 to 49 the difference cannot overflow.
            IntroSort(items.data(), std::minus()).Run(count, capacity);
            EXPECT_EQ(items, expected) << count << " items, capacity " << capacity;
        }
    }
}

TEST(IntroSort, LeavesEqualsInAFixedOrderAfterAFixedNumberOfComparisons) {
    std::vector<int> items(20);
    std::iota(items.begin(), items.end(), 0);
    int comparisons = 0;
    // Every pair compares as equal, so only the algorithm itself moves items. The partition
    // exchanges 1 with 17, 2 with 16 and so on to 8 with 10, while the pivot 9 returns to its
    // place. That leaves sides of 9 and 10 items, which cost 8 and 9 comparisons. A different but
    // equally correct sort would change the order of ties and fail here.
    IntroSort(items.data(), [&](int, int) { return ++comparisons, 0; }).Run(20, 32);
    EXPECT_THAT(items, ElementsAre(0, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 18, 19));
    EXPECT_EQ(comparisons, 3 + 18 + 9 + 8);  // The median, the partition, and its two sides.
}

///      0 1 2 3 4 5 6 7
///   0  . . . . a . . .
///   1  . . . . . b . .     S is the source and P another plant. The zombie b flies, o is an obstacle,
///   2  . c . P S . o d     and d has lost half of its hit points, e a tenth.
///   3  . . . . e . . .
class Selector : public Battlefield {
protected:
    void SetUp() override {
        host.AddUnit(400);
        host.AddZombie(302, "3_1000", R"("posType": 101)");
        // The subtype 20000 is what the cases with step 9 look for: 9_20000 leaves out o, and
        // 9_20000_1 keeps nothing else.
        host.AddZombie(303, "3_1000", R"("subType": 20000)");
        Begin();
        source = &Plant(400, 4, 2);
        units = {{source, 'S'},
                 {&Plant(400, 3, 2), 'P'},
                 {&Zombie(Dummy, 4, 0), 'a'},
                 {&Zombie(10302, 5, 1), 'b'},
                 {&Zombie(Dummy, 1, 2), 'c'},
                 {&Zombie(Dummy, 7, 2), 'd'},
                 {&Zombie(Dummy, 4, 3), 'e'},
                 {&Zombie(10303, 6, 2), 'o'}};
        Unit('d').UpdateHp(Fix64(-500), false);
        Unit('e').UpdateHp(Fix64(-100), false);
    }

    // The name must be one of the letters placed in SetUp, since the search result is dereferenced
    // directly.
    BaseEntity& Unit(char name) const {
        return *std::ranges::find_if(units, [=](const auto& unit) { return unit.second == name; })->first;
    }

    std::string Names(const UnitList& list) const {
        std::string names;
        // The call to at throws for a unit that is not in the map, so an unexpected entity cannot
        // slip into a result unnoticed.
        for (BaseEntity* unit : list) names += units.at(unit);
        return names;
    }

    // With checkSide 0 the side opposing the source is searched, with 1 its own: the same text
    // finds the six zombies or just S and P.
    SelectorInfo& Run(std::string_view text, int checkSide = 0) const {
        SelectorInfo& selection = *SelectorParser::Parse(source, text, checkSide, 1);
        selection.Parse();
        return selection;
    }

    BaseEntity* source = nullptr;
    std::map<BaseEntity*, char> units;
};

TEST_F(Selector, StepsChooseAndOrderUnits) {
    // Steps are separated by | and run from left to right, their arguments by underscores. Step 19
    // puts the most damaged first, so 5_2 then keeps d with half of its hit points and e with nine
    // tenths. Steps 20 and 23 both go by distance from S, but 20 puts the obstacle o last.
    const std::pair<const char*, const char*> cases[]{
        {"0_9_2_9_2_false_0_0|1", "dobeac"},  // Cells are taken from last to first.
        {"0_9_2_9_2_false_0_0|1|2", "doeac"},
        {"0_9_2_9_2_false_0_0|14", "dobeSaPc"},
        {"8_2", "abcdeo"},
        {"8_0|7", "Pabcdeo"},
        {"8_2|3", "caebod"},
        {"8_2|4", "ecdoba"},
        {"8_2|5_4|5_2", "ab"},
        {"8_2|5_2|5_4", "abcd"},  // Both run with the last count.
        {"8_2|5_0", ""},
        {"8_2|9_20000", "abcde"},
        {"8_2|9_20000_1", "o"},
        {"8_2|10_2", "abeo"},
        {"8_2|12|17", "oedcba"},
        {"8_2|18", "ocdeba"},
        {"8_2|19|5_2", "de"},
        {"8_2|20", "ebacdo"},
        {"8_2|23", "ebaocd"},
        {"6|8_1|21", "PS"},  // S, S, P loses its first entry to the last.
        {"8_1|6|21", "SP"},
    };
    for (const auto& [text, names] : cases) EXPECT_EQ(Names(Run(text).listEntity), names) << text;
    EXPECT_EQ(Names(Run("0_9_2_9_2_false_0_0|1", 1).listEntity), "SP");
    EXPECT_EQ(Draws(), 0);
}

TEST_F(Selector, StepsChooseAndOrderCells) {
    // The two numbers after the flag shift the centre from the source at 4,2: -3_1 moves it to
    // 1,3, and 7_0 to column 11, which is off the grid and yields no cells.
    const std::pair<const char*, const char*> cases[]{
        {"0_0_0_0_0_false_0_0", "4,2 "},
        {"0_5_0_5_0_TRUE_0_0", ""},
        {"0_3_1_0_0_false_5_0", "9,2 10,2 "},
        {"0_3_-1_0_0_false_-3_1", "0,3 1,3 "},
        {"0_0_0_0_0_false_7_0", ""},
        {"0_1_1_1_2_true_0_0_2&0&7", "4,0 4,1 4,3 5,2 5,0 5,1 5,3 "},
        {"0_0_0_0_0_false_1_0__7_0", "8,0 "},
        {"0_0_0_0_0_false_0_0__x_-1_1&6&7_1&4&5", "6,4 "},
        {"0_9_2_0_0_false_0_0|13_2|12", "1,2 0,2 "},
        {"0_9_2_9_2_false_0_0|15_1|16_0", "3,2 4,2 5,2 "},
        {"0_2_2_0_0_false_0_0|22", "4,2 3,2 "},
    };
    for (const auto& [text, expected] : cases) {
        std::string cells;
        // The column is in iY and the row in iX, so the source prints as 4,2.
        for (const TDGrid* cell : Run(text).listGrid) cells += fmt::format("{},{} ", cell->iY, cell->iX);
        EXPECT_EQ(cells, expected) << text;
    }
    EXPECT_EQ(Draws(), 2);
    Run("0_1_2_0_0_false_0_0|8_1|11");
    // The 2 were drawn by the cases above. Here three cells and the two plants are shuffled.
    EXPECT_EQ(Draws(), 2 + 3 + 2) << "a shuffle draws once per cell and unit";
}

TEST_F(Selector, TheHistorySurvivesThePool) {
    SelectorInfo& first = Run("6");
    // Step 24 leaves out the units in this list. It is filled by hand and must still hold b and d
    // after the object has been through the pool.
    first.listHisttorySource = {&Unit('b'), &Unit('d')};
    const int number = first.UniqueID();
    first.Dispose();
    SelectorInfo& reused = Run("8_2|24");
    EXPECT_EQ(Names(reused.listEntity), "aceo");
    EXPECT_EQ(&reused, &first);
    EXPECT_EQ(reused.UniqueID(), number);
    // The reused object is still taken, so the pool has to hand out a different one.
    EXPECT_NE(SelectorInfo::Take()->UniqueID(), number);
}

TEST_F(Selector, TargetTypesReachWhereTheirNamesSay) {
    // The index is the target type. Types 0 and 12 select nothing, and with posTypes 1 the flying
    // b appears in no answer.
    const char* byType[]{"", "S", "od", "c", "co", "a", "e", "ea", "do", "acdeo", "do", "ea", ""};
    for (int type = 0; type < std::ssize(byType); ++type) {
        TDSkill row;
        row.targetType = type;
        row.targetNum = 2;
        row.xdis = row.ydis = 3;
        row.posTypes = 1;
        SelectorInfo& selection = *AttackSelector::Selector(source, "", row);
        selection.Parse();
        EXPECT_EQ(Names(selection.listEntity), byType[type]) << "type " << type;
    }
}

TEST_F(Selector, OneShotSelectionsCrossSplashAndExplode) {
    using namespace AttackSelector;
    TDBattleData& data = Battle().Data();
    // A cross reaches only along the row and the column: b touches o diagonally and is missing
    // below.
    EXPECT_EQ(Names(Select_Cross(source, 0, 1)), "e");
    EXPECT_EQ(Names(Select_Cross(&Unit('o'), 1, 1)), "do");
    EXPECT_EQ(Names(SpurtingSelector(EntityType::Plant, 5, 2, 2, 1, nullptr, data, 1, 9)), "do");
    // The area is a square, so e at 4,3 is hit from 5,2 although it lies diagonally. The unit
    // passed in is left out, here o, which stands within reach. The entity type is that of the
    // attacker, so Zombie finds S.
    EXPECT_EQ(Names(BoomSelector(EntityType::Plant, 5, 2, 1, &Unit('o'), data, 9)), "be");
    EXPECT_EQ(Names(BoomSelector(EntityType::Zombie, 5, 2, 1, nullptr, data, 9)), "S");
}

}  // namespace

}  // namespace zorva::battle::testing
