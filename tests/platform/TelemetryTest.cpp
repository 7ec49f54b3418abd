#include <gmock/gmock.h>

#include "platform/telemetry/BigDataManager.h"
#include "platform/telemetry/LogUpLoadManager.h"
#include "tests/engine/support/HttpServer.h"
#include "tests/platform/PlatformTest.h"

namespace zorva {
namespace {

using ::testing::HasSubstr;
using testing::HttpServer;

class TelemetryThreadTest : public testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Native(NativeClassName::Utility).Define("GetOpenUDID", [this] { return deviceId; });
        Boot();
        PlatformSettings::statisticsUrl = server.Url("/log/");
        // A record's type is the status that it is answered with.
        server.Handle("/log/", [](const HttpServer::Request& request) {
            const int status = std::atoi(&request.body[request.body.find("dataType=") + 9]);
            return HttpServer::Response{.status = status < 200 ? 200 : status, .headers = {{"Location", "/log/"}}};
        });
    }

    /// What follows the header in each post, up to that of a last record which this sends.
    std::vector<std::string> PostedRecords() {
        reporter.SendSetupRegisterData(3, "end");
        const std::string last = R"(dataType=16&info={"progress":"3","name":"end"})";
        EXPECT_TRUE(
            StepUntil([&] { return !server.Requests().empty() && server.Requests().back().body.ends_with(last); }));
        std::vector<std::string> records;
        for (const auto& request : server.Requests())
            records.push_back(request.body.substr(request.body.find("dataType")));
        if (!records.empty()) records.pop_back();
        return records;
    }

    HttpServer server;
    BigDataManager& reporter = BigDataManager::instance();
    std::string deviceId = "a&b=c";
};

TEST_F(TelemetryThreadTest, OnlyAStatusBetween200And400IsSentAgain) {
    for (const char* status : {"200", "204", "302", "500"}) reporter.Send({{"type", status}, {"n", 1}});
    reporter.Send({{"type", "205"}, {"count", 5}});
    reporter.Send({{"type", "201"}, {"count", "lost"}});
    RunLua(R"(BigDataManager.instance:Send({text = "没有"}))");

    std::map<std::string, int> counts;
    for (const std::string& record : PostedRecords()) ++counts[record];
    EXPECT_EQ(counts, (std::map<std::string, int>{{R"(dataType=200&info={"n":1})", 1},
                                                  {R"(dataType=204&info={"n":1})", 4},
                                                  {R"(dataType=302&info={"n":1})", 4},
                                                  {R"(dataType=500&info={"n":1})", 1},
                                                  {R"(dataType=205&info={})", 1},
                                                  {R"(dataType=&info={"text":"没有"})", 1}}));
}

TEST_F(TelemetryThreadTest, WithoutAnEndpointOrADeviceIdNothingIsSentAndTheHeaderKeepsItsFirstVersion) {
    const std::string url = std::exchange(PlatformSettings::statisticsUrl, "");
    reporter.Send({{"type", "1"}});
    PlatformSettings::statisticsUrl = url;
    const std::string id = std::exchange(deviceId, "");
    reporter.Send({{"type", "1"}});
    EXPECT_TRUE(WasLogged("deviceId  get null"));
    deviceId = id;
    resourceVersion = "2.0.0";
    EXPECT_TRUE(PostedRecords().empty());

    const HttpServer::Request request = server.Requests().at(0);
    EXPECT_EQ(request.method + " " + request.version, "POST HTTP/1.0");
    EXPECT_EQ(request.headers.at("content-type"), "application/x-www-form-urlencoded");
    EXPECT_TRUE(request.body.starts_with(
        R"(headInfo={"deviceId":"a&b=c","appVersion":"1.0.0.1","gameVersion":"1.2.3",)"
        R"("packageName":"com.zorvaworks.zorva","adId":"unknow","gameId":"MirelKeep"}&dataType=)"))
        << request.body;
}

TEST_F(TelemetryThreadTest, AnEndpointThatHangsHoldsUpNeitherSendingNorQuitting) {
    server.Serve("/log/", {.isSilent = true});
    reporter.Send({{"type", "1"}});
    ASSERT_TRUE(StepUntil([&] { return !server.Requests().empty(); }));

    const auto start = std::chrono::steady_clock::now();
    reporter.Send({{"type", "2"}});
    reporter.StopThread();
    reporter.Send({{"type", "3"}});
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));  // The request's time-out is 100.
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(TelemetryThreadTest, ScriptsPostFormsAndReportLogs) {
    SetGlobal("url", server.Url("/info"));
    RunLua(R"(
        local form, uploader = Engine.WebForm(), LogUpLoadManager.instance
        form:AddField("uuid", 7)
        uploader:UpLoadInfo("", form)
        uploader:UpLoadInfo(url, form)
        uploader:UpLoadLog("", "id", "today", "", "")
        uploader:UpLoadLog("", "id", "today", "text", "")
    )");
    ASSERT_TRUE(StepUntil([&] { return WasLogged("上报信息接口WWWUpLoadInfo：HTTP error 404"); }));
    EXPECT_EQ(server.Requests().at(0).body, "uuid=7&uuid=a%26b%3Dc");
    EXPECT_TRUE(WasLogged("CrashReporter.ReportException(id, today, text)"));
    EXPECT_FALSE(WasLogged("today, )"));

    LogUpLoadManager::instance().UpLoad(server.Url("/file"), "id", "today", "text");
    ASSERT_TRUE(StepUntil([&] { return WasLogged("上报日志接口UpLoad：HTTP error 404"); }));
    EXPECT_THAT(server.Requests().at(1).body, HasSubstr("name=\"log\"; filename=\"id_20"));
}

TEST_F(TelemetryThreadTest, ScriptsMakeRequestsOfTheirOwn) {
    server.Serve("/notice", {.body = "hello"});
    SetGlobal("url", server.Url("/notice"));
    RunLua("request = Engine.WebRequest.Get(url) request:SetRequestHeader('X-Key', '1') request:SendWebRequest()");
    ASSERT_TRUE(StepUntil([] { return RunLua("return request.isDone").AsBool(); }));
    RunLua("note(request.responseCode, request.error == nil, request.downloadHandler.text)");
    EXPECT_EQ(TakeNotes(), std::vector<std::string>{"200 true hello"});
    EXPECT_EQ(server.Requests().at(0).headers.at("x-key"), "1");
}

TEST(LogUpLoadManager, TimesRoundToEvenAndStreamsComeBackWhole) {
    for (const auto& [ticks, text] : {std::pair<int64_t, const char*>{10'005'000, "1000"},
                                      {10'015'000, "1002"},
                                      {17'000'000'000'005'001, "1700000000001"}}) {
        EXPECT_EQ(LogUpLoadManager::GetNowTime(DateTime::UnixEpoch().AddTicks(ticks)), text);
    }
    MemoryStream plain(ByteArray(4001, 7));
    MemoryStream packed = LogUpLoadManager::compressStream(plain);
    EXPECT_EQ(LogUpLoadManager::deCompressStream(packed).ToArray(), plain.ToArray());
}

}  // namespace
}  // namespace zorva
