/*
 * Tests the file helpers against a real storage folder: writing and reading text and bytes,
 * locating packaged files per platform, and deleting and copying whole trees. Failures are part of
 * the contract, and they differ: some calls stay silent, some log a warning and some throw, so
 * several tests check the console as well as the disk. The last test covers the pure name handling
 * of bundles and touches no files.
 */
#include "base/Type.h"
#include "core/PathData.h"
#include "core/files/DirectoryUtil.h"
#include "core/files/PersistentFileUtil.h"
#include "core/files/StreamingFileUtil.h"
#include "tests/core/support/CoreTest.h"

namespace zorva {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

struct Files : testing::CoreTest {
    // Lists the files under a folder as relative paths, those directly inside first, then each
    // subfolder by recursion. Empty folders leave no trace in the result, so tests must check for
    // them separately.
    static std::vector<std::string> Below(const std::string& folder) {
        const std::string root = Storage().Path(folder);
        std::vector<std::string> names;
        for (const std::string& file : Directory::GetFiles(root)) names.emplace_back(Path::GetFileName(file));
        for (const std::string& child : Directory::GetDirectories(root)) {
            const std::string prefix = std::string(Path::GetFileName(child)) + "/";
            for (const std::string& name : Below(folder + "/" + prefix)) names.push_back(prefix + name);
        }
        return names;
    }
};

TEST_F(Files, TextIsWrittenWithAMarkAndFailsSilently) {
    for (const std::string text : {"abc", ""}) {
        TypeOf<PersistentFileUtil>().Invoke({}, "WriteFile", {"t", text});
        // The UTF-8 byte order mark is written even for empty text, and reading strips it again.
        EXPECT_EQ(Storage().Read("t"), "\xEF\xBB\xBF" + text);
        EXPECT_EQ(PersistentFileUtil::ReadFile("t"), text);
    }
    // The missing folder is not created and nothing is reported; only the later read reveals the
    // loss.
    PersistentFileUtil::WriteFile("no folder/t", "lost");
    EXPECT_THROW(PersistentFileUtil::ReadFile("no folder/t"), IoError);
    EXPECT_TRUE(console.empty());
}

TEST_F(Files, BytesCreateTheirFolderAndWarnOnFailure) {
    // Offset 1 and count 3 pick "234" out of "12345". The next call would need bytes 3 to 5 of a
    // five-byte array, so it logs a warning and leaves the file as it was.
    PersistentFileUtil::WriteFileStream("a/b", AsBytes("12345"), 1, 3);
    PersistentFileUtil::WriteFileStream("a/b", AsBytes("12345"), 3, 3);
    EXPECT_EQ(Storage().Read("a/b"), "234");
    // Both writes must fail: "a/b" is a file and cannot serve as a folder, and "a" is a folder and
    // cannot be replaced by a file.
    EXPECT_FALSE(PersistentFileUtil::WriteFile("a/b/c", AsBytes("x")));
    EXPECT_FALSE(PersistentFileUtil::WriteFileAtomically("a", AsBytes("x")));
    EXPECT_THAT(console, ElementsAre(StartsWith("WriteFileStream error: "), StartsWith("writeFile error: "),
                                     StartsWith("writeFile error: ")));

    // A folder does not count as an existing file, yet DeleteFile removes it together with its
    // contents.
    EXPECT_FALSE(PersistentFileUtil::IsExistFile("a"));
    PersistentFileUtil::DeleteFile("a");
    EXPECT_FALSE(Storage().Has("a"));
    EXPECT_EQ(PersistentFileUtil::GetFileMD5(Storage().Path("a")), "");
}

TEST_F(Files, AFullDiskIsRecognised) {
    // On Linux, writes to this device fail with the "no space left" error, so no disk has to be
    // filled.
    EXPECT_THAT([] { File::WriteAllBytes("/dev/full", AsBytes("x")); },
                ::testing::ThrowsMessage<IoError>(StartsWith("Disk full")));
}

TEST_F(Files, PackagedFilesLieElsewhereOnEachPlatform) {
    // Each row gives the platform, the expected asset prefix and the expected path for reading
    // "f". The two need not share a root: on iOS the prefix lies under "D" but reading goes to
    // "S".
    const std::tuple<PlatformGroup, const char*, const char*> cases[] = {
        {PlatformGroup::Desktop, "D/StreamingAssets", "file:///D/StreamingAssets/f"},
        {PlatformGroup::Ios, "D/Raw", "file://S/f"},
        {PlatformGroup::Android, "D!assets", "jar:file://D!/assets/f"},
        {PlatformGroup::Other, "D/config", "D/config/f"},
    };
    for (const auto& [platform, filePrefix, readPath] : cases) {
        AppLocation::Set({platform, "D", "P", "S"});
        // Must follow Set, since it works out the paths from the location in force at that moment.
        StreamingFileUtil::InitStreamPath();
        EXPECT_EQ(StreamingFileUtil::STREAMING_FILE_ASSETS_PATH, filePrefix);
        EXPECT_EQ(StreamingFileUtil::GetStreamFileReadPath("f"), readPath);
    }
}

TEST_F(Files, DeletingSparesSvnPathsAndExclusions) {
    for (const char* file : {"d/a", "d/keep", "d/sub/b", "d/.svn/c"}) Storage().Write(file, "");
    DirectoryUtil::DeleteFileOrFolder(Storage().Path("d"), {Storage().Path("d/keep")});
    // Has no effect, because a path that is itself under .svn is spared. Deleting the parent "d"
    // further down does take .svn with it.
    DirectoryUtil::DeleteF(Storage().Path("d/.svn"));
    EXPECT_THAT(Below("d"), ElementsAre("keep", ".svn/c"));
    // The emptied subfolder stays behind, which the file listing above cannot show.
    EXPECT_TRUE(Storage().Has("d/sub"));
    DirectoryUtil::DeleteF(Storage().Path("d"));
    EXPECT_FALSE(Storage().Has("d"));
}

TEST_F(Files, CopyingReplacesOnlyTheFinalExtension) {
    for (const char* file : {"s/a.lua.lua", "s/a.meta", "s/x.lua/b.lua", "s/plain"}) Storage().Write(file, file);
    const std::string source = Storage().Path("s");

    // Puts the source folder itself under the target, skips the .meta file and gives "plain" an
    // extension. Only the last extension changes, so a.lua.lua becomes a.lua.txt, and the folder
    // x.lua keeps its name.
    DirectoryUtil::CopyAllFExt(source, Storage().Path("all"), ".txt");
    EXPECT_THAT(Below("all"), ElementsAre("s/a.lua.txt", "s/plain.txt", "s/x.lua/b.txt"));
    // The files exist by now, and this call refuses to overwrite them.
    EXPECT_THROW(DirectoryUtil::CopyAllFExt(source, Storage().Path("all"), ".txt"), IoError);

    // Unlike the call above, this one can be repeated. It takes only .lua files and copies the
    // folder's contents without the folder "s".
    for (int again = 0; again < 2; ++again)
        DirectoryUtil::CopyDir(source, Storage().Path("some"), false, ".txt", ".lua");
    EXPECT_THAT(Below("some"), ElementsAre("a.lua.txt", "x.lua/b.txt"));

    // Takes single files and drops their folders, with the callback choosing the new name. The
    // .meta file is skipped even when listed explicitly.
    DirectoryUtil::CopyDirectory({source + "/a.meta", source + "/x.lua/b.lua"}, Storage().Path("flat"),
                                 [](const std::string& path) { return path + "2"; });
    EXPECT_THAT(Below("flat"), ElementsAre("b.lua2"));
}

TEST(PathData, AManifestNameLosesItsHash) {
    EXPECT_EQ(PathData::GetBundleName("3fa9c2.assetbundles"), "3fa9c2.assetbundles");
    // The part from the underscore up to the extension is cut; a name without an underscore passes
    // unchanged, and one without an extension simply ends there.
    EXPECT_EQ(PathData::GetBundleName("3fa9c2_77d01e.assetbundles"), "3fa9c2.assetbundles");
    EXPECT_EQ(PathData::GetBundleName("ABAsset_10203"), "ABAsset");
}

}  // namespace
}  // namespace zorva
