#include <gmock/gmock.h>

#include "core/events/EventManager.h"
#include "net/ping/PingManager.h"
#include "tests/engine/support/EngineTest.h"

namespace zorva::net {
namespace {

struct FakeEcho : Echo {
    explicit FakeEcho(std::optional<int> time) : time(time) {}
    std::optional<int> RoundTrip() override { return time; }

    std::optional<int> time;
};

class PingTest : public testing::EngineTest {
protected:
    ~PingTest() override { EventManager::instance().Init(); }

    /// Runs one series, in which only the first `answered` requests are answered.
    void RunSeries(int answered) {
        EventManager::instance().AddHandler(
            "PING_UPDATE_EVENT", [this](Value, Value, const List& args) { times.push_back(args[0].AsInt32()); });
        EventManager::instance().AddHandler("UPLOAD_INFO",
                                            [this](Value, Value, const List& args) { reports.push_back(args); });
        auto* manager = Spawn<PingManager>();
        manager->sendEcho = [&](const std::string&) {
            return std::make_unique<FakeEcho>(answered-- > 0 ? std::optional(35) : std::nullopt);
        };
        manager->StartGetIp("127.0.0.1");
        manager->StartGetIp("127.0.0.2");
        for (int step = 0; step < 200 && manager->cacheList.empty(); ++step) engine::Engine::Current().Step(3.01);
        EXPECT_EQ(manager->cacheList.size(), 91u);
    }

    std::vector<int> times;
    std::vector<List> reports;
};

TEST_F(PingTest, ASeriesIsNinetyOneResultsAndOneReport) {
    RunSeries(90);
    EXPECT_EQ(times.size(), 91u);
    std::string expected;
    for (int count = 0; count < 90; ++count) expected += "35|";
    EXPECT_THAT(reports, ::testing::ElementsAre(List{"81", expected + "-1", "127.0.0.1", "127.0.0.1"}));
}

TEST_F(PingTest, ASeriesOfTimeOutsIsNotReported) {
    RunSeries(0);
    EXPECT_EQ(times, std::vector<int>(91, -1));
    EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace zorva::net
