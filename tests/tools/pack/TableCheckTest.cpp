/*
 * Hands JSON texts of battle tables to the checker in memory and compares its messages word for
 * word and in order. The first test gives one table at a time, for faults that show within a
 * table: broken JSON, wrong types, repeated ids and lists that don't fit together. The second
 * gives several tables at once, so that the ids in one can be looked up in another. The last pins
 * the list of tables and the paths they are read from.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "tools/pack/TableCheck.h"

namespace zorva {
namespace {

using ::testing::ElementsAreArray;

// Most cases below expect messages that begin with this path, and the last test checks that the
// program's own list of tables holds the same one.
const std::string Levels = "Assets/ResourcesData/GameData/basedb_F/basedata/TDLevelData_json.json";

// One table text and what the checker must say of it.
struct Case {
    const char* what;
    // The bare table name; the loop below makes the file path from it, so a case can't pair a
    // table with the wrong file.
    const char* table;
    // Kept as raw text and not as parsed rows, because several cases are about text that can't be
    // parsed, or that a lenient and a strict reader treat differently.
    std::string text;
    // The complete list, in order; empty means that the checker must stay silent. The order need
    // not be that of the columns in the text: the row of id 3 writes "time", "hasguard",
    // "maxTime", and its warnings come as "hasguard", "maxTime", "time".
    std::vector<std::string> warnings;
};

// A message tells what the battle makes of a bad value, so the numbers here follow the battle's
// reading: 1.5 becomes 1, true becomes 0, and 3000000000, which is past the int32 limit of
// 2147483647, becomes -2147483648. A number written as a text, such as "800", is accepted, and so
// are an empty cell and an absent column.
TEST(TableCheck, NamesTheFileRowColumnValueAndTypeOfWhatTheBattleReadsOtherwise) {
    // This table has a column that may hold fractions, and the game server does not read it, so
    // its messages differ from those of the levels in both respects.
    const std::string speeds = "Assets/ResourcesData/GameData/basedb_F/basedata/TDMultiple_json.json";
    // Ids are compared as the battle reads them: 1.0 equals 1, and a missing id and the id "one"
    // both become 0, so the second of those rows is also reported as a duplicate of the first.
    // Positions point at the start of the fault: in the text that is cut short, the quotation mark
    // left open is character 20. The long row is 1 << 20, or 1048576, characters and two quotation
    // marks, hence 1048578 bytes.
    const Case cases[] = {
        {"a clean table, with a number as a text, a text number, an empty cell and absent columns",
         "TDLevelData",
         R"([{"id": 1, "initHoneyCount": 150, "zombiesWaves": "1_2", "zombiesWavesTimeSpan": "0_900", "condition": 1,
               "name": "The meadow"},
             {"id": "2", "initHoneyCount": "800", "time": -60, "maxTime": ""}])",
         {}},
        {"a text in a number column",
         "TDLevelData",
         R"([{"id": 1, "initHoneyCount": "150 drops"}])",
         {Levels +
          ": the row of id 1: the column \"initHoneyCount\" holds \"150 drops\", which is not a 32-bit whole number, "
          "so the battle reads it as 0"}},
        {"a fraction, a truth value and a number past int32 in whole-number columns",
         "TDLevelData",
         R"([{"id": 3, "time": 1.5, "hasguard": true, "maxTime": 3000000000}])",
         {Levels + ": the row of id 3: the column \"hasguard\" holds true, which is not a 32-bit whole number, so the "
                   "battle "
                   "reads it as 0",
          Levels +
              ": the row of id 3: the column \"maxTime\" holds 3000000000, which is not a 32-bit whole number, so the "
              "battle reads it as -2147483648",
          Levels + ": the row of id 3: the column \"time\" holds 1.5, which is not a 32-bit whole number, so the "
                   "battle reads "
                   "it as 1"}},
        {"a list and a null in text columns",
         "TDLevelData",
         R"([{"id": 4, "zombiesWaves": [1, 2], "fogGrid": null}])",
         {Levels +
              ": the row of id 4: the column \"fogGrid\" holds null, which is not a text, so the battle reads it as "
              "\"null\"",
          Levels + ": the row of id 4: the column \"zombiesWaves\" holds [1,2], which is not a text, so the battle "
                   "reads it as \"\""}},
        {"a text in a number column that may hold a fraction",
         "TDMultiple",
         R"([{"id": 0, "actualMultiple": 1.5, "displayMultiple": 2}, {"id": 1, "actualMultiple": "fast"}])",
         {speeds + ": the row of id 1: the column \"actualMultiple\" holds \"fast\", which is not a number, so the "
                   "battle reads it as 0"}},
        {"a row without an id, and one whose id is not a number",
         "TDLevelData",
         R"([{"initHoneyCount": 150}, {"id": "one", "initHoneyCount": 150}])",
         {Levels + ": row 1 has no \"id\", so the battle reads its id as 0",
          Levels + ": row 2: the column \"id\" holds \"one\", which is not a 32-bit whole number, so the battle reads "
                   "it as 0",
          Levels + ": row 2 has the id 0 of row 1, so the battle keeps row 1 and drops this one"}},
        {"two rows with one id",
         "TDLevelData",
         R"([{"id": 1}, {"id": 2}, {"id": 1.0, "initHoneyCount": 800}])",
         {Levels + ": row 3 has the id 1 of row 1, so the battle keeps row 1 and drops this one"}},
        {"rows that are no object",
         "TDLevelData",
         R"([7, [1]])",
         {Levels + ": row 1 is 7, not an object of columns, so the battle's reading of it fails: the battle that "
                   "loads the table stops with an error, and the table keeps only the rows before this one",
          Levels +
              ": row 2 is [1], not an object of columns, so the battle reads it as a row of id 0 with empty columns"}},
        {"a position code that the battle does not know",
         "TDSkill",
         R"([{"id": 5, "posStr": "101|999"}])",
         {"Assets/ResourcesData/GameData/basedb_F/basedata/TDSkill_json.json: the row of id 5: the battle can't "
          "derive its fields from its columns (Unknown position type 999), so the battle that loads the table "
          "stops with an error, and the table keeps only the rows before this one"}},
        {"a file cut short, which the battle can't read",
         "TDLevelData",
         "[{\"id\": 1, \"name\": \"The mea",
         {Levels + ": the battle can't read it, so it has no such table: line 1, column 20: a text whose closing "
                   "quotation mark is missing"}},
        {"a file that the client reads and a strict reader does not",
         "TDLevelData",
         "[{\"id\": 1},\n]",
         {Levels + ": line 1, column 11: a comma before the closing \"]\": the client's lenient reader takes what it "
                   "can, but a strict JSON reader refuses the file, as the game server does, which then fails every "
                   "battle"}},
        {"a file that the client reads and a strict reader does not, of a table that the game server does not read",
         "TDMultiple",
         "[{\"id\": 0}\n// the speeds\n]",
         {speeds + ": line 2, column 1: a comment where a \",\" or \"]\" belongs: the client's lenient reader takes "
                   "what it can, but a strict JSON reader refuses the file, as a server that reads it will"}},
        {"a long row that is no object, quoted in part",
         "TDLevelData",
         "[\"" + std::string(1 << 20, 'x') + "\"]",
         {Levels + ": row 1 is \"" + std::string(99, 'x') +
          "… (1048578 bytes in all), not an object of columns, so the battle's reading of it fails: the battle that "
          "loads the table stops with an error, and the table keeps only the rows before this one"}},
        {"an empty file", "TDLevelData", " \n", {Levels + ": it is empty, so the battle has no such table"}},
        {"a file that is no array",
         "TDLevelData",
         R"({"id": 1})",
         {Levels + ": it is not a JSON array of rows, so the battle can't load it"}},
        {"lists that go together: an absent one is one empty item, and no item is read where the units' is empty",
         "TDWavesUnit",
         R"([{"id": 1, "armyIds": "10201", "zombiesTimeSpan": "0"},
             {"id": 2, "armyIds": "_10201", "zombiesBornRow": "y_1", "zombiesTimeSpan": "z_0"}])",
         {"Assets/ResourcesData/GameData/basedb_F/basedata/TDWavesUnit_json.json: the row of id 1: the column "
          "\"zombiesBornRow\" holds \"\", whose item 1 \"\" is not a 32-bit whole number, so the battle stops with an "
          "error as it sets up the level"}},
        {"buffs without a chance each, where the battle rolls for them",
         "TDSkillEffect",
         R"([{"id": 1, "stateId": "0|7", "buffRate": "1"}, {"id": 2, "stateId": "7|0", "buffRate": "1"},
             {"id": 3, "stateId": "7"}])",
         {"Assets/ResourcesData/GameData/basedb_F/basedata/TDSkillEffect_json.json: the row of id 1: the column "
          "\"stateId\" holds 2 items and \"buffRate\" 1, none for item 2 \"7\", so the battle stops with an error when "
          "the effect hits and rolls for that buff",
          "Assets/ResourcesData/GameData/basedb_F/basedata/TDSkillEffect_json.json: the row of id 3: the column "
          "\"stateId\" holds 1 items and \"buffRate\" 0, none for item 1 \"7\", so the battle stops with an error when "
          "the effect hits and rolls for that buff"}},
        {"a level with waves and no gaps between them",
         "TDLevelData",
         R"([{"id": 5, "zombiesWaves": "1", "zombiesWavesTimeSpan": ""}])",
         {Levels + ": the row of id 5: the column \"zombiesWaves\" holds items and \"zombiesWavesTimeSpan\" is empty, "
                   "so the battle brings no wave of this level"}},
    };
    // Items of lists that go together are matched by position. In "_10201" the first unit is
    // empty, so the "y" and "z" beside it are not read and give no warning. An absent list counts
    // as one empty item, which fails when the unit there is 10201. For buffs, "0|7" with one rate
    // lacks a rate for 7, while "7|0" with one rate passes, since buff 0 needs none.
    for (const Case& each : cases) {
        // The first operand has to be a std::string, as two character pointers can't be added.
        const std::string path =
            std::string("Assets/ResourcesData/GameData/basedb_F/basedata/") + each.table + "_json.json";
        // The checker gets a single table here, so it does not report ids that point into other
        // tables: the clean level names the waves 1 and 2 and expects no warning, though no wave
        // table is given.
        EXPECT_THAT(CheckBattleTables({{each.table, path, each.text}}), ElementsAreArray(each.warnings)) << each.what;
    }
}

// A reference is followed when the table it points to is among those given; what points to a table
// left out is not reported.
TEST(TableCheck, FollowsTheReferencesBetweenTheTablesGiven) {
    const auto path = [](std::string_view table) {
        return fmt::format("Assets/ResourcesData/GameData/basedb_F/basedata/{}_json.json", table);
    };
    // Most of the tables hold one good reference and one bad one. Hero 201 finds attribute row
    // 201, hero 202 asks for 9; monster 10201 finds hero 201, monster 10202 asks for 7. The wave's
    // units "10201__10203" are three items with an empty one in the middle, so the "x" in third
    // place belongs to 10203 and is reported, and 10203 itself is missing from the monsters.
    const std::vector<BattleTableText> tables = {
        {"TDHero", path("TDHero"), R"([{"id": 201, "tdHeroAttributeId": 201}, {"id": 202, "tdHeroAttributeId": 9}])"},
        {"TDHeroAttribute", path("TDHeroAttribute"), R"([{"id": 201, "attribute": "1_40||3_200|4"}])"},
        {"TDMonster", path("TDMonster"), R"([{"id": 10201, "monsterid": 201}, {"id": 10202, "monsterid": 7}])"},
        // No level refers to a wave, as no level table is given.
        {"TDWavesUnit", path("TDWavesUnit"),
         R"([{"id": 1, "armyIds": "10201__10203", "zombiesBornRow": "1_2_x", "zombiesTimeSpan": "0_0_0"}])"},
    };
    // Faults within a table come before broken references, whatever table they are in, so the wave
    // table appears in both groups. Within a group the order is that of the tables given, where
    // TDHero precedes TDMonster. In "1_40||3_200|4" the empty second item is passed over without a
    // message but still counted, which makes "4" item 4.
    EXPECT_THAT(
        CheckBattleTables(tables),
        ElementsAreArray(std::vector<std::string>{
            path("TDHeroAttribute") + ": the row of id 201: the column \"attribute\" holds \"1_40||3_200|4\", whose "
                                      "item 4 \"4\" is not a code and a value joined by \"_\", so the battle leaves "
                                      "it out",
            path("TDWavesUnit") + ": the row of id 1: the column \"zombiesBornRow\" holds \"1_2_x\", whose item 3 "
                                  "\"x\" is not a 32-bit whole number, so the battle stops with an error as it sets "
                                  "up the level",
            path("TDHero") + ": the row of id 202: the column \"tdHeroAttributeId\" names the TDHeroAttribute row 9, "
                             "which TDHeroAttribute_json.json has not, so the battle can't make a unit of this kind",
            path("TDMonster") + ": the row of id 10202: the column \"monsterid\" names the TDHero row 7, which "
                                "TDHero_json.json has not, so the battle makes no unit of this monster and plays on "
                                "without it",
            path("TDWavesUnit") + ": the row of id 1: the column \"armyIds\" names the TDMonster row 10203, which "
                                  "TDMonster_json.json has not, so the battle plays the wave without that unit",
        }));
}

TEST(TableCheck, KnowsEveryTableOfTheBattleWhereTheClientReadsIt) {
    const auto paths = BattleTablePaths();
    // Stops the test on a wrong count, as paths[3] could otherwise lie past the end. A table added
    // to the battle or taken from it changes this number.
    ASSERT_EQ(paths.size(), 16u);
    // The place in the list is fixed too, so a table put before this one moves it.
    EXPECT_EQ(paths[3].first, "TDLevelData");
    EXPECT_EQ(paths[3].second, Levels);
}

}  // namespace
}  // namespace zorva
