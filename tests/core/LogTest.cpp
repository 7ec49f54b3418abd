#include <thread>

#include "base/Type.h"
#include "core/log/LogHost.h"
#include "core/log/LogManager.h"
#include "core/log/TestLogManager.h"
#include "tests/core/support/CoreTest.h"

namespace zorva {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

struct Log : testing::CoreTest, LogHost {
    Log() {
        LogHost::Set(this);
        EventManager::instance().AddHandler("LOG_WRITE", [this](const Value&, std::string_view, ListPtr args) {
            uploads.push_back(args->at(0).AsText());
        });
    }
    ~Log() override { LogHost::Set(nullptr); }

    std::string CurrentVersion() const override { return version; }
    DateTime Now() const override { return DateTime(2024, 3, 9, 23, 0, 0).AddSeconds(secondsPassed); }
    void SendAnalyticsEvent(std::string_view name, const Table&) override { throw IoError(std::string(name)); }

    static std::string StoredText() {
        const LogManager relaunched;
        std::string text;
        for (const std::string& name : relaunched.logDataList()) text += *relaunched.GetLogByDataKey(name);
        return text;
    }

    static void Write(Logger& log, const std::string& message, bool rightWrite = false) {
        log.LogWarning(message);
        log.WriteLog(rightWrite);
    }

    std::string version = "1.2.3";
    std::atomic<int> secondsPassed = 0;
    std::vector<std::string> uploads;
};

TEST_F(Log, StoresThreeLevelsAndUploadsTwo) {
    LogManager log;
    log.LogNormal("n");
    log.LogWarning("w");
    log.LuaLog(7, "INFO", false);
    log.LogError(nullptr);
    log.WriteLog(false);
    log.WriteLog(true);
    EXPECT_THAT(uploads, IsEmpty());
    EXPECT_THAT(console, ElementsAre("n", "w"));

    log.LogError("e");
    log.WriteLog(true);
    EXPECT_THAT(uploads, ElementsAre("version:1.2.3,ERROR:e [END]\nversion:1.2.3,WARNING:w [END]\n"));
    EXPECT_EQ(log.GetLogByDataKey("03/09/2024 23:00:00"),
              "version:1.2.3   time:03/09/2024 23:00:00,ERROR：e [END]\n"
              "version:1.2.3   time:03/09/2024 23:00:00,INFO：7 [END]\n"
              "version:1.2.3   time:03/09/2024 23:00:00,WARNING：w [END]\n");
}

TEST_F(Log, ABatchEndsBeyond2000UnitsOrWithANewFile) {
    constexpr int recordFrame = 56;
    LogManager log;
    std::string message;
    while (Utf16Length(message) < 2000 - recordFrame) message += "长";
    Write(log, message);
    EXPECT_THAT(uploads, IsEmpty());
    Write(log, "over");
    EXPECT_THAT(uploads, SizeIs(1));

    secondsPassed = 1;
    Write(log, "starts a file");
    EXPECT_THAT(uploads, SizeIs(2));
    secondsPassed += 7200;
    Write(log, "stays in it");
    EXPECT_THAT(uploads, SizeIs(2));
    EXPECT_THAT(*log.GetLogByDataKey("03/09/2024 23:00:01"), ::testing::ContainsRegex("stays in it.*starts a file"));
    ++secondsPassed;
    Write(log, "starts another");
    EXPECT_THAT(uploads, SizeIs(3));
    EXPECT_THAT(log.logDataList(), SizeIs(3));
}

TEST_F(Log, KeepsTheLast20Files) {
    LogManager log;
    for (; secondsPassed < 22; ++secondsPassed) Write(log, "w", true);
    const LogManager relaunched;
    ASSERT_THAT(relaunched.logDataList(), SizeIs(20));
    EXPECT_EQ(relaunched.logDataList().front(), "03/09/2024 23:00:02");
    EXPECT_FALSE(relaunched.GetLogByDataKey("03/09/2024 23:00:01"));
}

TEST_F(Log, ThreadsFlushesAndRelaunchesStoreEachRecordOnceAndIntact) {
    std::vector<std::string> messages;
    for (const char* launchVersion : {"1.2.3", "1.2.34", "1.2.3"}) {
        version = launchVersion;  // The second can't be read back.
        LogManager log;
        {
            std::vector<std::jthread> threads;
            for (int thread = 0; thread < 3; ++thread) {
                std::vector<std::string> own;
                for (int i = 0; i < 40; ++i) {
                    own.push_back(messages.emplace_back(fmt::format("警告 {}\nsecond line", messages.size())));
                }
                threads.emplace_back([&log, own] {
                    for (const std::string& message : own) log.LogWarning(message);
                });
            }
            for (int write = 0; write < 8; ++write) {
                log.WriteLog(write % 2 == 0);
                secondsPassed += write % 3 == 0;
            }
        }
        log.WriteLog(false);
    }
    const std::string stored = StoredText();
    EXPECT_EQ(SplitViews(stored, " [END]\n").size(), messages.size() + 1);
    for (const std::string& message : messages)
        EXPECT_TRUE(Contains(stored, "WARNING：" + message + " [END]\n")) << message;
}

TEST_F(Log, AContinuedFileIsUploadedButNotRewritten) {
    {
        LogManager first;
        Write(first, "old\nline");
    }
    secondsPassed = 60;
    LogManager second;
    Write(second, "new", true);
    EXPECT_THAT(uploads, ElementsAre("version:1.2.3,WARNING:new [END]\nversion:1.2.3,WARNING:：old [END]\n"));
    EXPECT_EQ(StoredText(),
              "version:1.2.3   time:03/09/2024 23:01:00,WARNING：new [END]\n"
              "version:1.2.3   time:03/09/2024 23:00:00,WARNING：old\nline [END]\n");

    secondsPassed = 7201;
    LogManager third;
    Write(third, "late");
    EXPECT_THAT(third.logDataList(), SizeIs(2));
}

TEST_F(Log, WhatAHandlerLogsIsKeptForTheNextWrite) {
    LogManager log;
    EventManager::instance().AddHandler("LOG_WRITE", [&] { Write(log, "from the handler", true); });
    Write(log, "first", true);
    EXPECT_THAT(uploads, SizeIs(1));
    log.WriteLog(false);
    EXPECT_EQ(uploads.back(), "version:1.2.3,WARNING:from the handler [END]\n");
}

TEST_F(Log, ADamagedStoredLogBecomesTheFirstWarning) {
    Storage().Write("local/ERROR_LOG_FILE_KEY.bin", "garbage");
    LogManager().WriteLog(false);
    EXPECT_THAT(console, ElementsAre(HasSubstr("key=ERROR_LOG_FILE_KEY 本地持久化数据写入异常：")));
    EXPECT_THAT(StoredText(), HasSubstr("本地持久化数据写入异常"));
}

TEST_F(Log, AnalyticsFailuresAreLoggedAndColoursFormatted) {
    const Type& type = *Type::Find("GameFrameWork.TestLogManager");
    const Value log = type.Invoke({}, Type::constructorName);
    type.Invoke(log, "AnalyticsData", {"offline", MakeTable({{"level", 3}})});
    EXPECT_THAT(console, ElementsAre("TestLogManager.AnalyticsData,error:offline"));
    EXPECT_THROW(type.Invoke(log, "AnalyticsData", {"bad key", MakeTable({{1, 3}})}), CastError);
    EXPECT_EQ(LogManager::GetLog({1, 0.2f, 0, 1}, {"a", 2}), "<color=#FF3300FF>a, 2, </color>");
}

using DayFiles = Log;
const std::string FirstDay = "local/ERROR_LOG_FILE_KEY/03_09_2024/";

TEST_F(DayFiles, EachRecordIsAppendedOnceToTheFolderOfItsDay) {
    TestLogManager log;
    Write(log, "a");
    Write(log, "b");
    secondsPassed = 3600;
    Write(log, "c", true);
    EXPECT_EQ(Storage().Read(FirstDay + "1.txt"),
              "version:1.2.3   time:03/09/2024 23:00:00,WARNING：a [END]\n"
              "version:1.2.3   time:03/09/2024 23:00:00,WARNING：b [END]\n");
    EXPECT_THAT(uploads, ElementsAre(::testing::ContainsRegex(":c .*:b .*:a ")));

    EXPECT_THAT(log.GetAllDateList(), ElementsAre("03_09_2024", "03_10_2024"));
    EXPECT_THAT(*log.GetTimeLogByDateKey("03_10_2024"), SizeIs(1));
    EXPECT_THAT(*log.GetTimeLogByDateKey("03_09_2024"), SizeIs(2));
    EXPECT_EQ(log.GetLogByDataKey("03/09/2024 23:00:00"), "version:1.2.3   time:03/09/2024 23:00:00,WARNING：b");
}

TEST_F(DayFiles, AFullFileIsFollowedByTheNextUnusedNumber) {
    Storage().Write(FirstDay + "2.txt", std::string(10485760, 'x'));
    Storage().Write(FirstDay + "3.txt", "kept");
    TestLogManager log;
    Write(log, "fills it");
    Write(log, "next");
    EXPECT_TRUE(Contains(Storage().Read(FirstDay + "2.txt"), "fills it"));
    EXPECT_EQ(Storage().Read(FirstDay + "3.txt"), "kept");
    EXPECT_THAT(Storage().Read(FirstDay + "4.txt"), HasSubstr("next"));
}

TEST_F(DayFiles, RecordsOutlastAFailedWrite) {
    const std::string obstacle = Storage().Write("local/ERROR_LOG_FILE_KEY", "a file in the folder's place");
    TestLogManager log;
    Write(log, "a", true);
    EXPECT_THAT(uploads, IsEmpty());
    File::Delete(obstacle);
    Write(log, "b");
    EXPECT_THAT(*log.GetTimeLogByDateKey("03_09_2024"), SizeIs(2));
}

}  // namespace
}  // namespace zorva
