#pragma once

#include "app/boot/StartupChain.h"
#include "app/boot/diagnostics/FrameRateMeter.h"
#include "engine/scene/Behaviour.h"

namespace zorva {

/// The root component: one sits in the start scene and survives scene changes. It brings every service into a known
/// state, opens the start-up window, and drives the frame. A soft restart destroys it, and the start scene brings a new
/// one, so all that it does must be safe to do again.
class GameStart final : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<GameStart>& type);

    static constexpr int FrameRate = 30;

    // The build's switches, which the scripts get.
    static constexpr bool isDebugDevelop = false;
    static constexpr bool isShowLog = false;
    static constexpr bool isGuid = true;
    static constexpr bool isWorldNetwork = true;

    /// An on-screen performance counter; kept only with `isShowLog`.
    Handle<engine::GameObject> fpsCounter;

private:
    /// How long the app was in the background, until the next frame has told the scripts.
    enum class Absence { None, Medium, Long, Short };

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnGUI() override;
    void OnRenderObject() override;
    void OnApplicationPause(bool pauseStatus) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    void InitResources();
    void KeepAcrossScenes();
    void ServeConnection();

    StartupChain startup;
    FrameRateMeter meter;
    /// The real time of the last pause or resume; 0 before the first.
    float _stopTime = 0;
    Absence _checkSocketState = Absence::None;
};

}  // namespace zorva
