/*
 * Exercises the background writer that checks, unpacks and stores items, along with the bundle
 * loading, plain file copying and sound bank code near it. Callbacks made by the fixture append a
 * line per answer to a shared list; tests that wait for answers step the client until enough lines
 * have arrived, then compare their order and the files in storage. Records describe the four bytes
 * "data" by default, so an item is made to fail by changing one input, such as its bytes, its zip
 * flag or its path.
 */
#include <gmock/gmock.h>

#include "core/codecs/LZCompresser.h"
#include "core/codecs/MD5Util.h"
#include "core/files/File.h"
#include "resources/TypeAB.h"
#include "resources/files/CustomDataControler.h"
#include "resources/files/DecompressionAndWriteFileUtil.h"
#include "resources/files/StreamingAssetsCopyUtil.h"
#include "resources/update/AsynProgressVO.h"
#include "resources/update/ResUpdate.h"
#include "resources/version/GameVersion.h"
#include "tests/resources/EventLog.h"
#include "tests/resources/support/ResourceServer.h"
#include "tests/resources/support/ResourceTest.h"
#include "tools/pack/Packer.h"

namespace zorva {
namespace {

using namespace std::string_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using Worker = DecompressionAndWriteFileUtil;

const std::string Banks = "CustomDatas/Audio/GeneratedSoundBanks/Android/";

class WriteWorkerThread : public testing::ResourceTest {
protected:
    // The digest and the size of 4 describe the unpacked content. A compressed item therefore
    // needs the same record as a plain one, and bytes other than "data" fail the check.
    static ResVOPtr Record(const std::string& name, bool isZip = false) {
        return std::make_shared<ResVO>(GameVersionABVO{name, name, "h", MD5Util::GetMD5("data"), 4}, isZip);
    }
    // The returned callback holds the fixture's pointer, so it must not run after the test has
    // ended. An absent value is noted as "none", while an empty string leaves just the label and a
    // space.
    Callback Note(const std::string& label) {
        return [this, label](const Value& first) {
            notes.push_back(label + " " + (first.IsAbsent() ? "none" : first.ToString()));
        };
    }
    void Add(ByteArray bytes, const ResVOPtr& record, bool isDynamic = false) {
        Worker::instance().AddDecompressFile(std::move(bytes), record, true, Note("ok"), Note("failed"), false,
                                             isDynamic);
    }
    // The count is the total since the test began, not the number of new answers. A failed ASSERT
    // returns from this helper alone, so the test body carries on after a wait that ran out.
    void WaitForNotes(size_t count) {
        ASSERT_TRUE(client.RunUntil([&] { return notes.size() >= count; }));
    }

    /// Ships the bundles compressed one by one, to be unpacked when they are first asked for.
    void StartWithCompressedBundles() {
        WriteAsset("Outer.prefab", testing::TemplateUsing({"Inner.txt"}));
        WriteAsset("Inner.txt", "inner");
        Packer({.contentFolder = content.Path()}).WritePackage(package.Path());
        WriteResource("DeCompress.txt", "ABAsset");
        StartClient();
        // The records can be looked up once the client has started, so the compressed blocks are
        // put in place after that, but before a test asks for the first bundle.
        for (const ResVOPtr& record : GameVersion::instance().GetNeedCompressResVOByName("ResourcesData")) {
            const ByteArray block =
                LZCompresser::GetCompressData(package.Path("StreamingAssets/" + record->LocalPath()));
            package.Write("StreamingAssets/" + record->pathGuid(), AsText(block));
        }
    }

    std::vector<std::string> notes;
};

TEST_F(WriteWorkerThread, AFailedItemDoesNotHoldUpTheRest) {
    StartResources();
    Add(ToBytes("other"), Record("md5"));
    // Marked as compressed although it is plain. Read as an LZ4 block, the first byte 'd' (0x64)
    // announces 6 literals, but only 3 bytes follow.
    Add(ToBytes("data"), Record("lz4", true));
    Worker::instance().CopyDecompressFile("/no/such/file", Record("unread"), true, false, Note("ok"), Note("failed"));
    Add(LZCompresser::Compress(AsBytes("data")), Record("sub/zip", true));
    Add(ToBytes("data"), Record("dynamic"), true);
    Worker::instance().AddCustomDecompressFile(ToBytes("free"), "Own", "a.txt", Note("ok"));
    // Another compressor's block, whose last match starts 11 bytes before its end.
    const std::string nearEnd = "Abcdefghijklmnop0000000000000000Abcdefghijk";
    // Token 0xFB with the extra byte 2 gives 15 + 2 = 17 literals and a match of 11 + 4 = 15 at
    // offset 1, which repeats the '0' up to 32 bytes. Token 0x02 copies 6 bytes from offset 32,
    // "Abcdef", and token 0x50 adds the 5 literals "ghijk": 43 in all. The literal is split after
    // \x02 because the hex escape would otherwise swallow the letters "Abcdef", and the s suffix
    // keeps the zero bytes.
    Add(ToBytes("\xFB\x02"
                "Abcdefghijklmnop0\x01\x00\x02\x20\x00\x50ghijk"s),
        std::make_shared<ResVO>(GameVersionABVO{"near", "near", "h", MD5Util::GetMD5(nearEnd), 43}, true));
    WaitForNotes(7);
    Add(ToBytes("data"), Record("../outside"));
    // Without a record there is no name to report, hence the bare "failed " in the expected notes.
    Add(ToBytes("data"), nullptr);
    Add(LZCompresser::Compress(AsBytes("datadata")), Record("longer", true));  // Than the record's 4 bytes.
    WaitForNotes(10);

    EXPECT_THAT(notes, ElementsAre("failed md5", "failed lz4", "failed unread", "ok sub/zip", "ok dynamic", "ok a.txt",
                                   "ok near", "failed ../outside", "failed ", "failed longer"));
    // Three files read in a row: "data" unpacked, "data" stored plain and "free" from the custom
    // item.
    EXPECT_EQ(storage.Read("ABAsset/sub/zip") + storage.Read("ABAsset/dynamic") + storage.Read("Own/a.txt"),
              "datadatafree");
    EXPECT_EQ(storage.Read("ABAsset/near"), nearEnd);
    // ABAsset/../outside would resolve to the top of the storage folder, so that is where an
    // escaped file would show up.
    EXPECT_FALSE(storage.Has("ABAsset/md5") || storage.Has("outside"));
    EXPECT_THAT(storage.Read("ABAsset/Version.txt"), HasSubstr("sub/zip"));
    // The dynamic item is written to disk like the others but must stay out of this list.
    EXPECT_THAT(ResUpdate::instance().resText().text(), Not(HasSubstr(R"("pathName":"dynamic")")));
    // The digest in the message is that of the bytes received, not the one the record asked for.
    EXPECT_TRUE(WasLogged("写入文件md5异常:md5,下载文件的md5：" + MD5Util::GetMD5("other")));
    EXPECT_TRUE(WasLogged("The LZ4 block expands past the limit of 4 bytes"));
}

TEST_F(WriteWorkerThread, ARecordAloneReachesTheListAndTheCurrentRecords) {
    StartResources();
    const ResVOPtr record = Record("alone");
    record->writeVersionNow = record->isUpdateCurVersioConfig = true;
    ResUpdate::instance().SaveVersionFile(false);
    Worker::instance().AddResVOAndWriteFile(record);
    // The list is read right after this wait with no further step, so it has to be on disk by the
    // time the record becomes current.
    ASSERT_TRUE(client.RunUntil([] { return GameVersion::instance().GetCurResVO("alone") != nullptr; }));
    EXPECT_THAT(storage.Read("ABAsset/Version.txt"), HasSubstr("alone"));
}

TEST_F(WriteWorkerThread, ARestartLeavesEachItemWrittenAndRecordedOrNeither) {
    StartResources();
    for (int index = 0; index < 200; ++index) Add(ToBytes("data"), Record(fmt::format("f{}", index)));
    while (!storage.Has("ABAsset/f0")) std::this_thread::yield();
    // The loop above spins without stepping the client, so the restart lands while the first file
    // exists and none of the callbacks has been delivered.
    RestartResources();
    Step(5);
    EXPECT_TRUE(notes.empty());
    for (int index = 0; index < 200; ++index) {
        const std::string name = fmt::format("f{}", index);
        // A file without a record, or a record without its file, fails here. How many of the 200
        // got through depends on timing and is left open.
        EXPECT_EQ(storage.Has("ABAsset/" + name), GameVersion::instance().GetCurResVO(name) != nullptr) << name;
    }
}

TEST_F(WriteWorkerThread, ItRemovesItselfWhenIdleButNeverWithWorkPending) {
    StartResources();
    const Handle<Worker> first = &Worker::instance();
    engine::Engine::Current().Step(299);
    // Queued at 299, so the next step takes the total to 301. That is as long as the idle stretch
    // that removes the worker further down, yet here it must survive because an item is pending.
    Worker::instance().AddDecompressFile(Record("missing"), false, Note("ok"), Note("failed"));
    engine::Engine::Current().Step(2);
    WaitForNotes(1);
    EXPECT_TRUE(first);
    EXPECT_THAT(notes, ElementsAre("failed missing"));
    EXPECT_EQ(TakeErrors().size(), 2);

    engine::Engine::Current().Step(301);
    EXPECT_FALSE(first);
    // The handle has gone empty, so instance() has to provide a new worker that still answers.
    Add(ToBytes("data"), Record("again"));
    WaitForNotes(2);
}

TEST_F(WriteWorkerThread, RequestsThatJoinABundleWhileItIsUnpackedAreAllAnswered) {
    StartWithCompressedBundles();
    // The bundle is still compressed at this point, and a synchronous load returns null instead of
    // waiting for the unpacking.
    EXPECT_EQ(AssetManager::LoadTextBytes("Inner.txt"), nullptr);
    AssetManager::LoadAsset("Outer.prefab", [this] { notes.push_back("first"); });
    AssetManager::LoadAsset("Inner.txt", Note("dependency"));
    AssetManager::LoadAsset("Outer.prefab", [this] { notes.push_back("second"); });
    WaitForNotes(3);
    // Outer.prefab uses Inner.txt, so the dependency's own request is answered before the two that
    // wait for the outer bundle. Those two keep the order in which they were made.
    EXPECT_THAT(notes, ElementsAre("dependency inner", "first", "second"));
}

TEST_F(WriteWorkerThread, ABundleThatCannotBeUnpackedIsAnsweredWithNothing) {
    StartWithCompressedBundles();
    const ResVOPtr record = GameVersion::instance().GetStreamResVO(TypeAB::AddRoot("Inner.txt"));
    const std::string path = "StreamingAssets/" + record->pathGuid();
    const std::string good = package.Read(path);
    package.Write(path, "garbage");
    EXPECT_TRUE(Load("Inner.txt").IsAbsent());
    package.Write(path, good);
    // The same request succeeds once the good block is back, so a failed unpack must not be
    // remembered.
    EXPECT_EQ(Load("Inner.txt").ToString(), "inner");
}

TEST_F(WriteWorkerThread, MissingPlainFilesAreBroughtOverUntilOneFails) {
    for (const char* name : {"a.bnk", "b.bnk", "c.bnk"}) content.Write(Banks + name, name);
    StartResources();
    // Differs from the packaged content on purpose: the check goes by presence, so this file is
    // neither counted nor overwritten.
    storage.Write(Banks + "a.bnk", "installed");
    package.Write("StreamingAssets/" + Banks + "c.bnk", "damaged");
    const testing::EventLog failures("GAME_UPDATE_ERROR");
    const auto check = [this] {
        CustomDataControler::instance().StartCustomDataCheck(Note("complete"), [this](AsynProgressVO& progress) {
            notes.push_back(fmt::format("{}/{}", progress.curCompleteAsynNum, progress.allAsynNum));
        });
    };
    check();
    ASSERT_TRUE(client.RunUntil([&] { return !failures.empty(); }));
    package.Write("StreamingAssets/" + Banks + "c.bnk", "c.bnk");
    check();
    WaitForNotes(3);
    check();
    // The first check finds b and c missing and stops at c after "1/2". The second has only c
    // left, giving "1/1" and completion. The third finds nothing to copy and completes at once,
    // which is why no wait follows it.
    EXPECT_THAT(notes, ElementsAre("1/2", "1/1", "complete none", "complete none"));
    EXPECT_EQ(storage.Read(Banks + "a.bnk") + storage.Read(Banks + "b.bnk"), "installedb.bnk");
}

TEST_F(WriteWorkerThread, SoundBanksAreFilledOnceHoweverOftenThatIsRun) {
    const std::string folder = "StreamingAssets/CustomDatas/Audio";
    WriteResource("AliasNameExt.txt", "AB");
    package.Write(folder + "/Init.bnk", "i");
    package.Write(folder + "/x_y/Main.bnk", "m");
    package.Write(folder + "/Old_2.wem", "o..");
    // The number after the underscore tells how many filler bytes end the file. Old_2.wem thus
    // loses its 2 old bytes before it gets 130 new ones, and the second run replaces the filler
    // instead of adding to it. The underscore in the folder x_y must not be taken for such a mark.
    for (int run = 0; run < 2; ++run) CustomDataControler::AudioFileConfusion();
    const std::string filler(130, '\0');
    EXPECT_EQ(
        testing::ReadTree(package.Path(folder)),
        (testing::FileTree{{"Init.bnk", "i"}, {"Old_130.wem", "o" + filler}, {"x_y/Main_130.bnk", "m" + filler}}));
    // The name claims 130 filler bytes, one more than the array holds.
    EXPECT_THROW(CustomDataControler::AudioFileUnConfusion(ByteArray(129), "Main_130.bnk"), IndexError);
}

TEST_F(WriteWorkerThread, TheCopyWithoutABridgeReportsFailureInItsResult) {
    for (const std::string& source : {package.Write("a", "bytes"), package.Path("missing")}) {
        StreamingAssetsCopyUtil::EditorAndIOSCopyFile(
            {{"oriFile", source},
             {"targetFileName", storage.Path("a")},
             {"fileName", "a"},
             {"callBack", Callback(&StreamingAssetsCopyUtil::EditorCopyComplete)}});
    }
    // Both copies aim at the same target, so the failed second one must leave the first one's
    // bytes alone.
    EXPECT_EQ(storage.Read("a"), "bytes");
    EXPECT_EQ(StreamingAssetsCopyUtil::GetCopyFileProgress("a"), 1);
    // Results leave the queue in the order of the copies: first the success, then the missing
    // source.
    EXPECT_THAT(*StreamingAssetsCopyUtil::queue().TryDequeue(), HasSubstr(R"("errorMessage":"")"));
    EXPECT_THAT(*StreamingAssetsCopyUtil::queue().TryDequeue(), HasSubstr("No such file"));
}

}  // namespace
}  // namespace zorva
