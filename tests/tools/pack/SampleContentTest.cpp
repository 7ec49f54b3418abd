/*
 * Runs the packer program as a separate process on a private copy of the sample content and judges
 * it by its exit status and its error stream. The first test shows that the untouched sample packs
 * with no message, which gives the others their meaning. They fill an array of mistakes and hand
 * it to one helper, which writes a mistake into the copy, packs, checks the message and puts the
 * file back. The copy on disk is the state that the steps share, so the file must be restored
 * before the next mistake.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "base/Text.h"
#include "core/files/File.h"
#include "tests/resources/support/ResourceTest.h"

namespace zorva::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The paths are relative to the content folder, and the packer's messages start with the same
// relative paths, so one constant serves both to edit a file and to expect its message. The
// strings below are built from this one, so it must stay above them.
const std::string Tables = "Assets/ResourcesData/GameData/basedb_F/basedata/";
const std::string Waves = Tables + "TDWavesUnit_json.json";
const std::string Monsters = Tables + "TDMonster_json.json";
const std::string Levels = Tables + "TDLevelData_json.json";
const std::string Effects = Tables + "TDSkillEffect_json.json";
const std::string Skills = Tables + "TDSkill_json.json";
const std::string Scripts = "Assets/ResourcesData/LuaScript/";

/// One mistake in one file of the sample: the first `from` there becomes `to`.
struct Mistake {
    // Names the case when a check fails; the packer does not see it.
    const char* what;
    std::string file;
    // Must occur in the file, or the case stops before packing. Where it occurs more than once, as
    // "[\n" may, the first place is changed and the later ones stay.
    std::string from;
    std::string to;
    // A part of the expected error output, so a case may give the whole message or just the piece
    // that tells it apart.
    std::string said;
    /// Whether the file ends there, as if cut short.
    bool cut = false;
};

/// The sample's content, copied, packed by the program as a writer runs it.
class SampleContent : public ::testing::Test {
protected:
    // The test framework makes a new fixture for each test, so a test starts from a fresh copy and
    // the sample in the source tree stays unchanged.
    SampleContent() {
        std::filesystem::copy(SourcePath("sample/content"), content.Path(), std::filesystem::copy_options::recursive);
    }

    /// The exit status and what the packer said on its error stream.
    std::pair<int, std::string> Pack(const std::string& options) const {
        // Lies beside the pack's own "out" folder, not inside it, so the log does not mix with the
        // packed files.
        const std::string said = out.Path("said.txt");
        // The form of the status that std::system gives depends on the platform, so the tests ask
        // whether it is zero and not for a certain exit code. The single > empties the log at the
        // start of a run, so one run's messages don't show up in the next.
        const int status =
            std::system(fmt::format("{} --content {} --out {} {} >/dev/null 2>{}", BuildPath("bin/zorva-pack"),
                                    content.Path(), out.Path("out"), options, said)
                            .c_str());
        return {status, File::ReadAllText(said)};
    }

    /// Makes each mistake alone in the copy, and packs it refusing warnings.
    template <size_t Count>
    void Expect(const Mistake (&mistakes)[Count]) const {
        for (const Mistake& mistake : mistakes) {
            const std::string written = File::ReadAllText(content.Path(mistake.file));
            // Without this check a changed sample would make find return npos and the edit below
            // fail with an exception. ASSERT_TRUE returns from this helper, so the mistakes after
            // this one are not tried.
            ASSERT_TRUE(Contains(written, mistake.from)) << mistake.what;
            const size_t at = written.find(mistake.from);
            // For a cut file nothing follows the replacement, so the file ends inside the broken
            // text: "zombiesTimeSpan": "0 is then its last content.
            const std::string rest = mistake.cut ? "" : written.substr(at + mistake.from.size());
            content.Write(mistake.file, written.substr(0, at) + mistake.to + rest);
            const auto [status, said] = Pack("--refuse-warnings");
            // These are EXPECT checks and not ASSERT ones, so a failure still reaches the line
            // that restores the file.
            EXPECT_NE(status, 0) << mistake.what;
            EXPECT_THAT(said, HasSubstr(mistake.said)) << mistake.what;
            // A mistake has to be told in terms of its table or script; this text of a failed JSON
            // lookup must not appear beside the message.
            EXPECT_THAT(said, Not(HasSubstr("There is no JSON node"))) << mistake.what;
            // Puts the original back, so the next mistake stands alone even when it is in the same
            // file.
            content.Write(mistake.file, written);
        }
    }

    // Constant as an object, while Write still changes the files in the folder.
    const TempFolder content;
    const TempFolder out;
};

// If the sample gave a warning by itself, the nonzero status in the tests below would prove
// nothing about their mistakes.
TEST_F(SampleContent, PacksWithoutAWarning) {
    EXPECT_EQ(Pack("--refuse-warnings"), std::pair(0, std::string()));
}

TEST_F(SampleContent, EachMistakeInATableIsNamedAndRefusedWhenToldTo) {
    // 10 << 20 is 10485760 characters. With its two quotation marks the cell is 10485762 bytes,
    // the number in the expected message, which quotes the opening mark and 99 characters and then
    // an ellipsis.
    const std::string hugeName(10 << 20, 'x');
    const Mistake mistakes[] = {
        {"a wave names a monster that no table has", Waves, R"("armyIds": "10201", )", R"("armyIds": "10250", )",
         Waves + ": the row of id 1: the column \"armyIds\" names the TDMonster row 10250, which "
                 "TDMonster_json.json has not, so the battle plays the wave without that unit"},
        {"a monster without its hero", Monsters, R"("monsterid": 201, )", "",
         Monsters + ": the row of id 10201 has no \"monsterid\", the id of its TDHero row, so the battle makes no "
                    "unit of this monster and plays on without it"},
        {"a wave whose lists differ in length", Waves, R"("zombiesBornRow": "2", )", R"("zombiesBornRow": "2_3", )",
         Waves + ": the row of id 1: the columns \"armyIds\", \"zombiesBornRow\" and \"zombiesTimeSpan\" hold 1, 2 "
                 "and 1 items, which must be as many, so the battle brings no unit of this wave"},
        {"a text in a monster's attributes", Monsters, "1_40|3_200|4_1|5_0.25", "1_30|3_320hp|4_1|5_0.2",
         Monsters + ": the row of id 10201: the column \"attribute\" holds \"1_30|3_320hp|4_1|5_0.2\", whose item 2 "
                    "\"3_320hp\" has a value that is not a fixed-point number, so the battle reads it as 0"},
        {"a text among derived units", Effects, R"("derivate": "1001")", R"("derivate": "1|two")",
         Effects + ": the row of id 101: the column \"derivate\" holds \"1|two\", whose item 2 \"two\" is not a "
                   "32-bit whole number, so the battle that loads the table stops with an error, and the table keeps "
                   "only the rows before this one"},
        {"an empty buff id", Effects, R"("stateId": "101")", R"("stateId": "1||3")",
         "whose item 2 \"\" is not a 32-bit whole number"},
        {"a row that is not an object", Skills, "[\n", "[\n7,\n",
         Skills + ": row 1 is 7, not an object of columns, so the battle's reading of it fails: the battle that "
                  "loads the table stops with an error, and the table keeps only the rows before this one"},
        {"a table cut short", Waves, R"("zombiesTimeSpan": "0"},)", R"("zombiesTimeSpan": "0)",
         Waves + ": the battle can't read it, so it has no such table: line 2, column 100: a text whose closing "
                 "quotation mark is missing",
         true},
        {"a table nested a thousand deep", Waves, "[\n", "[" + std::string(1000, '[') + std::string(1000, ']') + ",",
         Waves + ": the battle can't read it, so it has no such table: line 1, column 513: containers nested deeper "
                 "than 512"},
        {"a byte order mark", Levels, "[\n", "\xEF\xBB\xBF[\n",
         Levels + ": line 1, column 1: a byte order mark before the first value: the client's lenient "
                  "reader takes what it can, but a strict JSON reader refuses the file, as the game server does, which "
                  "then fails every battle"},
        {"a comma after the last row", Levels, "}\n]", "},\n]",
         ": a comma before the closing \"]\": the client's lenient reader"},
        {"a comment", Levels, "[\n", "[\n// the levels\n", "line 2, column 1: a comment where a value belongs"},
        {"a plus sign", Levels, R"("initHoneyCount": 150)", R"("initHoneyCount": +150)",
         "a \"+\" sign where a value belongs"},
        {"a leading zero", Levels, R"("initHoneyCount": 150)", R"("initHoneyCount": 0150)",
         "a number with a leading zero"},
        {"two documents in one file", Levels, "}\n]", "}\n]\n[]", "\"[\" after the end of the first value"},
        {"a byte that is not UTF-8", Levels, "The meadow",
         "The m\xE9"
         "adow",
         "a byte that is not UTF-8"},
        {"a raw control character", Levels, "The meadow", "The\tmeadow", "the control character U+0009 inside a text"},
        {"a huge cell", Levels, R"("initHoneyCount": 150)", R"("initHoneyCount": ")" + hugeName + "\"",
         "\"initHoneyCount\" holds \"" + std::string(99, 'x') + "… (10485762 bytes in all), which is not"},
    };
    // The array goes in by reference and its length is deduced, so a new case is just a new row.
    Expect(mistakes);
}

TEST_F(SampleContent, EachMistakeOfTheScriptsTextsAndViewIsNamedAndRefusedWhenToldTo) {
    // These mistakes show up when one file is held against others: a script against the bundles, a
    // character against the fonts, a level's units against the battle scene. For the screens, 60
    // becomes 50, the order that "Gallery" has, and the message names "Chat" as the one that takes
    // it. The level keeps its six units and gains 106, so the message must single out that one.
    const Mistake mistakes[] = {
        {"a script that no bundle holds", Scripts + "Net/Account.lua", R"(require "LuaScript/Net/Answer.lua")",
         R"(require "LuaScript/Net/ShopCommand.lua")",
         Scripts +
             "Net/Account.lua: line 3: require \"LuaScript/Net/ShopCommand.lua\" names a script that no bundle "
             "holds, so the client fails as it runs the line; the nearest there is \"LuaScript/Net/ChatCommands.lua\""},
        {"a character that no font has", "Assets/ResourcesData/GameData/language_F/en/Lobby.txt", "title,Honey Guard",
         "title,Honey pot \U0001F36F",
         "Assets/ResourcesData/GameData/language_F/en/Lobby.txt: line 2: the text of \"title\" holds \"\U0001F36F\" "
         "(U+1F36F), which no font of the client draws, so a label leaves it out"},
        {"two screens of one order", Scripts + "Screens/Screens.lua", "order = 60", "order = 50",
         Scripts + "Screens/Screens.lua: line 8: the screen \"Chat\" has the order 50 of \"Gallery\", so the lobby "
                   "places their buttons in no fixed order"},
        {"a unit without a model", Levels, R"("emBattleUnit": "101|102|103|104|105|199")",
         R"("emBattleUnit": "101|102|103|104|105|199|106")",
         Levels + ": the row of id 1: the level brings the unit of the TDHero row 106, which has no model in "
                  "Assets/ResourcesData/Scenes/Battle.scene, so the battle's view shows nothing of it"},
    };
    Expect(mistakes);
}

}  // namespace
}  // namespace zorva::testing
