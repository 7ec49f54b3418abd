/*
 * Starts a fresh engine for each test, drives it by fixed frames and turns unexpected log errors
 * into test failures. A console listener, attached before the engine starts and removed after it
 * has stopped, fills `logged` and `errors`. Frames run when a test calls `Step`, directly or
 * through `Advance` and `StepUntil`.
 */
#include "tests/engine/support/EngineTest.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/assets/Resources.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/math/Random.h"

namespace zorva::testing {

using namespace engine;

EngineTest::EngineTest() {
    Screen::Reset();
    logListener = Console::MessageReceived().Add([this](std::string_view message, LogType type) {
        // Errors go into both lists, so `WasLogged` still finds a message that `TakeErrors` has
        // already taken.
        logged.emplace_back(message);
        if (type == LogType::Error || type == LogType::Exception) errors.emplace_back(message);
    });
    Application::SetFolders(package.Path(), storage.Path());
    engine::random::Seed(1);
    runningEngine.emplace();
}

EngineTest::~EngineTest() {
    // Does nothing if `TearDown` has already stopped the engine. Stopping comes before the check
    // so that errors logged during shutdown count too, and the listener, which captures this
    // object, must stay until they are delivered.
    StopEngine();
    for (const std::string& error : TakeErrors()) ADD_FAILURE() << "Unexpected error in the log: " << error;
    Console::MessageReceived().Remove(logListener);
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) Engine::Current().Step(FrameSeconds);
}

void EngineTest::Advance(double seconds) {
    // Rounding keeps a quotient just under a whole number from losing a frame: 0.1 seconds is 3
    // frames, while 0.01 seconds is none.
    Step(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void EngineTest::WriteResource(std::string_view path, std::string_view content) const {
    package.Write(fmt::format("{}{}", Resources::PathPrefix, path), content);
}

GameObject* EngineTest::InstantiateJson(std::string_view json, Transform* parent) {
    // The counter gives each template its own file, from "Template1.prefab" on, so a later one
    // doesn't overwrite an earlier one.
    const std::string name = fmt::format("Template{}", ++templateCount);
    WriteResource(name + ".prefab", json);
    return Instantiate(Resources::Load<GameObject>(name), parent);
}

std::vector<std::string> EngineTest::TakeErrors() {
    Console::DeliverPending();
    return std::exchange(errors, {});
}

bool EngineTest::WasLogged(std::string_view part) const {
    Console::DeliverPending();
    return std::ranges::any_of(logged,
                               [part](const std::string& message) { return message.find(part) != message.npos; });
}

}  // namespace zorva::testing
