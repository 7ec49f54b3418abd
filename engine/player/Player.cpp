/*
 * Runs the main loop around the engine. Each round lets the replay post its input, checks for the
 * end, waits for the next frame's time, handles window events and then runs and presents a frame.
 * With a fixed step the engine's clock is advanced by hand and the waiting is mostly left out.
 * `Run` wraps the loop so that the game hears of the end on success and on failure.
 */
#include "engine/player/Player.h"

#include <thread>

#include "base/Errors.h"
#include "core/files/File.h"
#include "engine/Engine.h"
#include "engine/device/Application.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderPipeline.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"

namespace zorva::engine {
namespace {

constexpr int DefaultFrameRate = 60;

double FrameSeconds() {
    return 1.0 / (Application::targetFrameRate > 0 ? Application::targetFrameRate : DefaultFrameRate);
}

// Runs while the first member is initialised, so a missing package folder throws before a window
// opens.
PlayerOptions WithCheckedFolders(PlayerOptions options) {
    if (!Directory::Exists(options.packageFolder))
        Throw<IoError>("There is no package folder {}", options.packageFolder);
    Directory::Create(options.storageFolder);
    return options;
}

std::vector<ReplayStep> ReadReplaySteps(const std::string& path) {
    return ParseReplayScript(path.empty() ? "" : File::ReadAllText(path));
}

}  // namespace

// The members are built in the order of their declaration. `options` must come first, because the
// other two read it and `given` has been moved from by then.
Player::Player(PlayerOptions given)
    : options(WithCheckedFolders(std::move(given))),
      replaySteps(ReadReplaySteps(options.inputFile)),
      window(options.window) {
    Application::SetFolders(options.packageFolder, options.storageFolder);
    engine = std::make_unique<Engine>();
    Engine::Get<RenderPipeline>();  // Draws from now on, even if there never is a camera.
    Time::SetFollowsSystemClock(!options.fixedStep);
}

// Defined here, where `Engine` is complete; the header only declares it, and the `unique_ptr`
// needs the full type to delete it.
Player::~Player() = default;

int Player::Run(const std::string& startScene) {
    try {
        Play(startScene);
    } catch (...) {
        engine->NotifyQuit();
        throw;
    }
    engine->NotifyQuit();
    return Application::GetQuitRequest().value_or(EXIT_SUCCESS);
}

void Player::Play(const std::string& startScene) {
    // Built only now because the replay counts its step times from its construction. The steps are
    // moved out, so a second run would have none.
    if (!options.inputFile.empty()) replay.emplace(std::move(replaySteps), options.fixedStep);
    nextTick = Clock::now();
    SceneManager::LoadScene(startScene);
    // The scene is looked up only after this first tick.
    RunTick();
    // The scene manager has logged why.
    if (!SceneManager::GetSceneByName(startScene)) return Application::Quit(EXIT_FAILURE);

    while (true) {
        if (replay) replay->Advance();
        // Checked right after the replay, so its Quit step ends the loop without another frame.
        if (IsDone()) break;
        Pace();
        window.PollEvents([this](WindowEvent event) { OnWindowEvent(event); });
        if (!Application::GetQuitRequest()) RunTick();
    }
    if (!options.screenshotFile.empty()) Graphics::CaptureScreenshot(options.screenshotFile);
}

void Player::RunTick() {
    // Comes before the pause check, so that the clock, and with it the replay's step times, goes
    // on while the engine is paused.
    if (options.fixedStep) Time::Skip(FrameSeconds());
    if (engine->IsPaused()) return;
    engine->RunFrame();
    window.Present();
}

void Player::OnWindowEvent(WindowEvent event) {
    switch (event) {
        case WindowEvent::Minimized: return engine->SetPaused(true);
        case WindowEvent::Restored: return engine->SetPaused(false);
        case WindowEvent::FocusLost: return engine->SetFocused(false);
        case WindowEvent::FocusGained: return engine->SetFocused(true);
        case WindowEvent::Closed: return Application::Quit();
    }
}

void Player::Pace() {
    // Even with a fixed step the loop sleeps while a replay step waits, or while the engine is
    // paused and no replay is moving on; otherwise it would spin at full speed.
    const bool replayMovesOn = replay && !replay->IsFinished() && !replay->IsWaiting();
    const bool runsAtRealSpeed = (replay && replay->IsWaiting()) || (engine->IsPaused() && !replayMovesOn);
    if (options.fixedStep && !runsAtRealSpeed) return;
    // A late frame is not made up for by hurrying the next ones.
    const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(FrameSeconds()));
    // With frames of 16 ms, a tick due at 100 that is reached at 150 moves on to 150, not 116.
    nextTick = std::max(nextTick + frame, Clock::now());
    std::this_thread::sleep_until(nextTick);
}

bool Player::IsDone() const {
    if (Application::GetQuitRequest()) return true;
    const bool headlessReplayIsOver = options.window.headless && replay && replay->IsFinished();
    if (!options.frames) return headlessReplayIsOver;
    // A paused engine runs no frames, so the count could stay short of the limit; the end of a
    // headless replay then ends the run instead.
    return Time::GetFrameCount() >= *options.frames || (headlessReplayIsOver && engine->IsPaused());
}

}  // namespace zorva::engine
