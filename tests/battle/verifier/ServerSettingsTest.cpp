/*
 * Writes three settings files into a temporary folder, loads them and checks which values are
 * converted, which fall back to a default and which make the load throw.
 */
#include <gtest/gtest.h>

#include "base/Errors.h"
#include "battle/verifier/ServerSettings.h"
#include "core/log/ConsoleLog.h"
#include "tests/support/Folders.h"

namespace zorva::battle {
namespace {

class ServerSettingsTest : public ::testing::Test {
protected:
    // Rewrites all three files on each call, so a test can load several variants in turn.
    ServerSettings Load(std::string_view address, std::string_view server, std::string_view versions) const {
        ConsoleLog::SetSink([](ConsoleLog::Level, std::string_view) {});
        folder.Write("Config.txt", address);
        folder.Write("ServerConfig.txt", server);
        folder.Write("GameData/TDBattleData/BattleVersion.txt", versions);
        return ServerSettings::Load(folder.Path());
    }

    // Holds one number as text and two as plain numbers; the versions below mix both forms too.
    static constexpr std::string_view Server =
        R"({"statistictimer": "0.5", "reportcosttime": 5000, "writelogcount": 20})";
    static constexpr std::string_view Versions = R"({"dll_version_id": "3", "basedata_id": 4})";
    zorva::testing::TempFolder folder;
};

TEST_F(ServerSettingsTest, NumbersMayBeTextAndAMissingAddressStaysEmpty) {
    const ServerSettings settings = Load(R"({"port": 8080})", Server, Versions);
    EXPECT_EQ(settings.port, "8080");
    EXPECT_EQ(settings.ip, "");
    EXPECT_EQ(settings.model, "");
    EXPECT_EQ(settings.statistictimer, 0.5f);
    EXPECT_EQ(settings.dllVersion, 3);
    EXPECT_EQ(settings.baseDataVersion, 4);
    EXPECT_EQ(settings.gameVersion, "0.0.1");
    // A missing game_version became 0.0.1 above, but one that is present and empty stays empty.
    EXPECT_EQ(Load("{}", Server, R"({"game_version": "", "dll_version_id": 3, "basedata_id": 4})").gameVersion, "");
}

TEST_F(ServerSettingsTest, AMissingOrMalformedNumberEndsTheStart) {
    // Each row spoils one thing: a timer of 0, no reportcosttime, a fraction there although the
    // timer may be 0.5, no basedata_id, or text that is not JSON. The address {} loads in the test
    // above, so it is not what throws.
    for (const auto& [server, versions] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
             {R"({"statistictimer": 0, "reportcosttime": 1, "writelogcount": 1})", Versions},
             {R"({"statistictimer": 1, "writelogcount": 1})", Versions},
             {R"({"statistictimer": 1, "reportcosttime": "1.5", "writelogcount": 1})", Versions},
             {Server, R"({"dll_version_id": 3})"},
             {Server, "not json"},
         }) {
        EXPECT_THROW(Load("{}", server, versions), Error) << server << versions;
    }
}

}  // namespace
}  // namespace zorva::battle
