/*
 * Runs the hot update against a test HTTP server, from the version check to the new files in use
 * after a restart. The fixture installs 1.0.0 and publishes 1.0.1. A check fetches the version and
 * then the server's list, which is kept in the shared GameVersion; the download works from that
 * list, so it needs a check made since the last restart. Progress, errors and completion come
 * through callbacks while the client is stepped. The failure tests replace one of the server's
 * answers, or block a file, and expect the installed version to stay.
 */
#include <gmock/gmock.h>

#include <limits>

#include "core/codecs/LZCompresser.h"
#include "core/files/File.h"
#include "engine/scene/Time.h"
#include "resources/ResourceSettings.h"
#include "resources/TypeAB.h"
#include "resources/update/AsynProgressVO.h"
#include "resources/update/ResManager.h"
#include "resources/version/GameVersion.h"
#include "tests/resources/EventLog.h"
#include "tests/resources/support/ResourceServer.h"
#include "tests/resources/support/ResourceTest.h"
#include "tests/support/Memory.h"

namespace zorva {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;
using ::testing::StartsWith;
using Response = testing::HttpServer::Response;

// 64 bits wide, because products such as 2304 * MiB do not fit an int.
constexpr int64_t MiB = int64_t{1} << 20;

// The list's name carries its version as a number, 1.0.1 as 100000001, so it is not known before
// VersionTime.txt has been read.
constexpr char ListPath[] = "Version_100000001.txt";

/// Version 1.0.0 is installed, and 1.0.1 is on the server.
class UpdateThread : public testing::ResourceTest {
protected:
    // The first half builds and installs the old state, and the second half changes the same
    // content folder and publishes it. StartResources() must stand between them, or the client
    // would be installed with the new content. Same.txt is never touched and so needs no download.
    void SetUp() override {
        Configure("Old.txt");
        for (const char* name : {"Changed.txt", "Dropped.txt", "Later.txt", "Loose.txt", "Old.txt", "Same.txt"}) {
            WriteAsset(name, "1");
        }
        WriteAsset("LuaScript/Main.lua", "return 1");
        StartResources();
        // An on-demand bundle is not unpacked at the start, so its file is put there by hand, as
        // if it had been fetched in play.
        storage.Write(RecordOf("Later.txt")->LocalPath(), "fetched before");

        // The file name kept.assetbundles passes from Old.txt to Renamed.txt. The update must drop
        // the old name without losing the file that now belongs to the new one.
        Configure("Renamed.txt");
        for (const char* name : {"Dropped.txt", "Old.txt"}) File::Delete(content.Path(TypeAB::AddRoot(name)));
        for (const char* name : {"Changed.txt", "Later.txt", "Loose.txt", "New.txt", "Renamed.txt"})
            WriteAsset(name, "2");
        WriteAsset("LuaScript/Main.lua", "return 2");
        // A file outside the bundles, with a space in its name so that the request has to be
        // escaped.
        content.Write("CustomDatas/a b.bnk", "2");
        server.Publish(content.Path(), "1.0.1");
        // The line break is copied along, which is why the tests compare the installed version
        // with "1.0.1\n".
        server.folder.Write("VersionTime.txt", "1.0.1\n");
    }

    void Configure(const std::string& namedBundle) {
        content.Write("pack.json", R"({"loose": ["Loose"], "dynamic": ["Later"], "fileNames": {")" +
                                       TypeAB::AddRoot(namedBundle) + R"(": "kept.assetbundles"}})");
    }

    // The record in the installed list; the next method looks in the server's list, which is
    // filled by a check.
    static ResVOPtr RecordOf(std::string_view path) {
        return GameVersion::instance().GetCurResVO(TypeAB::AddRoot(path));
    }
    static ResVOPtr ServerRecordOf(std::string_view path) {
        return GameVersion::instance().GetServerResVO(TypeAB::AddRoot(path));
    }
    std::string InstalledVersion() const { return File::ReadAllText(storage.Path("ABAsset/VersionTime.txt")); }

    /// The arguments of the answer, or of the error event.
    List Check() {
        std::optional<List> answer;
        // A log of its own for each call, made before the request so that no event is missed and
        // none from an earlier check is counted.
        const testing::EventLog failures("GAME_UPDATE_ERROR");
        ResManager::instance().HasServerResfresh(url, [&](bool hasUpdate, int size) {
            answer = List{hasUpdate, size};
        });
        EXPECT_TRUE(client.RunUntil([&] { return answer || !failures.empty(); }));
        // Two more steps give a wrong second outcome the time to show. The comparison then demands
        // exactly one of the two, an answer or an error.
        Step(2);
        EXPECT_NE(answer.has_value(), !failures.empty());
        return answer ? *answer : failures.at(0);
    }

    // Returns at once and leaves the caller to step the client. The callbacks append to the
    // fixture's members, so a test that runs several downloads empties `errors` in between.
    void StartDownload() {
        ResManager::instance().StartVersionResfresh(
            url, [this] { isComplete = true; }, [this](AsynProgressVO& now) { progress.push_back(now); },
            [this](AsynErrorVO& error) { errors.push_back(error.msg); });
    }

    /// Serves a huge file for `record`, downloads the update, and checks that it fails by the file's MD5 within `most`
    /// bytes of growth, leaving the installed file and version as they were.
    void ExpectTurnedDownByItsMd5(const ResVOPtr& record, const Response& response, size_t most) {
        server.http.Serve("/" + record->ServerPath(), response);
        // Empty when the file is not installed, which keeps "absent before and after" apart from
        // "present with no bytes".
        const std::optional<std::string> installed =
            storage.Has(record->LocalPath()) ? std::optional(storage.Read(record->LocalPath())) : std::nullopt;
        // Measured from here, so that the copy of the installed file just read is not counted as
        // growth.
        const testing::PeakGrowth memory;
        StartDownload();
        ASSERT_TRUE(client.RunUntil([&] { return client.alert.has_value(); }));
        if (testing::PeakGrowth::IsPlainHeap) {
            EXPECT_LT(memory.Bytes(), most);
        }
        EXPECT_THAT(errors, ElementsAre("热更新资源下载失败：" + url + record->ServerPath() + ",error:解压出现错误"));
        EXPECT_TRUE(WasLogged("写入文件md5异常:" + record->guidName));
        EXPECT_EQ(storage.Has(record->LocalPath()) ? std::optional(storage.Read(record->LocalPath())) : std::nullopt,
                  installed);
        // The rejected data must not stay behind under the temporary name either.
        EXPECT_FALSE(storage.Has(record->LocalPath() + File::UnfinishedSuffix));
        EXPECT_EQ(InstalledVersion(), "1.0.0");
    }

    testing::ResourceServer server;
    std::string url = server.http.Url();
    bool isComplete = false;
    std::vector<AsynProgressVO> progress;
    std::vector<std::string> errors;
};

TEST_F(UpdateThread, FetchesWhatChangedWithTheManifestLastAndIsInUseAfterARestart) {
    // Both paths are taken now, because the record of Dropped.txt no longer exists when its file
    // is checked at the end.
    const std::string dropped = RecordOf("Dropped.txt")->LocalPath();
    const std::string later = RecordOf("Later.txt")->LocalPath();
    const List answer = Check();
    EXPECT_THAT(server.TakeRequests(), ElementsAre(MatchesRegex(R"(VersionTime\.txt\?version=6[0-9]{17})"),
                                                   MatchesRegex(R"(Version_100000001\.txt\?version=6[0-9]{17})")));
    EXPECT_FALSE(storage.Has(later)) << "a stale on-demand file goes at once";
    EXPECT_TRUE(storage.Has(dropped));

    // The 1 is the single byte of "a b.bnk", which is not a bundle and does not pass through
    // fileOf. The manifest's size is added here for the same reason.
    int size = 1 + GameVersion::instance().GetServerResVO("ABAsset")->size;
    // Adds to `size` as well as giving the name, so the expected list must be built before the
    // answer is compared.
    const auto fileOf = [&](std::string_view path) {
        const ResVOPtr record = ServerRecordOf(path);
        size += record->size;
        return record->GetBundleName() + "_" + ToLower(record->md5);
    };
    // Bundles that travel compressed come from AB/ as .zip, and the loose one comes as it is from
    // ABAsset/. Later.txt is missing because it is fetched on demand. The manifest stands last, so
    // that it is not replaced before the bundles it describes have arrived.
    const std::vector<std::string> expected = {"AB/" + fileOf("Changed.txt") + ".zip",
                                               "ABAsset/" + fileOf("Loose.txt") + ".assetbundles",
                                               "AB/" + fileOf("LuaScript") + ".zip",
                                               "AB/" + fileOf("New.txt") + ".zip",
                                               "AB/" + fileOf("Renamed.txt") + ".zip",
                                               "CustomDatas/a%20b.bnk?version=1.0.1",
                                               "ABAsset/ABAsset_100000001"};
    EXPECT_EQ(answer, (List{true, size}));

    StartDownload();
    ASSERT_TRUE(client.RunUntil([&] { return InstalledVersion() == "1.0.1\n"; }));
    EXPECT_EQ(server.TakeRequests(), expected);
    EXPECT_EQ(progress.back().allAsynNum, 7);
    EXPECT_GE(progress.back().curCompleteAsynNum, 5) << "a transfer starts before the last one is counted";
    // Completion is reported about two seconds after the version has been written: not yet at 1.9,
    // but by 2.1.
    Advance(1.9);
    EXPECT_FALSE(isComplete);
    Advance(0.2);
    EXPECT_TRUE(isComplete);
    EXPECT_FALSE(storage.Has(dropped) || RecordOf("Dropped.txt") || RecordOf("Old.txt"));
    // The running client keeps its old version number; the new files count from the restart on.
    EXPECT_EQ(GameVersion::instance().curVersionTime, "1.0.0");

    RestartResources();
    EXPECT_EQ(*AssetManager::LoadTextFileByteSync("LuaScript/Main.lua"), ToBytes("return 2"));
    // Later.txt was not part of the download. Its stale file is gone, so this load has to fetch
    // the new one.
    for (const char* path : {"Changed.txt", "Loose.txt", "New.txt", "Renamed.txt", "Later.txt"}) {
        EXPECT_EQ(Load(path).ToString(), "2") << path;
    }
    EXPECT_TRUE(AssetManager::HasAssetsInNotAB("CustomDatas/a b.bnk"));
    EXPECT_EQ(GameVersion::instance().oldVersionTime, "1.0.0");
    EXPECT_EQ(Check(), (List{false, 0}));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(UpdateThread, AnEqualListEndsAtOnceButALostFileIsFetchedAgain) {
    // The server now offers a newer version whose list equals the installed one.
    server.folder.Write(ListPath, package.Read("Resources/Version.txt"));
    const std::string later = RecordOf("Later.txt")->LocalPath();
    const std::string same = storage.Path(RecordOf("Same.txt")->LocalPath());
    // With its file out of the way, Same.txt alone is asked for, although its record has not
    // changed.
    File::Move(same, same + ".away");
    EXPECT_EQ(Check(), (List{true, RecordOf("Same.txt")->size}));
    File::Move(same + ".away", same);
    // True with a size of 0: the version is newer, but there is nothing to fetch. The download
    // then completes within the call, without a single step.
    EXPECT_EQ(Check(), (List{true, 0}));
    StartDownload();
    EXPECT_TRUE(isComplete);
    EXPECT_EQ(InstalledVersion(), "1.0.1\n");
    EXPECT_TRUE(storage.Has(later) && RecordOf("Later.txt")) << "an unchanged on-demand bundle stays";
}

TEST_F(UpdateThread, TheQuickCheckChangesNothingAndAnUnreadableVersionIsNoUpdate) {
    List answers;
    const auto check = [&] {
        const size_t count = answers.size();
        const Callback note = [&](const Value& first) { answers.push_back(first); };
        // The same callback serves for the answer and for the error, so both end up in `answers`
        // in the order they came.
        ResManager::instance().CheckServerVersion(url, note, note);
        ASSERT_TRUE(client.RunUntil([&] { return answers.size() > count; }));
    };
    check();
    // The quick check leaves no list to work from: the download ends at once and the version
    // stays.
    StartDownload();
    EXPECT_TRUE(isComplete && InstalledVersion() == "1.0.0");
    for (const Response& response : {Response{.status = 500}, Response{}}) {
        server.http.Serve("/VersionTime.txt", response);
        check();
    }
    EXPECT_EQ(answers, (List{true, "version:HTTP error 500", ""}));

    // Markup, a version behind a byte order mark and the installed version itself all count as no
    // update. The mark is a literal of its own, because a hex escape would otherwise take in the
    // digit that follows it.
    for (const char* text : {"<html>",
                             "\xEF\xBB\xBF"
                             "1.0.1",
                             "1.0.0"}) {
        server.http.Serve("/VersionTime.txt", {.body = text});
        EXPECT_EQ(Check(), (List{false, 0}));
    }
    // The folder does hold a newer version, so an error here shows that the scheme is refused and
    // not that the file is missing.
    url = "file://" + server.folder.Path() + "/";
    EXPECT_THAT(Check().at(0).AsText(), StartsWith("version:"));
}

TEST_F(UpdateThread, AHostileListIsAnErrorThatChangesNothing) {
    const testing::FileTree before = testing::ReadTree(storage.Path());
    const std::string good = server.folder.Read(ListPath);
    // The answers fail at different depths: the status, the JSON syntax, a body shorter than
    // announced, the shape of the list, and names. The names lead out of the storage, or onto
    // files that the client keeps for itself, such as VersionTime.txt. The redirect points to a
    // list that would be accepted, so it fails only if it is not followed.
    const Response lists[] = {
        {.status = 404},
        {.body = "<html>Sign in</html>"},
        {.body = good.substr(0, good.find('}') + 1)},
        {.body = good, .bytesSent = 50},
        {.body = "{}"},
        {.body = R"({"abList": [null]})"},
        {.body = R"({"abList": [{"pathName": "a", "guidName": "../../a"}]})"},
        {.body = R"({"abList": [{"pathName": "a", "guidName": "VersionTime.txt"}]})"},
        {.body = R"({"abList": [{"pathName": "a", "guidName": "a", "abHash": "/../../a", "dynamic": true}]})"},
        {.body = R"({"abList": [], "notABList": [{"pathName": "/tmp/a"}]})"},
        {.body = R"({"abList": [], "notABList": [{"pathName": "local/key"}]})"},
        {.status = 302, .headers = {{"Location", "file://" + server.folder.Path(ListPath)}}},
    };
    for (const Response& list : lists) {
        SCOPED_TRACE(list.body);
        server.http.Serve(std::string("/") + ListPath, list);
        EXPECT_THAT(Check().at(0).ToString(), StartsWith("versionTime:"));
        // A failed check must leave nothing to download from: the attempt gives one error and the
        // storage stays the same, byte for byte.
        StartDownload();
        EXPECT_EQ(std::exchange(errors, {}).size(), 1);
        EXPECT_FALSE(isComplete);
        EXPECT_EQ(testing::ReadTree(storage.Path()), before);
    }
}

TEST_F(UpdateThread, ACheckFromBeforeARestartIsNotEnough) {
    // The list from this check is lost in the restart, so the download that follows ends with an
    // error.
    Check();
    RestartResources();
    StartDownload();
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(InstalledVersion(), "1.0.0");
}

TEST_F(UpdateThread, ABadFileEndsTheRunWithAnAlertAndTheNextRunSucceeds) {
    Check();
    const std::string path = ServerRecordOf("Changed.txt")->ServerPath();
    const std::string good = server.folder.Read(path);
    const testing::FileTree before = testing::ReadTree(storage.Path());
    // In order: a valid block with other content, bytes that cannot be decoded, a transfer cut off
    // after 10 bytes, a plain 404, a 404 whose page is longer than the compressed file could be,
    // and an empty body. The long page must still be reported by its status and not by its size.
    const std::pair<Response, std::string> cases[] = {
        {{.body = std::string(AsText(LZCompresser::Compress(AsBytes("other"))))}, "解压出现错误"},
        {{.body = "\xFF\xFF\xFF"}, "解压出现错误"},
        {{.body = good, .bytesSent = 10}, ""},
        {{.status = 404}, "HTTP error 404"},
        {{.status = 404,
          .body = std::string(LZCompresser::CompressBound(ServerRecordOf("Changed.txt")->size) + 1, '<')},
         "HTTP error 404"},
        {{}, "ErrorNull"},
    };
    for (const auto& [response, reason] : cases) {
        server.http.Serve("/" + path, response);
        server.TakeRequests();
        client.alert.reset();
        StartDownload();
        ASSERT_TRUE(client.RunUntil([&] { return client.alert.has_value(); }));
        // Three seconds are more than the delay before completion is reported, so a false success
        // would show. The single request afterwards proves that the run stopped at the first bad
        // file and did not repeat it.
        Advance(3);
        EXPECT_THAT(std::exchange(errors, {}),
                    ElementsAre(StartsWith("热更新资源下载失败：" + url + path + ",error:" + reason)));
        EXPECT_THAT(server.TakeRequests(), ElementsAre(path));
        EXPECT_EQ(testing::ReadTree(storage.Path()), before);
    }
    EXPECT_FALSE(isComplete);
    EXPECT_EQ(client.alert->content, "<hotUpdateError>");
    client.alert->click();
    EXPECT_THAT(client.calls, ElementsAre("RestartGame"));

    server.http.Serve("/" + path, {.body = good});
    // The bundle is right again, but the unbundled file has the right length and the wrong
    // content, so its MD5 has to catch it. Neither run needs another check, because the server's
    // list is still held.
    server.http.Serve("/CustomDatas/a%20b.bnk", {.body = "3"});
    StartDownload();
    ASSERT_TRUE(client.RunUntil([&] { return !errors.empty(); }));
    EXPECT_THAT(errors[0], HasSubstr("MD5校验不一致"));
    server.http.Serve("/CustomDatas/a%20b.bnk", {.body = "2"});
    StartDownload();
    EXPECT_TRUE(client.RunUntil([&] { return InstalledVersion() != "1.0.0"; }));
}

TEST_F(UpdateThread, AStalledTransferFailsAfterTenSeconds) {
    Check();
    server.http.Serve("/" + ServerRecordOf("Changed.txt")->ServerPath(), {.isSilent = true});
    StartDownload();
    // The two advances close in on the limit of ten seconds from both sides, 9.9 and 10.1.
    Advance(9.9);
    EXPECT_THAT(errors, IsEmpty());
    Advance(0.2);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("error:下载超时")));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("A download from " + server.http.Url("") + " was given up")));
    EXPECT_EQ(InstalledVersion(), "1.0.0");
}

// A free function, so that it can be passed to std::ranges::count as the projection from a request
// to its path.
std::string Path(const testing::HttpServer::Request& request) {
    return request.Path();
}

TEST_F(UpdateThread, AVersionServerThatStallsDripsOrRunsOnIsAnUpdateError) {
    // Lowered to 16 MiB so that the endless answer ends soon, and put back after the loop because
    // the setting is shared by all tests.
    const int64_t limit = std::exchange(ResourceSettings::maxUndeclaredDownloadBytes, 16 << 20);
    const std::string endless(1 << 16, 'x');
    const struct {
        std::string path;
        Response response;
        std::string failure;
    } cases[] = {
        {"/VersionTime.txt", {.isSilent = true}, "version:下载超时"},
        {"/VersionTime.txt", {.body = "1.0.1", .dripMilliseconds = 200}, "version:下载超时"},
        {std::string("/") + ListPath, {.isSilent = true}, "versionTime:下载超时"},
        {std::string("/") + ListPath,
         {.body = endless, .hasContentLength = false, .isEndless = true},
         "versionTime:The body is larger than"},
    };
    for (const auto& [path, response, failure] : cases) {
        SCOPED_TRACE(failure);
        const testing::EventLog failures("GAME_UPDATE_ERROR");
        server.http.Serve(path, response);
        const float start = engine::Time::GetUnscaledTime();
        const testing::PeakGrowth memory;
        bool isAnswered = false;
        ResManager::instance().HasServerResfresh(url, [&](bool, int) { isAnswered = true; });
        if (response.isSilent) {  // Nothing comes, so the clock may run ahead of the machine's.
            // The clock may jump only when the request has reached the server; before that, there
            // might be no transfer whose time could run out.
            ASSERT_TRUE(client.RunUntil([&] { return std::ranges::count(server.http.Requests(), path, &Path) > 0; }));
            Advance(10.1);
        }
        ASSERT_TRUE(client.RunUntil([&] { return !failures.empty(); }));
        if (testing::PeakGrowth::IsTheProgramsOwn) {
            // The limit of 16 MiB for the body, with 50 MiB of room for everything else.
            EXPECT_LT(memory.Bytes(), (16 << 20) + (50 << 20));
        }
        EXPECT_THAT(failures.at(0).at(0).AsText(), StartsWith(failure));
        // The endless answer is left out, because it ends by its size and may do so well before
        // ten seconds.
        if (response.isSilent || response.dripMilliseconds > 0) {
            EXPECT_GT(engine::Time::GetUnscaledTime() - start, 10);
        }
        EXPECT_FALSE(isAnswered);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("A download from " + server.http.Url("") + " was given up")));
        // Puts the good answer back. The cases for the list depend on it, since they are reached
        // only through a readable VersionTime.txt.
        server.http.Serve(path, server.Answer(path.substr(1)));
    }
    ResourceSettings::maxUndeclaredDownloadBytes = limit;
    EXPECT_EQ(Check().at(0), Value(true));
}

TEST_F(UpdateThread, AnEndlessListIsHeldOnlyUpToItsLimit) {
    // 256 MiB are the 268435456 bytes named in the error. The bound of 320 MiB below leaves 64 MiB
    // of room, too little for a second copy of the body.
    const int64_t limit = std::exchange(ResourceSettings::maxUndeclaredDownloadBytes, 256 * MiB);
    server.http.Serve(std::string("/") + ListPath,
                      {.body = std::string(MiB, 'x'), .hasContentLength = false, .isEndless = true});
    const testing::PeakGrowth memory;
    EXPECT_THAT(Check().at(0).AsText(), StartsWith("versionTime:The body is larger than 268435456 bytes"));
    if (testing::PeakGrowth::IsPlainHeap) {
        EXPECT_LT(memory.Bytes(), 320 * MiB);
    }
    ResourceSettings::maxUndeclaredDownloadBytes = limit;
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("A download from " + server.http.Url("") + " was given up")));
}

// The largest size that a record can declare, sent in full: the body is held once on its way to the write worker,
// whose MD5 check then turns it down.
TEST_F(UpdateThread, AFileOfTheLargestDeclaredSizeIsHeldOnce) {
    // The record exists only after the check. It is shared with the list, so the size set on it
    // below is the one that the download goes by.
    Check();
    const ResVOPtr huge = ServerRecordOf("Loose.txt");
    ASSERT_FALSE(huge->TravelsCompressed());
    // As a server list that declares it would make the record. The race checker shadows every byte, which here would
    // take some 10 GB and minutes: there the same flow runs with a smaller file.
    huge->size = testing::PeakGrowth::IsTheProgramsOwn ? std::numeric_limits<int32_t>::max() : 64 * MiB;
    // The 1 MiB block is repeated without end, and the Content-Length written by hand tells the
    // client where the body stops. The bound is the 2048 MiB of the file plus 256, so a second
    // copy would break it.
    ExpectTurnedDownByItsMd5(huge,
                             {.body = std::string(MiB, 'x'),
                              .headers = {{"Content-Length", std::to_string(huge->size)}},
                              .hasContentLength = false,
                              .isEndless = true},
                             2304 * MiB);
}

// A list is read where its bytes lie when it is UTF-8, and otherwise repaired into a text of its exact size, which may
// pass the limit no more than the body may.
TEST_F(UpdateThread, AVersionListIsHeldOnceAndItsRepairKeepsToTheLimit) {
    // Under either checker, where the figure says nothing, the same flow runs at a smaller limit.
    const int64_t limit = testing::PeakGrowth::IsPlainHeap ? 256 * MiB : 32 * MiB;
    const int64_t before = std::exchange(ResourceSettings::maxUndeclaredDownloadBytes, limit);
    // A body of one repeated byte that stays 1 MiB below the limit, so that its own length is
    // never the reason for a failure.
    const auto sized = [&](char byte) {
        return Response{.body = std::string(MiB, byte),
                        .headers = {{"Content-Length", std::to_string(limit - MiB)}},
                        .hasContentLength = false,
                        .isEndless = true};
    };
    const std::string list = server.Answer(ListPath).body;
    const struct {
        Response response;
        std::string failure;  ///< None for a list that is read.
    } cases[] = {
        {sized('\xFF'), fmt::format("versionTime:The body is larger than {} bytes", limit)},
        {sized(' '), "versionTime:"},
        {{.body = "{\"note\":\"\xFF\xC0\",\n" + list.substr(1)}, ""},
    };
    for (const auto& [response, failure] : cases) {
        SCOPED_TRACE(failure);
        server.http.Serve(std::string("/") + ListPath, response);
        const testing::PeakGrowth memory;
        const List answer = Check();
        if (testing::PeakGrowth::IsPlainHeap) {
            EXPECT_LT(memory.Bytes(), limit + 64 * MiB);
        }
        if (failure.empty()) {
            EXPECT_EQ(answer.at(0), Value(true));
        } else {
            EXPECT_THAT(answer.at(0).AsText(), StartsWith(failure));
        }
        // The wording doubles as the mark of a failure by size, which is also logged as given up.
        // The body of spaces arrives in full and fails when it is read, so no such entry is
        // expected for it.
        if (failure.ends_with("bytes")) {
            EXPECT_THAT(TakeErrors(),
                        ElementsAre(HasSubstr("A download from " + server.http.Url("") + " was given up")));
        }
    }
    ResourceSettings::maxUndeclaredDownloadBytes = before;
}

// A list of 250 MiB of empty arrays would once build a tree of 7 GB before it was found to be no list. It fails as a
// longer body does, and the update goes on when the list is right again.
TEST_F(UpdateThread, AListThatWouldBuildFarMoreThanItsBytesIsGivenUpAndTheNextCheckWorks) {
    // Under either checker, where the figure says nothing, the same flow runs with a smaller list.
    const size_t size = testing::PeakGrowth::IsPlainHeap ? 250 * MiB : 16 * MiB;
    const std::string start = R"({"abList":[)";
    // Filled with whole elements of three bytes up to 1048578 bytes, so that repeating the block
    // never cuts an element in two.
    std::string arrays;
    while (arrays.size() < MiB) arrays += "[],";
    // The announced length covers the opening text too, while bytesSent counts the repeated part
    // alone; hence the subtraction.
    server.http.Serve(std::string("/") + ListPath, {.body = arrays,
                                                    .start = start,
                                                    .headers = {{"Content-Length", std::to_string(size)}},
                                                    .hasContentLength = false,
                                                    .bytesSent = size - start.size(),
                                                    .isEndless = true});
    const testing::PeakGrowth memory;
    const List answer = Check();
    if (testing::PeakGrowth::IsPlainHeap) {
        EXPECT_LT(memory.Bytes(), 700 * MiB);
    }
    EXPECT_THAT(answer.at(0).AsText(), MatchesRegex("versionTime:The list would take [0-9]+ bytes to read, above the "
                                                    "limit of [0-9]+ bytes"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("A download from " + server.http.Url("") + " was given up")));

    // The refusal must leave nothing behind that blocks the next check, so a complete update is
    // run to its end.
    server.http.Serve(std::string("/") + ListPath, server.Answer(ListPath));
    EXPECT_EQ(Check().at(0), Value(true));
    StartDownload();
    ASSERT_TRUE(client.RunUntil([&] { return InstalledVersion() == "1.0.1\n"; }));
    Advance(2.1);
    EXPECT_TRUE(isComplete);
    EXPECT_THAT(errors, IsEmpty());
}

// A compressed file of the largest size that a record can declare, whose block is all literals: it is decoded into its
// file as it arrives, so that only the block is held, and its MD5 then turns it down.
TEST_F(UpdateThread, ACompressedFileOfTheLargestDeclaredSizeIsDecodedAsItGoes) {
    Check();
    const ResVOPtr huge = ServerRecordOf("Changed.txt");
    ASSERT_TRUE(huge->TravelsCompressed());
    // Under either checker, where the figure says nothing, the same flow runs with a smaller file.
    huge->size = testing::PeakGrowth::IsPlainHeap ? std::numeric_limits<int32_t>::max() : 64 * MiB;
    const int64_t literals = testing::PeakGrowth::IsPlainHeap ? 2'000'000'000 : 60'000'000;
    // The number of literals is spread over the start of the block: 15 in the high half of the
    // first byte, then bytes that are added up until one is below 255. For 2,000,000,000 literals,
    // 1,999,999,985 remain after the 15, which makes 7,843,137 bytes of 255 and a last byte of 50.
    std::string start(1, '\xF0');
    start.append((literals - 15) / 255, '\xFF').push_back(static_cast<char>((literals - 15) % 255));
    ASSERT_TRUE(storage.Has(huge->LocalPath()));  // So that the test sees it kept.
    // The block takes about 1915 MiB, so 2200 leaves no room for the decoded file beside it.
    ExpectTurnedDownByItsMd5(huge,
                             {.body = std::string(MiB, 'x'),
                              .start = start,
                              .headers = {{"Content-Length", std::to_string(std::ssize(start) + literals)}},
                              .hasContentLength = false,
                              .isEndless = true},
                             2200 * MiB);
}

TEST_F(UpdateThread, ATransferOfUnknownLengthThatHasMovedGetsAFreshWindow) {
    Check();
    const std::string path = ServerRecordOf("Changed.txt")->ServerPath();
    // Half of the ten bytes arrive and then nothing more, with no length announced that would show
    // how much is missing.
    server.http.Serve("/" + path, {.body = "0123456789", .hasContentLength = false, .bytesSent = 5, .hangs = true});
    server.TakeRequests();
    StartDownload();
    // Waiting for many progress reports gives the five bytes time to arrive, so that the transfer
    // counts as one that has moved.
    ASSERT_TRUE(client.RunUntil([&] { return progress.size() > 500; }));
    // The good answer is in place before the clock jumps 11 seconds in one step, past the limit of
    // ten, so the update can still finish after it.
    server.http.Serve("/" + path, server.Answer(path));
    engine::Engine::Current().Step(11);
    EXPECT_TRUE(client.RunUntil([&] { return InstalledVersion() != "1.0.0" || !errors.empty(); }));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(UpdateThread, ABadScriptBundleRepairsAndRestarts) {
    Check();
    // Damage to the scripts is handled apart from other bundles: the client repairs and restarts
    // on its own, without a click and without the error callback.
    server.http.Serve("/" + ServerRecordOf("LuaScript")->ServerPath(), {.body = "garbage"});
    StartDownload();
    ASSERT_TRUE(client.RunUntil([&] { return !client.calls.empty(); }));
    EXPECT_THAT(client.calls, ElementsAre("BtnFixGame", "RestartGame"));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(UpdateThread, AVersionFileThatCannotBeWrittenIsAnError) {
    for (const char* name : {"ABAsset/Version.txt", "ABAsset/VersionTime.txt"}) {
        // Files are first written under this temporary name, so a directory there makes the write
        // fail while the installed file stays readable.
        const std::string obstacle = storage.Path(name) + File::UnfinishedSuffix;
        Directory::Create(obstacle);
        // Needed in each round, because the restart at the end of the loop discards the server's
        // list.
        Check();
        StartDownload();
        ASSERT_TRUE(client.RunUntil([&] { return client.alert.has_value(); }));
        Advance(3);
        EXPECT_EQ(std::exchange(errors, {}).size(), 1);
        EXPECT_FALSE(isComplete);
        // Holds for both files. When the list cannot be written, the version must not have been
        // written before it, or the old list would pass for the new version.
        EXPECT_EQ(InstalledVersion(), "1.0.0");
        Directory::Delete(obstacle);
        RestartResources();
    }
}

}  // namespace
}  // namespace zorva
