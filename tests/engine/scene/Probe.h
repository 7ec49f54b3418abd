#pragma once

#include <functional>
#include <map>
#include <string>

#include "tests/engine/support/EngineTest.h"

namespace zorva::engine {

/// Writes each of its hooks to a shared trace as "Object.Hook", then does what the test has set for that entry.
class Probe : public Behaviour {
public:
    static void Describe(TypeBuilder<Probe>& type);

    static inline std::string trace;
    static inline std::map<std::string, std::function<void()>> actions;

protected:
    void Note(const std::string& hook);

private:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("Enable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnTransformParentChanged() override { Note("Moved"); }
    void OnApplicationPause(bool isPaused) override { Note(isPaused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }
};

class ProbeTest : public testing::EngineTest {
protected:
    ProbeTest();
    ~ProbeTest() override { Probe::actions.clear(); }

    /// An object with a probe, under the object of another.
    static GameObject* Add(std::string name, GameObject* parent = nullptr);
    /// The entries since the last call.
    static std::string Trace() { return std::exchange(Probe::trace, ""); }
};

}  // namespace zorva::engine
