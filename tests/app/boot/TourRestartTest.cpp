// Soft restarts at seeded moments of the sample's tour: in a battle, a siege, on the map, during downloads, requests,
// tweens and routines. Each must reach the lobby again, and leave no more roots, threads, open files or memory than
// before; and an update of the scripts published meanwhile must be what the next start runs.

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "app/boot/GameManager.h"
#include "base/Errors.h"
#include "core/files/File.h"
#include "engine/Engine.h"
#include "engine/player/Replay.h"
#include "engine/scene/World.h"
#include "scripting/host/LuaManager.h"
#include "scripting/host/LuaSvr.h"
#include "tests/app/boot/support/SampleTest.h"
#include "tests/support/Folders.h"
#include "tests/support/Memory.h"

namespace zorva::testing {
namespace {

using engine::ReplayStep;

/// The steps of the tour's parts, without their screenshots. Each begins in the lobby.
std::vector<std::vector<ReplayStep>> TourParts() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(SourcePath("sample/tour"))) files.push_back(entry);
    std::sort(files.begin(), files.end());
    std::vector<std::vector<ReplayStep>> parts;
    for (const std::filesystem::path& file : files) {
        std::stringstream text;
        text << "0 wait Layer_MENU/LobbyWindow/Player\n0.3 wait-gone Layer_LOADING/WaitingPanel\n"
             << std::ifstream(file).rdbuf();
        std::vector<ReplayStep> steps = engine::ParseReplayScript(text.str());
        std::erase_if(steps, [](const ReplayStep& step) { return step.action == ReplayStep::Action::Screenshot; });
        parts.push_back(std::move(steps));
    }
    return parts;
}

/// The fewest entries of the folder over half a second: a thread or a connection that is ending leaks nothing, and on
/// a busy machine one may take that long.
/// The resource server of this process, for one, has a thread for each connection until the client closes it.
size_t SettledCount(const char* folder) {
    size_t fewest = CountEntries(folder);
    for (int look = 0; look < 50 && fewest > 0; ++look) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        fewest = std::min(fewest, CountEntries(folder));
    }
    return fewest;
}

/// What the entry script that runs now has set, or 0 for the sample's own.
int ScriptEdition() {
    return FromValue<int>(Require(LuaManager::luaSvr).State().doString("return ScriptEdition or 0", "=test"));
}

class TourRestartThreadTest : public SampleTest {
protected:
    /// Before which restarts an update of the entry script is offered: the edition is the number of the update.
    static constexpr std::array UpdatedBefore{4, 9, 14};

    /// Publishes the updates, each a copy of the sample whose entry script sets its edition.
    void PublishEditions() {
        std::filesystem::copy(SourcePath("sample/content"), content.Path(), std::filesystem::copy_options::recursive);
        const std::string entry = content.Path("Assets/ResourcesData/LuaScript/GameLuaMain.lua");
        const std::string original = File::ReadAllText(entry);
        for (int edition = 1; edition <= int(UpdatedBefore.size()); ++edition) {
            std::ofstream(entry) << original << fmt::format("\nScriptEdition = {}\n", edition);
            Publish(content.Path(), Version(edition));
        }
    }

    static std::string Version(int edition) { return fmt::format("1.0.{}", edition); }

    TempFolder content;
};

TEST_F(TourRestartThreadTest, TwentyRestartsAtSeededMomentsLeaveNoMoreRootsThreadsFilesOrMemoryBehind) {
    const std::vector<std::vector<ReplayStep>> parts = TourParts();
    PublishEditions();
    std::mt19937 dice(20);
    std::vector<size_t> roots, threads, files, resident;
    int edition = 0;

    Launch();
    AwaitLobby();
    ASSERT_EQ(ScriptEdition(), 0);

    for (int restart = 0; restart < 20; ++restart) {
        if (std::ranges::count(UpdatedBefore, restart)) Offer(Version(++edition));
        const std::vector<ReplayStep>& part = parts[dice() % parts.size()];
        const size_t stepsTaken = 3 + dice() % (part.size() - 2);
        SCOPED_TRACE(fmt::format("restart {}, after step {} of {}", restart, stepsTaken, part.front().line));
        engine::Replay replay({part.begin(), part.begin() + stepsTaken});
        // The restart is the point: a step that this process's clock makes miss only brings it forward.
        ASSERT_TRUE(StepUntil(
            [&] {
                try {
                    replay.Advance();
                } catch (const Error& error) {
                    fmt::print(stderr, "Restarting early: {}\n", error.what());
                    return true;
                }
                return replay.IsFinished();
            },
            240));
        Advance(std::uniform_real_distribution(0.0, 1.5)(dice));

        GameManager::instance().RestartGame();
        AwaitLobby();
        Advance(2);  // For the lobby's own requests to end.
        roots.push_back(engine::Engine::Get<engine::World>().GetAllRoots().size());
        threads.push_back(SettledCount("/proc/self/task"));
        files.push_back(SettledCount("/proc/self/fd"));
        resident.push_back(ResidentBytes());
        EXPECT_EQ(ScriptEdition(), edition);
    }
    // What is made once, on first use, may come in the first half.
    for (const std::vector<size_t>* counts : {&roots, &threads, &files}) {
        const auto half = counts->begin() + counts->size() / 2;
        EXPECT_LE(*std::max_element(half, counts->end()), *std::max_element(counts->begin(), half))
            << ::testing::PrintToString(*counts);
    }
    EXPECT_EQ(roots.front(), roots.back());

    // The resident size after five restarts against after the last. The allocator keeps pages that were freed, and
    // each update leaves its version list and download buffers: here they add some 3 MB in all, most of it at the
    // updates. A start builds a new script VM (its heap alone is about 0.8 MB in the lobby), scene, windows, bundles
    // and textures; keeping even the VM at each of the fifteen restarts measured would add 12 MB.
    // Under the sanitizers freed memory waits in quarantine and the resident size swings by ten megabytes either way;
    // there the leak checker at exit stands in for this bound.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    constexpr size_t allowedGrowth = 8 << 20;
    std::vector<size_t> residentMB;
    for (const size_t bytes : resident) residentMB.push_back(bytes >> 20);
    EXPECT_LE(resident.back(), resident[4] + allowedGrowth) << "MB: " << ::testing::PrintToString(residentMB);
#endif
}

}  // namespace
}  // namespace zorva::testing
