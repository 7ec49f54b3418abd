#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/device/Window.h"
#include "engine/player/Replay.h"

namespace zorva::engine {

class Engine;

/// How a player is run: from the command line, or from a test.
struct PlayerOptions {
    std::string packageFolder;
    /// Created when it is missing.
    std::string storageFolder;
    WindowOptions window;
    /// Every frame takes exactly its share of a second on the engine's clocks, and nothing sleeps.
    bool fixedStep = false;
    /// Quits after this many frames.
    std::optional<int> frames;
    /// An input file to replay, if any. A headless run ends with it, unless `frames` is set.
    std::string inputFile;
    /// Where the last frame goes as a PNG file, if anywhere.
    std::string screenshotFile;
};

/// The program around the engine: it owns the window and the engine, and runs frames at the capped rate until the
/// game or the user quits.
class Player {
public:
    /// Throws, with a line for the user, when a folder, the input file, the display or OpenGL is not to be had.
    explicit Player(PlayerOptions options);
    ~Player();

    /// Opens the scene, plays, and gives the exit code. Throws when a step of the input file fails or a screenshot
    /// can't be written; the game is told to quit in any case.
    int Run(const std::string& startScene);

private:
    using Clock = std::chrono::steady_clock;

    void Play(const std::string& startScene);
    void RunTick();
    void OnWindowEvent(WindowEvent event);
    void Pace();
    bool IsDone() const;

    PlayerOptions options;
    std::vector<ReplayStep> replaySteps;
    Window window;
    std::unique_ptr<Engine> engine;
    std::optional<Replay> replay;
    Clock::time_point nextTick;
};

}  // namespace zorva::engine
