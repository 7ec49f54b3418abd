// Soft restarts at seeded moments of the sample's tour: in a battle, a siege, on the map, during downloads, requests,
// tweens and routines. Each must reach the lobby again, and leave no more roots, threads or open files than before.

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "app/boot/GameManager.h"
#include "base/Errors.h"
#include "engine/Engine.h"
#include "engine/player/Replay.h"
#include "engine/scene/World.h"
#include "tests/app/boot/support/SampleTest.h"
#include "tests/support/Folders.h"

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

using TourRestartThreadTest = SampleTest;

TEST_F(TourRestartThreadTest, TwentyRestartsAtSeededMomentsLeaveNoMoreRootsThreadsOrFilesBehind) {
    const std::vector<std::vector<ReplayStep>> parts = TourParts();
    std::mt19937 dice(20);
    std::vector<size_t> roots, threads, files;
    Launch();
    AwaitLobby();

    for (int restart = 0; restart < 20; ++restart) {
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
        // A request's thread and socket may take a while to end on a busy machine: what a restart leaves behind is
        // what stays throughout a further half second of real time.
        size_t fewestThreads = SIZE_MAX, fewestFiles = SIZE_MAX;
        for (int sample = 0; sample < 10; ++sample) {
            Advance(0.1);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            fewestThreads = std::min(fewestThreads, CountEntries("/proc/self/task"));
            fewestFiles = std::min(fewestFiles, CountEntries("/proc/self/fd"));
        }
        roots.push_back(engine::Engine::Get<engine::World>().GetAllRoots().size());
        threads.push_back(fewestThreads);
        files.push_back(fewestFiles);
    }
    // What is made once, on first use, may come in the first half.
    for (const std::vector<size_t>* counts : {&roots, &threads, &files}) {
        const auto half = counts->begin() + counts->size() / 2;
        EXPECT_LE(*std::max_element(half, counts->end()), *std::max_element(counts->begin(), half))
            << ::testing::PrintToString(*counts);
    }
    EXPECT_EQ(roots.front(), roots.back());
}

}  // namespace
}  // namespace zorva::testing
