/*
 * Checks the look-ups over a list of bundle records: by name, by file name, by the name on the
 * server, and in a walk. The tables behind them are built at the first look-up, so a record set
 * later must be entered in them and a replaced one taken out. The manifest stands apart, because
 * its server name follows the version held in the shared GameVersion.
 */
#include "core/PathData.h"
#include "resources/version/BundleRecords.h"
#include "resources/version/GameVersion.h"
#include "tests/engine/support/EngineTest.h"

namespace zorva {
namespace {

using Records = testing::EngineTest;

// The hash goes into the server name between the file's stem and its extension: "a1.assetbundles"
// with the default "h" is asked for as "a1_h.assetbundles".
ResVOPtr Record(std::string name, std::string guidName, std::string hash = "h") {
    return std::make_shared<ResVO>(GameVersionABVO{std::move(name), std::move(guidName), std::move(hash)}, false);
}

// Keyed by name and kept in the order given, which decides the match when two records share a file
// name.
BundleRecords ListOf(const std::vector<ResVOPtr>& each) {
    ResVOMap records;
    for (const ResVOPtr& record : each) records.Set(record->name, record);
    return BundleRecords(std::move(records));
}

TEST_F(Records, AreFoundByNameFileAndServerNameAndASharedNameGivesTheFirst) {
    const ResVOPtr a = Record("UI/A", "a1.assetbundles");
    const ResVOPtr b = Record("UI/B", "b1.assetbundles", "7");
    const ResVOPtr twin = Record("UI/C", "a1.assetbundles");
    const BundleRecords records = ListOf({a, twin, b});

    EXPECT_EQ(records.ByName("UI/B"), b);
    EXPECT_EQ(records.ByName("UI/C"), twin);
    EXPECT_EQ(*records.Find("UI/A"), a);
    EXPECT_EQ(records.ByGuid("a1.assetbundles"), a);
    EXPECT_EQ(records.ByWwwPath("a1_h.assetbundles"), a);
    EXPECT_EQ(records.ByWwwPath("b1_7.assetbundles"), b);
    // Near misses: a part of a name, a trailing space, a file name given as a name, and the right
    // file with another record's hash.
    for (const std::string_view absent : {"", "UI", "UI/A ", "a1.assetbundles", "b1_h.assetbundles"}) {
        EXPECT_FALSE(records.ByName(absent)) << absent;
        EXPECT_FALSE(records.Find(absent)) << absent;
        EXPECT_FALSE(records.ByWwwPath(absent)) << absent;
    }
    EXPECT_FALSE(records.ByGuid("UI/A"));
}

TEST_F(Records, ASetRecordIsFoundAtOnceAndAReplacedOneIsForgotten) {
    const ResVOPtr a = Record("UI/A", "a1.assetbundles");
    const ResVOPtr b = Record("UI/B", "b1.assetbundles");
    BundleRecords records = ListOf({a, b});
    ASSERT_EQ(records.ByName("UI/A"), a);  // The look-up tables are built now.

    const ResVOPtr c = Record("UI/C", "c1.assetbundles");
    records.Set(c);
    EXPECT_EQ(records.ByName("UI/C"), c);
    EXPECT_EQ(records.ByGuid("c1.assetbundles"), c);
    EXPECT_EQ(records.ByWwwPath("c1_h.assetbundles"), c);
    // Its file name is taken: the earlier record stays the match, as in a list read afresh.
    records.Set(Record("UI/D", "b1.assetbundles"));
    EXPECT_EQ(records.ByGuid("b1.assetbundles"), b);

    // The same name with another file and hash. Both old keys must go from the tables, while the
    // name keeps its place in the list.
    const ResVOPtr newA = Record("UI/A", "a2.assetbundles", "9");
    records.Set(newA);
    EXPECT_EQ(records.ByName("UI/A"), newA);
    EXPECT_EQ(records.ByGuid("a2.assetbundles"), newA);
    EXPECT_EQ(records.ByWwwPath("a2_9.assetbundles"), newA);
    EXPECT_FALSE(records.ByGuid("a1.assetbundles"));
    EXPECT_FALSE(records.ByWwwPath("a1_h.assetbundles"));
    EXPECT_EQ(records.All().Keys(), (std::vector<std::string>{"UI/A", "UI/B", "UI/C", "UI/D"}));
}

TEST_F(Records, AWalkFindsEachRecordInAnyOrder) {
    std::vector<ResVOPtr> each;
    for (const char* name : {"UI/A", "UI/B", "UI/C", "UI/D"}) each.push_back(Record(name, "x.assetbundles"));
    const BundleRecords records = ListOf(each);
    BundleRecords::Walk walk(records);
    // The second value is the index in `each`, or -1 for a name not in the list. The visits skip
    // ahead, go back, miss and repeat, so the walk may not rely on the list's order.
    const std::pair<std::string_view, int> visits[] = {{"UI/A", 0}, {"UI/B", 1}, {"UI/X", -1}, {"UI/D", 3},
                                                       {"UI/C", 2}, {"UI/", -1}, {"UI/D", 3},  {"UI/A", 0}};
    for (const auto& [name, place] : visits) {
        const ResVOPtr* found = walk.Find(name);
        EXPECT_EQ(found ? found->get() : nullptr, place < 0 ? nullptr : each[place].get()) << name;
    }
}

TEST_F(Records, TheManifestIsFoundByTheNameOfTheNewestVersion) {
    GameVersion& version = GameVersion::instance();
    version.resVersionTime = "1.0.0";
    const ResVOPtr manifest = Record("ABAsset", PathData::MAIN_FEAST_NAME);
    const BundleRecords records = ListOf({Record("UI/A", "a1.assetbundles"), manifest});

    // The version becomes the number in the name: 1.0.0 gives 100000000 and 1.0.2 gives 100000002.
    // Once the server's version is newer, the name with the old number must stop matching.
    EXPECT_EQ(records.ByWwwPath("ABAsset_100000000"), manifest);
    version.serverVersionTime = "1.0.2";
    EXPECT_EQ(records.ByWwwPath("ABAsset_100000002"), manifest);
    EXPECT_FALSE(records.ByWwwPath("ABAsset_100000000"));
    EXPECT_FALSE(records.ByWwwPath("ABAsset_h.assetbundles"));
}

}  // namespace
}  // namespace zorva
