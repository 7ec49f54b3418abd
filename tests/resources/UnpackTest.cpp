/*
 * Checks how the first start turns the shipped compressed pieces into an installation: pieces are
 * decoded, bundle files are cut out of them, and the version files are written. The fixture packs
 * a small package and reports ample free storage; a test then damages the package, the index or
 * the storage and lets the client start. VersionTime.txt stands for a finished installation, so a
 * failed run must not leave one, and a start that finds none wipes the storage and unpacks again.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

#include "core/codecs/MD5Util.h"
#include "core/files/File.h"
#include "platform/native/NativeSide.h"
#include "resources/unpack/DecompressPackage.h"
#include "resources/version/GameVersion.h"
#include "tests/resources/EventLog.h"
#include "tests/resources/support/ResourceServer.h"
#include "tests/resources/support/ResourceTest.h"
#include "tools/pack/Packer.h"

namespace zorva {
namespace {

using ::testing::ElementsAre;

constexpr int64_t MiB = 1 << 20;
// Three bytes in front of the version files that the client writes, which is why a test cuts them
// off with substr(3) before parsing.
const std::string Mark(Utf8ByteOrderMark);

class UnpackThread : public testing::ResourceTest {
protected:
    // Five text assets and a script folder are packed. Later.txt is marked dynamic and is not
    // unpacked, so an installation holds five bundles: A to D and the scripts.
    UnpackThread() {
        content.Write("pack.json", R"({"version": "1.2.3", "pieces": 3, "dynamic": ["Later"],
                                       "fileNames": {"Assets/ResourcesData/A.txt": "sub/a.assetbundles"}})");
        for (const char* name : {"A.txt", "B.txt", "C.txt", "D.txt", "Later.txt"}) WriteAsset(name, name);
        WriteAsset("LuaScript/GameLuaMain.lua", "return 1");
        Packer({.contentFolder = content.Path()}).WritePackage(package.Path());
        SetFreeBytes(1000 * MiB);
    }

    // Replaces the platform's answer, in bytes, so that the outcome does not depend on the disk of
    // the machine.
    static void SetFreeBytes(int64_t count) {
        NativeSide::Current().FindClass(NativeClassName::Framework)->Define("getSDAvailableSize", [count] {
            return count;
        });
    }

    // The shared index is loaded first, so that the edit changes real entries and the start that
    // follows meets them. Call it before client.Start().
    void EditIndex(const std::function<void(DecompressPackageFileManager&)>& edit) {
        DecompressPackageFileManager& index = DecompressPackageFileManager::instance();
        index.InitFileInfo();
        edit(index);
    }

    // Runs a start that must fail. The extra steps after the alert would let a later alert or a
    // late finish show. Without VersionTime.txt the failed installation cannot pass for a finished
    // one.
    void ExpectAlert(const std::string& text) {
        client.Start();
        ASSERT_TRUE(StepUntil([&] { return client.alert.has_value(); }));
        Step(3);
        EXPECT_EQ(client.alert->content, text);
        EXPECT_EQ(client.alert->button, "<loading5>");
        client.alert->click();
        EXPECT_THAT(client.calls, ElementsAre("QuitGame"));
        EXPECT_FALSE(client.IsStarted());
        EXPECT_FALSE(storage.Has("ABAsset/VersionTime.txt"));
    }

    testing::EventLog progress{"UPDATE_GAME_START_PROGRESS"};
};

TEST_F(UnpackThread, TheFirstStartUnpacksExactlyTheShippedBundlesAndTheSecondNothing) {
    EXPECT_TRUE(DecompressPackageFileManager().EdiotCheckStremaingAsset(package.Path("StreamingAssets")));
    EXPECT_TRUE(package.Has("StreamingAssets/ABAsset.pkglzma_2"));
    // A piece left by an earlier run. The whole storage is counted below, so this file must be
    // gone by then.
    storage.Write("ABAsset.pkg_7", "left over");
    StartClient();

    testing::FileTree tree = testing::ReadTree(storage.Path());
    // extract() takes each version file out of the tree as it is checked, so that just the bundles
    // remain for the count and the MD5 loop.
    EXPECT_EQ(tree.extract("ABAsset/VersionTime.txt").mapped(), Mark + "1.2.3");
    EXPECT_EQ(tree.extract("ABAsset/Version.txt").mapped(), Mark + package.Read("Resources/Version.txt"));
    EXPECT_EQ(PackageDecompress::Parse(tree.extract("ABAsset/PackageVersion.txt").mapped().substr(3)).data.size(), 5);
    EXPECT_EQ(tree.size(), 5);
    for (const auto& [path, bytes] : tree) {
        // substr(8) drops "ABAsset/", so "ABAsset/sub/a.assetbundles" is looked up by its name in
        // the list, "sub/a.assetbundles".
        EXPECT_EQ(MD5Util::GetMD5(bytes), Require(GameVersion::instance().GetGameResVOByGuid(path.substr(8))).md5);
    }
    EXPECT_EQ(*AssetManager::LoadTextFileByteSync("LuaScript/GameLuaMain.lua"), ToBytes("return 1"));
    EXPECT_EQ(AssetManager::LoadTextFileStringSync("A.txt"), "A.txt");

    EXPECT_EQ(progress.front(), (List{6, 0.0f, 1.0f, false}));
    EXPECT_THAT(progress, ::testing::Contains(List{6, 1.0f, 1.0f, false}));
    EXPECT_EQ(progress.back(), (List{7, 0.01f, 1.0f, true}));
    // The first value of an event is its stage; stage 6 may not be reported again after stage 7.
    EXPECT_TRUE(std::ranges::is_sorted(progress, {}, [](const List& event) { return event[0].AsInt32(); }));
    EXPECT_TRUE(GameVersion::instance().IsNewApp() && !AssetManager::isSyncLoadAB());

    progress.clear();
    client.Stop();
    client.Start();
    EXPECT_TRUE(client.IsStarted() && progress.empty());
    EXPECT_TRUE(!GameVersion::instance().IsNewApp() && AssetManager::isSyncLoadAB());
}

TEST_F(UnpackThread, AnOlderIncompleteOrMarkedInstallationIsWiped) {
    StartClient();
    // Each change is followed by whether it must wipe the storage. The cases build on one another:
    // the newer 1.2.4 stays until the next case writes 1.2.2. The last one changes nothing, which
    // shows that the FixGame.txt mark went with the wipe and does not cause another.
    const std::pair<std::function<void()>, bool> cases[] = {
        {[&] { storage.Write("ABAsset/VersionTime.txt", "1.2.4"); }, false},
        {[&] { storage.Write("ABAsset/VersionTime.txt", "1.2.2"); }, true},
        {[&] { File::Delete(storage.Path("ABAsset/VersionTime.txt")); }, true},
        {[&] { File::Delete(storage.Path("ABAsset/Version.txt")); }, true},
        {[&] { storage.Write("FixGame.txt", "fixgame"); }, true},
        {[] {}, false},
    };
    for (const auto& [change, isWiped] : cases) {
        storage.Write("CustomDatas/old", "");
        change();
        RestartResources();
        EXPECT_EQ(!storage.Has("CustomDatas/old"), isWiped);
        EXPECT_EQ(AssetManager::LoadTextFileStringSync("B.txt"), "B.txt");
    }
    // A list that is present but unreadable leads to a repair call.
    storage.Write("ABAsset/Version.txt", R"({"abList":[{"pathN)");
    RestartResources();
    EXPECT_THAT(client.calls, ElementsAre("FixGame"));
}

TEST_F(UnpackThread, ARestartInTheMiddleStartsOver) {
    client.Start();
    ASSERT_TRUE(StepUntil([] { return DecompressPackage::instance->state() == DecompressPackage::STATE_LZMA_BEGIN; }));
    RestartResources();
    EXPECT_EQ(AssetManager::LoadTextFileStringSync("D.txt"), "D.txt");
}

TEST(Unpack, FreeStorageDecidesTheThreads) {
    // The limits are inclusive: one byte below 600 MiB gives one thread, 600 MiB gives two. At 900
    // MiB the second argument matters: 8 allows four threads, 1 holds it to two.
    EXPECT_EQ(DecompressPackage::CountThreads(600 * MiB - 1, 8), 1);
    EXPECT_EQ(DecompressPackage::CountThreads(600 * MiB, 8), 2);
    EXPECT_EQ(DecompressPackage::CountThreads(900 * MiB, 8), 4);
    EXPECT_EQ(DecompressPackage::CountThreads(900 * MiB, 1), 2);
}

TEST_F(UnpackThread, JustEnoughStorageUnpacksOnOneThread) {
    const testing::EventLog tips("UPDATE_GAME_START_PROGRESS_TIPS");
    // The exact minimum; the next test takes one byte less and gets an alert.
    SetFreeBytes(250 * MiB);
    StartClient();
    EXPECT_THAT(tips, ::testing::IsSupersetOf({List{"<loading1>0"}, List{"<loading2>,<loading12>"}, List{" "}}));
}

TEST_F(UnpackThread, TooLittleStorage) {
    SetFreeBytes(250 * MiB - 1);
    ExpectAlert("<loading4>");
}

TEST_F(UnpackThread, AMissingPiece) {
    File::Delete(package.Path("StreamingAssets/ABAsset.pkglzma_1"));
    EXPECT_FALSE(DecompressPackageFileManager().EdiotCheckStremaingAsset(package.Path("StreamingAssets")));
    ExpectAlert("<loading6>");
    // The two texts fix the last logged retry at number 9.
    EXPECT_TRUE(WasLogged("第: 9次重试") && !WasLogged("第: 10次重试"));
}

TEST_F(UnpackThread, ADamagedPiece) {
    std::string piece = package.Read("StreamingAssets/ABAsset.pkglzma_1");
    // The length and the first 13 bytes stay, so the piece is found and read, and the damage shows
    // only in the decoded result.
    std::fill(piece.begin() + 13, piece.end(), '\xFF');
    package.Write("StreamingAssets/ABAsset.pkglzma_1", piece);
    ExpectAlert("<loading7>");
    EXPECT_TRUE(WasLogged("ABAsset.pkg_1解压之后结果错误 长度 比对不一致 进行尝试 第: 10次重试"));
}

TEST_F(UnpackThread, AFullDisk) {
    // Every write to /dev/full fails for lack of space. Piece 0 gets index 100 below, so its
    // decoded output goes through this link.
    std::filesystem::create_symlink("/dev/full", storage.Path("ABAsset.pkg_100"));
    EditIndex([](auto& index) {
        for (auto&& [name, piece] : index.bigFileData) piece.index = piece.index ? piece.index : 100;
    });
    ExpectAlert("<loading7><loading13>");
}

TEST_F(UnpackThread, APieceThatEndsBeforeItsLastFile) {
    // The last file of piece 0 now claims one byte more than the piece holds.
    EditIndex(
        [](auto& index) { index.data.At(index.GetFileInfoByParentFile("ABAsset.pkg_0").back().fileName).length += 1; });
    ExpectAlert("<loading8>");
    EXPECT_TRUE(WasLogged("length not Fit"));
}

TEST_F(UnpackThread, AVersionFileThatCannotBeWritten) {
    client.Start();
    // A directory at the file's path makes the write fail after the bundles' own storage check has
    // passed.
    Directory::Create(storage.Path("ABAsset/PackageVersion.txt"));
    ASSERT_TRUE(StepUntil([&] { return client.alert.has_value(); }));
    EXPECT_EQ(client.alert->content, "<loading8>");
    EXPECT_FALSE(client.IsStarted() || storage.Has("ABAsset/VersionTime.txt"));
}

TEST_F(UnpackThread, AnIndexThatIsCutShort) {
    // 100 characters end in the middle of the JSON text.
    WriteResource("PackageFileInfo.txt", package.Read("Resources/PackageFileInfo.txt").substr(0, 100));
    ExpectAlert("<loading8>");
}

TEST_F(UnpackThread, AnIndexWithoutCompressedPieces) {
    WriteResource("PackageFileInfo.txt", ReplaceAll(package.Read("Resources/PackageFileInfo.txt"), "pkglzma", "other"));
    ExpectAlert("<loading8>");
}

/// A name that the index and the list give to the same file.
class RenamedInThePackage : public UnpackThread,
                            public ::testing::WithParamInterface<std::pair<std::string, std::string>> {};

TEST_P(RenamedInThePackage, OutsideTheStorageIsRefused) {
    const auto& [from, to] = GetParam();
    // The index and the list are changed alike, so that the refusal comes from the path and not
    // from a mismatch between the two.
    WriteResource("PackageFileInfo.txt", ReplaceAll(package.Read("Resources/PackageFileInfo.txt"), from, to));
    WriteResource("Version.txt", ReplaceAll(package.Read("Resources/Version.txt"), from, to));
    ExpectAlert("<loading8>");
    // Both places a joined path could lead to: "../" leaves the storage from its root, while
    // "../../" leaves it from inside ABAsset.
    EXPECT_FALSE(std::filesystem::exists(storage.Path(to)));
    EXPECT_FALSE(std::filesystem::exists(storage.Path("ABAsset/" + to)));
}

INSTANTIATE_TEST_SUITE_P(Names, RenamedInThePackage,
                         ::testing::Values(
                             // A piece is copied into the storage, and deleted there.
                             std::pair("ABAsset.pkglzma_1", "../ABAsset.pkglzma_1"),
                             // A file is cut out of its piece.
                             std::pair("sub/a.assetbundles", "../../a.assetbundles")));

}  // namespace
}  // namespace zorva
