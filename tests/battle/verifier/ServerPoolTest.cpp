/*
 * Runs verifications that throw on a scene borrowed from the host's pool, then borrows again and
 * expects the same scene, cleared and able to verify a good report. The host is given a temporary
 * folder, which has to be laid out before the host is built.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "base/Errors.h"
#include "battle/verifier/ServerHost.h"
#include "battle/verifier/TDServerBattleScene.h"
#include "core/files/File.h"
#include "core/log/ConsoleLog.h"
#include "tests/support/Folders.h"

namespace zorva::battle {
namespace {

/// A server's folder with the sample's tables.
std::string LayOut(const zorva::testing::TempFolder& folder) {
    ConsoleLog::SetSink([](ConsoleLog::Level, std::string_view) {});
    // A link, not a copy: whatever is written below GameData would land in the sample's own
    // tables.
    std::filesystem::create_directory_symlink(
        zorva::testing::SourcePath("sample/content/Assets/ResourcesData/GameData"), folder.Path("GameData"));
    folder.Write("Config.txt", R"({"ip": "127.0.0.1", "port": "0"})");
    folder.Write("ServerConfig.txt", R"({"statistictimer": 1, "reportcosttime": 5000, "writelogcount": 20})");
    return folder.Path();
}

TEST(ServerPoolTest, AVerificationThatThrowsGivesItsSceneBackCleared) {
    const zorva::testing::TempFolder folder;
    ServerHost host(LayOut(folder));
    const ByteArray report =
        File::ReadAllBytes(zorva::testing::SourcePath("tests/battle/recorded/reports/level-1.report"));
    const struct {
        const char* what;
        VerifyRequest request;
    } throwing[] = {
        {"a level without a row", {.report = report, .levelId = 999, .playerId = 7}},
        {"a report cut short", {.report = ByteSpan(report).first(60), .levelId = 1, .playerId = 7}},
    };
    for (const auto& [what, request] : throwing) {
        // Outlives the loan, which ends with the inner block and so frees the scene to be lent
        // again; the address is compared, not dereferenced.
        TDServerBattleScene* lent = nullptr;
        {
            const ServerPool::Loan scene = host.scenes.GetBattleScene();
            lent = scene.get();
            EXPECT_THROW(scene->Init(request, host.settings), Error) << what;
        }
        const ServerPool::Loan again = host.scenes.GetBattleScene();
        EXPECT_EQ(again.get(), lent) << what;
        // The failed requests carried player 7, so 0 shows that their player did not stay behind.
        EXPECT_EQ(again->found.playerId, 0) << what;
        EXPECT_EQ(again->Init({.report = report, .levelId = 1}, host.settings).ToString(), "1_1_1_0") << what;
    }
}

}  // namespace
}  // namespace zorva::battle
