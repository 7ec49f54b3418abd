#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/device/Console.h"
#include "engine/scene/Behaviour.h"
#include "tests/support/Folders.h"

namespace zorva::testing {

/// The fixture of every test that needs an engine: a fresh one without a window, on a clock that moves only when the
/// test steps it, with seeded chance and empty package and storage folders.
///
/// An error or exception in the console log fails the test, unless the test takes it with `TakeErrors`.
class EngineTest : public ::testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 30;

    EngineTest();
    ~EngineTest() override;

    /// Ends the engine while the members of a derived fixture, which hooks may use, are still there.
    void TearDown() override { StopEngine(); }
    void StopEngine() { runningEngine.reset(); }

    static void Step(int frames = 1);
    /// Steps the frames that make up that many seconds.
    static void Advance(double seconds);
    /// Steps until the condition holds, and tells whether it did within `timeoutSeconds` of the machine's own time.
    /// For waiting on threads and servers: it sleeps a moment between frames. The default only ends a hang, since a
    /// busy machine, or one that runs the sanitizers, may take many times the usual second.
    static bool StepUntil(const std::function<bool()>& condition, double timeoutSeconds = 300);

    /// A new active object with one component.
    template <class T>
    static T* Spawn(std::string name = "Object", engine::Transform* parent = nullptr) {
        return engine::GameObject::Create(std::move(name), parent)->AddComponent<T>();
    }

    /// Writes a packaged resource, such as "UI/Alert.prefab".
    void WriteResource(std::string_view path, std::string_view content) const;
    /// Instantiates a template given as JSON.
    engine::GameObject* InstantiateJson(std::string_view json, engine::Transform* parent = nullptr);

    /// The errors and exceptions logged since the last call, which now count as expected.
    std::vector<std::string> TakeErrors();
    /// Whether a message of any kind has contained this text.
    bool WasLogged(std::string_view part) const;

    TempFolder package;
    TempFolder storage;
    /// Every console message so far.
    std::vector<std::string> logged;

private:
    std::vector<std::string> errors;
    engine::ListenerId logListener;
    int templateCount = 0;
    std::optional<engine::Engine> runningEngine;
};

}  // namespace zorva::testing
