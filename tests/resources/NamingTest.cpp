#include <algorithm>
#include <cstdio>
#include <thread>

#include "core/files/File.h"
#include "resources/TypeAB.h"
#include "resources/files/InstalledFiles.h"
#include "resources/files/StreamingAssetsCopyUtil.h"
#include "resources/version/GameVersion.h"
#include "resources/version/ResText.h"
#include "resources/version/UnCompressFile.h"
#include "resources/version/VersionList.h"
#include "tests/resources/support/ResourceTest.h"
#include "tests/support/HeapPeak.h"

namespace zorva {
namespace {

using Naming = testing::ResourceTest;

TEST(BundlingRule, MapsAnAssetToItsBundleAndName) {
    const struct {
        std::string path, bundle, name;
    } cases[] = {
        {"LuaScript/Game/Main.bytes", "LuaScript", "Main"},
        {"LuaScript/X_A/Main.bytes", "LuaScript", "Main"},
        {"UI/Login_A/Panel/Bg.png", "UI/Login_A", "Bg"},
        {"UI\\X_A\\Y_A\\a.txt.txt", "UI/X_A/Y_A", "a"},
        {"GameData/basedb_A/basedata/Hero_json.txt", "GameData/basedb_A", "Hero_json"},
        {"GameData/basedb_F/basedata/TDSkill_json.json", "GameData/basedb_F/basedata", "TDSkill_json"},
        {"Icons_F/big/a.png", "Icons_F/big", "a"},
        {"UI/Icon/btn_Attack.png", "UI/Icon/btn_Attack.png", "btn_Attack"},
        {"Model/h1001.mat", "Model/h1001.mat", "Assets/ResourcesData/Model/h1001.mat"},
    };
    for (const auto& [path, bundle, name] : cases) {
        EXPECT_EQ(TypeAB::GetFileABPath("Assets/ResourcesData/" + path), "Assets/ResourcesData/" + bundle);
        EXPECT_EQ(TypeAB::GetFileABName("Assets/ResourcesData/" + path), name);
    }
    EXPECT_TRUE(TypeAB::isTypeA("db_F/x_A/y.png"));
    EXPECT_TRUE(TypeAB::isTypeP("x_A/db_P/y.png"));
    EXPECT_TRUE(TypeAB::isTypeNull("x/y.png"));
}

TEST_F(Naming, VersionNumbersWrapAndGarbageIsZero) {
    const std::pair<std::string, int32_t> cases[] = {
        {"1.2.3", 100020003},
        {" 1. 2.3\r\n", 100020003},
        {"2.10", 20010},
        {"1.0.0.0", INT32_MAX},
        {"22.0.0", -2094967296},
        {"", 0},
        {"1..2", 0},
        {"1.x.3", 0},
        {"1.2.9999999999", 0},
        {"\xEF\xBB\xBF"
         "1.2.3",
         0},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(GameVersion::vesionForNum(text), number) << text;
}

TEST_F(Naming, ARecordKnowsItsPlaces) {
    const ResVO zipped(GameVersionABVO{"p", "ui/main.assetbundles", "9f3c"}, true);
    EXPECT_EQ(zipped.wwwPath(), "ui/main_9f3c.assetbundles");
    EXPECT_EQ(zipped.ServerPath(), "AB/ui/main_9f3c.zip");
    EXPECT_EQ(zipped.pathGuid(), "AB/ui/main.zip");
    EXPECT_EQ(ResVO(zipped.ToABVO(), false).ServerPath(), "ABAsset/ui/main_9f3c.assetbundles");
    EXPECT_EQ(ResVO(GameVersionABVO{"p", "data"}, true).pathGuid(), "AB/data.zip");
    EXPECT_EQ(ResVO(GameVersionNotABVO{"CustomDatas/a.bnk"}, true).ServerPath(), "CustomDatas/a.bnk");

    const ResVO manifest(GameVersionABVO{"ABAsset", "ABAsset"}, false);
    GameVersion::instance().resVersionTime = "1.0.0";
    EXPECT_EQ(manifest.wwwPath(), "ABAsset_100000000");
    GameVersion::instance().serverVersionTime = "1.2.3";
    EXPECT_EQ(manifest.ServerPath(), "ABAsset/ABAsset_100020003");
}

TEST_F(Naming, APathIsPackagedWhenAnyPackagedNameLiesInIt) {
    for (const char* name : {"a.ab", "main_1.ab", "ABAsset"})
        package.Write(std::string("StreamingAssets/ABAsset/") + name, "");
    StartResources();
    const std::pair<const char*, bool> cases[] = {
        {"ABAsset/a.ab", true},
        {"x/ABAsset/main_1.abc", true},  // Anywhere in the path, as a phone's asset list is searched.
        {"ABAsset/ABAsset", true},
        {"ABAsset/main_2.ab", false},
        {"ABAsset/A.ab", false},
        {"ABAsset/a.a", false},
        {"ABAsset", false},
        {"", false},
    };
    for (const auto& [path, isPackaged] : cases)
        EXPECT_EQ(StreamingAssetsCopyUtil::FileIsInStreamingAssets(path), isPackaged) << path;
}

TEST(UnCompressFile, MatchesTrimmedFragmentsAnywhere) {
    UnCompressFile list;
    list.SetText(" x\r\n/ ;; y \n");
    EXPECT_TRUE(list.IsNoCompressFile("a/x/b.txt"));
    EXPECT_TRUE(list.IsNoCompressFile("ay"));
    EXPECT_FALSE(list.IsNoCompressFile("a/z/b.txt"));
}

TEST(InstalledFiles, RefusesNamesThatLeaveTheFolderOrNameClientState) {
    for (const char* name : {"", "/etc/x", "../x", "a/../x", "a//x", "./x", "a/", "a\\x", "a\nb", "FixGame.txt",
                             "fixgame.TXT/x", "local", "local/key", "ABAsset/Version.txt", "ABAsset/VersionTime.txt",
                             "ABAsset/PackageVersion.txt", "ABAsset/Version.txt.writing"}) {
        EXPECT_FALSE(InstalledFiles::IsSafeName("", name)) << name;
    }
    for (const char* name : {"Version.txt", "locale/a", "CustomDatas/a..b/c d.bnk"}) {
        EXPECT_TRUE(InstalledFiles::IsSafeName("", name)) << name;
    }
    EXPECT_FALSE(InstalledFiles::IsSafe(ResVO(GameVersionABVO{"p", "Version.txt"}, false)));
    EXPECT_FALSE(InstalledFiles::IsSafe(ResVO(GameVersionABVO{"p", "a.assetbundles", "/../../x"}, false)));
    EXPECT_TRUE(InstalledFiles::IsSafe(ResVO(GameVersionABVO{"p", "ui/a.assetbundles", "1"}, false)));
}

TEST(ResText, KeepsAReplacedRecordInPlaceAndWritesTheFieldsInOrder) {
    ResText list;
    list.SetData(R"({"abList": [{"size": 1, "pathName": "a", "extra": 2}, {"pathName": "b"}, {"pathName": "c"}]})");
    EXPECT_FALSE(list.text().empty());
    list.AddResName("a", "g\"", "h", "M", 7.9f, true);
    list.RemoveResVO(ResVO(GameVersionABVO{"b"}, false));
    list.AddNotABResName("f", "N", 3, false);
    EXPECT_EQ(list.text(),
              R"({"abList":[{"pathName":"a","guidName":"g\"","abHash":"h","md5":"M","size":7,"dynamic":true},)"
              R"({"pathName":"c","guidName":"","abHash":"","md5":"","size":0,"dynamic":false}],)"
              R"("notABList":[{"pathName":"f","md5":"N","size":3,"dynamic":false}]})");
    for (const char* bad : {"<html>", R"({"abList": [{"pathName": "a"})", R"({"abList": [null]})", "[]"}) {
        EXPECT_THROW(list.SetData(bad), Error) << bad;
    }
}

// A list is read only when it would build no more for each of its bytes than an honest list does, so honest lists must
// stay within that, however short their paths; a list of other things builds far more.
TEST(Serialization, HonestListsStayWithinWhatReadingMayBuild) {
    const auto listOf = [](std::string_view record) {
        std::string text = R"({"abList":[)";
        for (int index = 0; text.size() < (1 << 20); ++index) text += fmt::format(fmt::runtime(record), index) + ",";
        text.back() = ']';
        return text + R"(,"notABList":[]})";
    };
    const std::string md5 = "A8F5F167F44F4964E6C998DEE827110C";
    const struct {
        std::string list;
        bool isHonest;
    } cases[] = {
        {listOf(R"({{"pathName":"a{0}","guidName":"a{0}.assetbundles","abHash":")" + md5 + R"(","md5":")" + md5 +
                R"(","size":1,"dynamic":false}})"),
         true},
        {listOf(
             R"({{"pathName":"Assets/ResourcesData/UI/Lobby_A/Panel_{0}.prefab","guidName":"ui/lobby_a.assetbundles",)"
             R"("abHash":")" +
             md5 + R"(","md5":")" + md5 + R"(","size":123456,"dynamic":true}})"),
         true},
        {R"({"abList":[],"notABList":[)" +
             listOf(R"({{"pathName":"f{0}","md5":")" + md5 + R"(","size":1,"dynamic":false}})").substr(11),
         true},
        {listOf("[]"), false},
        {listOf("{{}}"), false},
        {listOf(R"({{"pathName":"{0}"}})"), false},
    };
    for (const auto& [list, isHonest] : cases) {
        const size_t perByte = Serialization::ReadingBytes(list) / list.size();
        EXPECT_EQ(perByte < Serialization::ReadingBytesPerTextByte, isHonest) << perByte << " " << list.substr(0, 40);
    }
}

/// A list of `entries` records made by `record`, or when that is 0, of as many as fill `size` bytes, which it tells.
std::string ServerList(const auto& record, bool isFiles, size_t& entries, size_t size = 0) {
    std::string items;
    size_t index = 0;
    for (; entries ? index < entries : items.size() < size; ++index) {
        if (index) items += ',';
        items += record(index);
    }
    entries = index;
    return isFiles ? R"({"abList":[],"notABList":[)" + items + "]}" : R"({"abList":[)" + items + R"(],"notABList":[]})";
}

/// 32 hexadecimal digits that differ from entry to entry, as digests do.
std::string DigestOf(size_t index) {
    return fmt::format("{:016X}{:016X}", index * 0x9E3779B97F4A7C15, ~index * 0xC2B2AE3D27D4EB4F);
}

// Records as the packer writes them.
std::string BundleOfShortPath(size_t index) {
    return fmt::format(R"({{"pathName":"a{0}","guidName":"a{0}.assetbundles","abHash":"{1}","md5":"{2}",)"
                       R"("size":{3},"dynamic":{4}}})",
                       index, ToLower(DigestOf(index + 1)), DigestOf(index), 1 + index % 100 * 997, index % 7 == 0);
}

std::string BundleOfLongPath(size_t index) {
    return fmt::format(R"({{"pathName":"Assets/ResourcesData/UI/Lobby_A/Panel_{0}.prefab",)"
                       R"("guidName":"{1}.assetbundles","abHash":"{2}","md5":"{3}","size":{4},"dynamic":{5}}})",
                       index, ToLower(DigestOf(index + 2)), ToLower(DigestOf(index + 1)), DigestOf(index),
                       1 + index % 1000 * 99991, index % 7 == 0);
}

std::string FileOfShortName(size_t index) {
    return fmt::format(R"({{"pathName":"f{0}","md5":"{1}","size":{2},"dynamic":{3}}})", index, DigestOf(index),
                       1 + index % 100 * 997, index % 7 == 0);
}

/// The most that the heap holds at once as the update reads a list into the server's maps, which it makes only once
/// every entry is a record of allowed names. On a thread of its own, so that no blocks that the parser keeps from an
/// earlier text serve this one.
size_t PeakOfReading(std::string_view text) {
    const auto isSafe = [](const auto& entries) {
        return std::ranges::all_of(
            entries, [](const auto& entry) { return entry && InstalledFiles::IsSafe(ResVO(*entry, false)); });
    };
    GameVersion& lists = GameVersion::instance();
    lists.SetServerList(nullptr);
    size_t held = 0;
    std::thread([&] {
        const testing::HeapPeak peak;
        try {
            const Serialization list = Serialization::Parse(text);
            if (isSafe(list.abList) && isSafe(list.notABList)) lists.SetServerList(&list);
        } catch (const FormatError&) {
        }
        held = peak.Bytes();
    }).join();
    return held;
}

void ExpectWithinItsCount(std::string_view name, std::string_view text) {
    const size_t counted = Serialization::ReadingBytes(text), held = PeakOfReading(text);
    std::printf("%s, %zu bytes: peak %.3f of the count, which is %.2f a byte\n", std::string(name).c_str(), text.size(),
                static_cast<double>(held) / counted, static_cast<double>(counted) / text.size());
    EXPECT_LE(held, counted) << name << ", " << text.size() << " bytes";
}

constexpr size_t MiB = size_t{1} << 20;
// Under the checkers, whose heap is slow and tells only the bytes asked for, smaller lists serve.
constexpr bool IsExact = testing::HeapPeak::IsBlockExact;

// What reading a server list counts must hold all that the read holds at once, from the text to the maps that the
// update keeps: the tree, the entries read from it, and the maps made of those while the entries are still there.
// Sizes each side of a power of two catch a container that doubles past its count. An honest list stays well below
// the most that is read, at any size.
TEST_F(Naming, AnHonestServerListIsReadWithinItsCount) {
    // Also lists of a megabyte and more, of which the thread keeps a part of the tree while the maps are made.
    const size_t sizes[] = {1023, 1025, IsExact ? size_t{65535} : 4095, IsExact ? size_t{65537} : 4097, 0, 0};
    const struct {
        const char* name;
        std::string (*record)(size_t index);
        bool isFiles;
    } shapes[] = {
        {"bundles of short paths", BundleOfShortPath, false},
        {"bundles of long paths", BundleOfLongPath, false},
        {"files of short names", FileOfShortName, true},
    };
    for (const auto& [name, record, isFiles] : shapes) {
        size_t fills = 0;
        for (size_t entries : sizes) {
            const size_t fill = entries ? 0 : fills++ ? (IsExact ? 16 * MiB : 2 * MiB) : MiB;
            const std::string text = ServerList(record, isFiles, entries, fill);
            ExpectWithinItsCount(fmt::format("{}, {} entries", name, entries), text);
            const GameVersion& lists = GameVersion::instance();
            EXPECT_EQ(lists.ServerBundles().size() + lists.ServerFiles().size(), entries) << name;
            EXPECT_LE(Serialization::ReadingBytes(text), Serialization::MaxReadingBytes(text.size()) * 3 / 4)
                << name << ", " << text.size() << " bytes";
        }
    }
}

// The entries' list takes room for every element before any is read, and a list of other things is turned down only
// after it has been parsed.
TEST_F(Naming, AListOfOtherThingsIsReadWithinItsCount) {
    for (const char* element : {"null", "0", "[]", "{}"}) {
        for (size_t elements : {IsExact ? size_t{4097} : 1025, IsExact ? size_t{65537} : 4097}) {
            const std::string text = ServerList([&](size_t) { return std::string(element); }, false, elements);
            ExpectWithinItsCount(fmt::format("{} of {}", elements, element), text);
        }
    }
}

TEST_F(Naming, AnOlderSnapshotNeverOverwritesANewerSave) {
    StartResources();
    ResText list;
    const ResText::Snapshot older = list.MakeSnapshot("older");
    list.Save("list.txt");
    list.Save("list.txt", older);
    EXPECT_EQ(storage.Read("list.txt"), std::string(Utf8ByteOrderMark) + R"({"abList":[],"notABList":[]})");
}

}  // namespace
}  // namespace zorva
