/*
 * Checks how the client's data tables are loaded, searched and translated. SetUp writes small JSON
 * tables and language overlays before Boot, and the tests then ask a BaseDataManager for rows by
 * id, by field and as a whole list.
 */
#include <algorithm>

#include "app/boot/data/BaseDataManager.h"
#include "tests/app/boot/support/ClientTest.h"
#include "ui/localization/XLocalizationManager.h"

namespace zorva::testing {
namespace {

// One `legs` is a number and one a text, to show that fields are compared as text. The speed of
// 2.5 is read back as 2.
constexpr char bugs[] = R"({"key": "id", "data": {
    "a": {"id": 1001, "name": "?", "legs": 6, "speed": 2.5},
    "b": {"id": 1002, "name": "?", "legs": "6"},
    "c": {"id": 1003, "name": "?", "legs": 8}}})";

class BaseDataManagerTest : public ClientTest {
protected:
    void SetUp() override {
        WriteAsset("GameData/basedb_A/basedata/Bug.json", bugs);
        WriteAsset("GameData/basedb_A/basedata/Twice.json",
                   R"({"key": "id", "data": {"a": {"id": 1}, "b": {"id": 1}}})");
        WriteAsset("GameData/basedb_A/en/Bug.json", R"({"1001": {"name": "Bee"}, "1002": {"name": "Ant"}})");
        WriteAsset("GameData/basedb_A/de/Bug.json", R"({"1001": {"name": "Biene"}})");
        Boot();
    }

    BaseDataManager tables;
};

TEST_F(BaseDataManagerTest, RowsAreFoundByIdAndByTheTextsOfFields) {
    EXPECT_EQ(tables.getBaseDataNum("Bug"), 3);
    EXPECT_EQ(tables.getBaseDataLO("Bug", "1001")->Get("speed"), Value(int64_t{2}));
    // "a" is the row's name in the JSON; only the field named by "key" finds a row.
    EXPECT_FALSE(tables.checkBaseDataLO("Bug", "a"));
    EXPECT_FALSE(tables.getBaseDataLO("Bug", "7"));
    EXPECT_TRUE(WasLogged("基础数据表Bug基础数据主键值为7不存在"));

    const ListPtr insects = tables.getBaseDataByAttr("Bug", MakeTable({{"legs", 6}}));
    EXPECT_EQ(insects->size(), 2u);
    // The same list object must come back, not just equal rows.
    EXPECT_EQ(tables.getBaseDataByAttr("Bug", MakeTable({{"legs", "6"}})), insects);
    EXPECT_EQ(tables.getSingleBaseDataByAttr("Bug", MakeTable({{"legs", 6}, {"name", "Ant"}}))->Get("id"), Value(1002));
    EXPECT_FALSE(tables.getSingleBaseDataByAttr("Bug", MakeTable({{"wings", 2}})));
    EXPECT_FALSE(tables.getBaseDataByAttr("Bug", nullptr));
}

TEST_F(BaseDataManagerTest, ALanguageChangesOnlyTheFieldsThatItHas) {
    tables.Init();
    const ListPtr rows = tables.getBaseDataLOAry("Bug");
    const auto name = [&](size_t row) { return rows->at(row).AsTable()->Get("name").AsText(); };
    // `rows` is fetched once, so a change of language has to reach rows already handed out. German
    // has no text for 1002, which keeps the English "Ant".
    EXPECT_EQ(name(0) + name(1) + name(2), "BeeAnt?");
    XLocalizationManager::instance().ChangeLg("fr");
    EXPECT_EQ(name(0) + name(1) + name(2), "BeeAnt?") << "it has no overlay";
    XLocalizationManager::instance().ChangeLg("de");
    EXPECT_EQ(name(0) + name(1) + name(2), "BieneAnt?");
}

TEST_F(BaseDataManagerTest, ABadTableFailsOnce) {
    EXPECT_FALSE(tables.getBaseDataLOAry("None"));
    // The second request gives an empty list and logs nothing more.
    EXPECT_TRUE(tables.getBaseDataLOAry("None")->empty());
    EXPECT_EQ(std::ranges::count_if(logged, [](const std::string& line) { return Contains(line, "表None不存在"); }), 1);

    // The duplicate id raises an error on first use; after that the table counts one row.
    EXPECT_THROW(tables.getBaseDataNum("Twice"), Error);
    EXPECT_EQ(tables.getBaseDataNum("Twice"), 1);
}

}  // namespace
}  // namespace zorva::testing
