/*
 * Runs real downloads against a local HTTP server and checks what is requested, which events are
 * raised and what ends up installed. The set-up packs assets whose names begin with "Later" as
 * files to be fetched on demand, publishes everything and then points ResManager at the server.
 * Transfers finish over several frames, so a test first creates its event logs, then asks for
 * files and runs the client until an event or answer appears. Group downloads come from loading an
 * asset, single ones from DownLoadAsset, and both pass through the shared DynamicDownManager,
 * which some tests stop between cases.
 */
#include <gmock/gmock.h>

#include "core/store/LocalData.h"
#include "engine/assets/AssetBundle.h"
#include "resources/ExtendAssetMono.h"
#include "resources/TypeAB.h"
#include "resources/download/DynamicDownManager.h"
#include "resources/download/WaitingGroups.h"
#include "resources/update/AsynProgressVO.h"
#include "resources/update/ResManager.h"
#include "resources/version/GameVersion.h"
#include "tests/resources/EventLog.h"
#include "tests/resources/support/ResourceServer.h"
#include "tests/resources/support/ResourceTest.h"
#include "tests/support/Memory.h"

namespace zorva {
namespace {

using ::testing::AllOf;
using ::testing::Each;
using ::testing::ElementsAre;
using testing::EventLog;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using Response = testing::HttpServer::Response;
using Type = DownLoadResComponent::DownLoadType;

class DownloadThread : public testing::ResourceTest {
protected:
    void SetUp() override {
        // Hero is packaged but needs two files that are not. LaterRaw is loose and fetched as it
        // is, whereas LaterZip travels compressed and gets a name in a subfolder, so both ways of
        // installing are covered.
        content.Write("pack.json", R"({"loose": ["Hero", "Raw"], "dynamic": ["Later"],
                                       "fileNames": {"Assets/ResourcesData/LaterZip.prefab": "sub/zip.assetbundles"}})");
        WriteAsset("Hero.prefab", testing::TemplateUsing({"LaterRaw.prefab", "LaterZip.prefab"}));
        WriteAsset("LaterRaw.prefab", "{}");
        WriteAsset("LaterZip.prefab", "{}");
        // A plain file outside the bundles, the third kind that can be fetched.
        content.Write("CustomDatas/Later/a.bnk", "bank");
        server.Publish(content.Path(), "1.0.0");
        StartResources();
        // The address is that of this test's own server, so it is set anew each time, before the
        // first download.
        ResManager::instance().resIPAddress = server.http.Url();
    }

    static ResVOPtr RecordOf(std::string_view path) {
        return GameVersion::instance().GetResVOByResourcePath(TypeAB::AddRoot(path));
    }
    static EventLog Events(const std::string& kind, const std::string& path) {
        // EventLog registers a handler that points to itself, so it must never be moved. Returning
        // the temporary directly builds it in the caller's variable; a named local would lose that
        // guarantee.
        return EventLog("DYNAMIC_RES_DOWN_LOAD_" + kind + "_" + path, &ResManager::instance());
    }
    // Replaces the published answer for one file until another is set for the same path.
    void Serve(const ResVOPtr& record, const Response& response) {
        server.http.Serve("/" + record->ServerPath(), response);
    }

    testing::ResourceServer server;
    int answers = 0;
    const Callback count = [this] { ++answers; };
};

TEST_F(DownloadThread, MissingDependenciesAreFetchedAsOneGroupAndReleasedWithTheAsset) {
    const EventLog progress = Events("PROGRESS", "Hero.prefab");
    const EventLog complete = Events("COMPLETE", "Hero.prefab");
    // Hero itself is on the device, so only the two missing files count towards the total.
    const int size = RecordOf("LaterRaw.prefab")->size + RecordOf("LaterZip.prefab")->size;
    AssetManager::LoadAsset("Hero.prefab", count);
    // Both start with values that differ from the expected ones, which shows that the call really
    // writes them.
    float fraction = 1;
    int total = 0;
    EXPECT_TRUE(AssetManager::CheckPathNeedDown("Hero.prefab", fraction, total));
    EXPECT_EQ(std::pair(fraction, total), std::pair(0.0f, size));
    EXPECT_TRUE(DynamicDownManager::instance().lowSpeed());

    ASSERT_TRUE(client.RunUntil([&] { return answers > 0; }));
    // The extra frames would reveal a second callback, for instance one for each file of the
    // group.
    Step(10);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(server.TakeRequests().size(), 2);
    EXPECT_GE(progress.size(), 2);
    EXPECT_EQ(progress[0], (List{"Hero.prefab", 0.0f, size}));
    // The last argument is false because the files had to be fetched; it is true when a file was
    // already there.
    EXPECT_THAT(complete, ElementsAre(ElementsAre("Hero.prefab", ::testing::_, false)));
    EXPECT_FALSE(DynamicDownManager::instance().lowSpeed() ||
                 AssetManager::CheckPathNeedDown("Hero.prefab", fraction, total));

    const auto parts = Load("Hero.prefab").As<engine::GameObject>()->GetComponent<ExtendAssetMono>()->assetList;
    EXPECT_TRUE(parts.at(0) && parts.at(1));
    // Hero and its two dependencies, all closed again by the one release below.
    EXPECT_EQ(engine::AssetBundle::GetAllLoaded().size(), 3);
    AssetManager::DestroyAsset("Hero.prefab");
    EXPECT_THAT(engine::AssetBundle::GetAllLoaded(), IsEmpty());
}

TEST_F(DownloadThread, AFrontGroupSurvivesOneFailureButNoStallAndABackgroundGroupNone) {
    // Needed before the failures, since each of them is counted in the stored data read further
    // down.
    LocalData::instance().InitData();
    const EventLog failures = Events("ERROR", "LaterZip.prefab");
    // Returns how many requests were made until the next error event. Taking the requests empties
    // the list, so each call counts its own.
    const auto attemptsUntilFailure = [&](int index) {
        const size_t before = failures.size();
        AssetManager::LoadAssetBackground("LaterZip.prefab", count, {}, false, index);
        EXPECT_TRUE(client.RunUntil([&] { return failures.size() > before; }));
        return server.TakeRequests().size();
    };
    Serve(RecordOf("LaterZip.prefab"), {.status = 503});
    // Index -1 is treated as urgent and gets a second try; 998 and 999 wait in the background and
    // fail on the first.
    EXPECT_EQ(attemptsUntilFailure(-1), 2);
    EXPECT_EQ(attemptsUntilFailure(998), 1);
    EXPECT_EQ(attemptsUntilFailure(999), 1);
    EXPECT_THAT(failures[0][2].As<AsynErrorVO>()->msg,
                HasSubstr("动态资源下载失败：error:HTTP error 503,name:Assets/"));
    EXPECT_EQ(LocalData::instance().GetData("DownOverTimeCount"), Value(3));

    // The server now accepts the request but says nothing, so only the time limit can end it.
    Serve(RecordOf("LaterZip.prefab"), {.isSilent = true});
    AssetManager::LoadAsset("LaterZip.prefab", count);
    Advance(10.1);
    // Three failures came from the 503 answers and this is the fourth. A single "given up" error
    // shows that a stall is not retried, even for an urgent group.
    EXPECT_EQ(failures.size(), 4);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("A download from " + server.http.Url("") + " was given up")));
    EXPECT_EQ(answers, 0);
    // The stalled download must not block the queue for the next file.
    EXPECT_FALSE(Load("LaterRaw.prefab").IsAbsent());
}

TEST_F(DownloadThread, AfterARestartAtAnyMomentOfADownloadTheSameLoadSucceeds) {
    const ResVOPtr record = RecordOf("LaterZip.prefab");
    // Sends five bytes and then hangs, which holds the transfer in the middle while the restart
    // happens.
    Serve(record, {.body = server.Answer(record->ServerPath()).body, .bytesSent = 5, .hangs = true});
    AssetManager::LoadAsset("LaterZip.prefab", count);
    AssetManager::LoadAsset("Hero.prefab", count);
    // The same file is now wanted by its own load, by Hero's group and as a single download.
    AssetManager::DownLoadAsset(record);
    ASSERT_TRUE(client.RunUntil([&] { return server.http.Requests().size() >= 2; }));
    RestartResources();
    EXPECT_FALSE(DynamicDownManager::instance().lowSpeed() ||
                 DownLoadResComponent::GetPathInWatiingDown("Hero.prefab"));

    Serve(record, server.Answer(record->ServerPath()));
    // Each round restarts one frame later than the last, so that the cut falls on different stages
    // of the download.
    for (int frames = 0; frames < 20; ++frames) {
        AssetManager::LoadAsset("Hero.prefab", count);
        // The counter lives in the lambda and drops by one with each check; with frames = 2 it
        // sees 2, 1 and 0 and ends on the third.
        client.RunUntil([left = frames]() mutable { return left-- == 0; });
        // An answer before the restart is allowed, so only those that arrive after it are
        // compared.
        const int answersBefore = answers;
        RestartResources();
        Step(3);
        EXPECT_EQ(answers, answersBefore) << "nobody is called back from before a restart";
    }
    EXPECT_FALSE(Load("Hero.prefab").IsAbsent());
}

TEST_F(DownloadThread, WaitingGroupsAreOrderedByUrgency) {
    WaitingGroups groups;
    const auto drain = [&](Type type) {
        std::string order;
        while (const auto group = groups.TakeNext(type)) order += group->pathName + " ";
        return order;
    };
    // An index past the end appends, so 5, 3, 4 and 7 stay in the order of asking, while 0 goes to
    // the head. 999 is kept apart as big_back.
    for (const int index : {5, 3, 999, 4, 7, 0}) groups.ForBackground(std::to_string(index), index);
    groups.ForBackground("last");
    // Asking again moves the waiting group instead of adding one: 7 goes to the head, ahead of 0.
    groups.ForBackground("7", 0);
    groups.ForFront("old");
    groups.ForFront("new");
    // Takes 4 out of the background. New front groups go first, so "new" precedes "old", but a
    // promoted group joins at the end.
    EXPECT_EQ(groups.ForFront("4").errorRetryTime, 0);
    EXPECT_EQ(drain(Type::back), "7 0 5 3 last ");
    EXPECT_EQ(drain(Type::front), "new old 4 ");
    EXPECT_EQ(drain(Type::big_back), "999 ");
}

TEST(DownloadGroup, ProgressIsWeighedBySize) {
    DownLoadResVOGroup group;
    group.AddDownLoadResVO(std::make_shared<ResVO>(GameVersionNotABVO{"a", "", 100}, false));
    group.AddDownLoadResVO(std::make_shared<ResVO>(GameVersionNotABVO{"b", "", 300}, false));
    // (1 * 100 + 0.5 * 300) / 400 = 0.625, which a float holds exactly, so an exact comparison
    // works.
    group.progressMap = {{"a", 1}, {"b", 0.5f}};
    EXPECT_EQ(group.curProgress(), 0.625f);
    group.AddDownLoadResVO(std::make_shared<ResVO>(GameVersionNotABVO{"c", "", INT32_MAX}, false));
    // The sum would be 400 above the largest int, so the total stops there instead of turning
    // negative.
    EXPECT_EQ(group.totalSize(), INT32_MAX);
}

TEST_F(DownloadThread, SingleFilesOfEveryKindAreInstalledAheadOfUse) {
    // Marked as compressed, which a plain file never is on its way.
    const auto plain = std::make_shared<ResVO>(GameVersion::instance().GetCurNotABVOList().at(0)->ToNotABVO(), true);
    // Kept to show at the end that fetching single files leaves the saved version list as it was.
    const std::string list = storage.Read("ABAsset/Version.txt");
    for (const ResVOPtr& record : {RecordOf("LaterRaw.prefab"), RecordOf("LaterZip.prefab"), plain}) {
        const EventLog complete = Events("COMPLETE", record->name);
        // Asks for the path while the file is still missing; the load of Hero below must find the
        // bundles all the same.
        record->realPath();
        AssetManager::DownLoadAsset(record);
        ASSERT_TRUE(client.RunUntil([&] { return !complete.empty(); })) << record->name;
        // The file is now present, so the second event comes inside the call, with true as its
        // last argument.
        AssetManager::DownLoadAsset(record);
        EXPECT_THAT(complete, ElementsAre(List{record->name, record, false}, List{record->name, record, true}));
        DynamicDownManager::instance().StopThread();  // Spares the test its rest.
    }
    // A synchronous load cannot wait for a download, so this works only because both dependencies
    // are installed by now.
    EXPECT_FALSE(AssetManager::LoadAssetSync("Hero.prefab").IsAbsent());
    EXPECT_EQ(storage.Read("CustomDatas/Later/a.bnk"), "bank");
    EXPECT_EQ(storage.Read("ABAsset/Version.txt"), list);
}

TEST_F(DownloadThread, ASingleFileIsTriedFourTimes) {
    const ResVOPtr raw = RecordOf("LaterRaw.prefab");
    const std::string good = server.Answer(raw->ServerPath()).body;
    const struct {
        ResVOPtr record;
        Response response;
        std::string reason;
        size_t attempts;
    } cases[] = {
        {raw, {.body = "other"}, "MD5校验不一致\n", 4},
        {raw, {.body = good, .hasContentLength = false}, "文件大小下载不一致", 4},
        {raw, {.body = good, .bytesSent = 5}, "", 4},
        {RecordOf("LaterZip.prefab"), {.body = "other"}, "解压出现错误", 1},
        {std::make_shared<ResVO>(GameVersionNotABVO{"../outside"}, false), {.body = "x"}, "not allowed", 0},
    };
    for (const auto& [record, response, reason, attempts] : cases) {
        const EventLog failures = Events("ERROR", record->name);
        Serve(record, response);
        AssetManager::DownLoadAsset(record);
        ASSERT_TRUE(client.RunUntil([&] { return !failures.empty(); }));
        EXPECT_THAT(failures[0][2].As<AsynErrorVO>()->msg, HasSubstr(reason));
        EXPECT_EQ(server.TakeRequests().size(), attempts);
        // A failed download must not leave a file that would later count as installed.
        EXPECT_FALSE(AssetManager::CheckResExists(*record));
        DynamicDownManager::instance().StopThread();
    }
}

TEST_F(DownloadThread, ABodyPastItsDeclaredSizeFailsWithoutBeingHeld) {
    const std::string endless(1 << 16, 'x');
    // Without a declared length, the surplus shows only while the body is arriving, and it never
    // ends by itself.
    const Response tooLong{.body = endless, .hasContentLength = false, .isEndless = true};
    // Announces 10 GiB through its own header, so the server's usual length is switched off. After
    // one byte it hangs, so the header alone has to cause the failure.
    const Response announced{
        .body = "x", .headers = {{"Content-Length", "10737418240"}}, .hasContentLength = false, .hangs = true};
    const struct {
        std::string path;
        Response response;
        bool isOnDemand;
    } cases[] = {
        {"LaterRaw.prefab", tooLong, false},
        {"LaterZip.prefab", tooLong, false},
        {"LaterRaw.prefab", announced, false},
        {"LaterRaw.prefab", announced, true},
    };
    for (const auto& [path, response, isOnDemand] : cases) {
        SCOPED_TRACE(path);
        // A single download names its events after the record, a load after the asset's path.
        const EventLog failures = Events("ERROR", isOnDemand ? RecordOf(path)->name : path);
        Serve(RecordOf(path), response);
        // Must exist before the download starts, as it measures growth from here on; the limit is
        // 50 MiB.
        const testing::PeakGrowth memory;
        isOnDemand ? AssetManager::DownLoadAsset(RecordOf(path)) : AssetManager::LoadAsset(path, count);
        ASSERT_TRUE(client.RunUntil([&] { return !failures.empty(); }));
        if (testing::PeakGrowth::IsTheProgramsOwn) {
            EXPECT_LT(memory.Bytes(), 50 << 20);
        }
        EXPECT_THAT(failures[0][2].As<AsynErrorVO>()->msg, HasSubstr("error:The body is larger than"));
        // Each also holds for an empty list, so the check for at least one error is needed beside
        // it.
        EXPECT_THAT(TakeErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr("A download from " + server.http.Url("")))));
        EXPECT_FALSE(AssetManager::CheckResExists(*RecordOf(path)));
        DynamicDownManager::instance().StopThread();
    }
    EXPECT_EQ(answers, 0);
}

TEST_F(DownloadThread, ARemovedNameIsDroppedWithoutACallback) {
    const ResVOPtr removed = RecordOf("LaterRaw.prefab");
    const ResVOPtr kept = RecordOf("LaterZip.prefab");
    DynamicDownManager::instance().RemoveData(removed.get(), true);
    AssetManager::DownLoadAsset(removed);
    // Queued after the removed file, so once this one is installed the other has had its turn; the
    // single request shows that it was skipped.
    AssetManager::DownLoadAsset(kept);
    ASSERT_TRUE(client.RunUntil([&] { return kept->isPersistentFile(); }));
    EXPECT_THAT(server.TakeRequests(), ElementsAre(kept->ServerPath()));
}

}  // namespace
}  // namespace zorva
