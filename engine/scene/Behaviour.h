#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"

namespace zorva::engine {

class Routine;
class RunningRoutine;

/// The hooks that are called again and again, each in a pass of its own.
enum class FrameHook : uint8_t { FixedUpdate, Update, LateUpdate, OnRenderObject, OnGUI };
inline constexpr size_t FrameHookCount = 5;

/// A component that can be switched on and off, has life-cycle hooks, and runs routines and delayed calls.
/// An error thrown by a hook is logged and the frame goes on.
class Behaviour : public Component {
public:
    static void Describe(TypeBuilder<Behaviour>& type);

    Behaviour();
    ~Behaviour() override;

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    /// True from just before OnEnable until just before OnDisable.
    bool IsActiveAndEnabled() const { return isLive; }

    /// Runs the routine up to its first wait. It goes on while the component is disabled, and ends when the object is
    /// deactivated or the component destroyed. On an inactive object nothing runs: an error is logged and null given.
    std::shared_ptr<RunningRoutine> StartRoutine(Routine routine);
    /// Null, or a routine that has ended, does nothing.
    void StopRoutine(const std::shared_ptr<RunningRoutine>& routine);
    void StopAllRoutines();

    /// Calls back after `delay` scaled seconds, and then every `interval` if that is positive, also while disabled or
    /// inactive, until cancelled or destroyed. `name` is for CancelInvoke and IsInvoking, where "" means all.
    void Invoke(std::string name, std::function<void()> call, float delay, float interval = 0);
    void CancelInvoke(std::string_view name = {});
    bool IsInvoking(std::string_view name = {}) const;

protected:
    /// Once, when the object is first active, even if the component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, after the first OnEnable and before the next frame hook.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only if Awake ran.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Engine;
    friend class HookScheduler;

    // The frame hooks. Override them like any other, but they can't be called from a subclass: running one of these
    // is how the engine learns that a class has no such hook, after which it never visits that class for it again.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    /// After the scene has been drawn.
    virtual void OnRenderObject();
    /// For immediate labels and buttons, on top of everything.
    virtual void OnGUI();

    void SyncLifeCycle() final;
    void EndLifeCycle() final;
    void SetLive(bool live);

    struct Tasks;
    Tasks& GetTasks();

    std::unique_ptr<Tasks> tasks;
    /// Where the scheduler lists this component for each hook, or -1.
    std::array<int32_t, FrameHookCount> hookSlots;
    bool isEnabled = true;
    bool isLive = false;
    bool isAwake = false;
    bool hasStarted = false;
    bool hasEnded = false;
};

}  // namespace zorva::engine
