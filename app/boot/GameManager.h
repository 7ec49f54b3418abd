#pragma once

#include <string>

#include "base/Handle.h"

namespace zorva {

namespace engine {
class GameObject;
}

/// The ways in which the client starts over or stops: the soft restart, which tears the running game down and loads the
/// start scene again, the native restart, the repair of the resources, and quitting. Owned by the engine.
class GameManager : public Object {
public:
    static void Describe(TypeBuilder<GameManager>& type);
    static GameManager& instance();

    /// For each new root. The first finds the start scene's restart cover, if it has one, and keeps it for good.
    void InitRestartObject();
    void ShowRestartObject() { SwitchCover(true); }
    void HideRestartObject() { SwitchCover(false); }

    /// Shows the cover, waits up to 10 s for the bundle loads under way, and restarts. Meanwhile a call does nothing.
    void RestartGame();
    /// Cancels every timer, and shows the scripts' error box, whose button restarts.
    void ShowErrorAndRefresh(const std::string& errorTips);
    /// Has the native side restart the whole app.
    void DllUpdateRestartGame();
    void QuitGame();

    /// Leaves the marker at which the next start unpacks the package afresh.
    void BtnFixGame();
    /// Deletes the unpacked and downloaded resources at once.
    void FixGame(bool restart);
    /// Deletes the unpacked bundles only.
    void ClearAllCache();

    /// The root component's object and the UI root, which the restart destroys.
    Handle<engine::GameObject> gameStart;
    Handle<engine::GameObject> uiRoot;

private:
    void SwitchCover(bool isOn);
    void PollAfter(float seconds);
    void CheckCanRestartGame();
    void ReadyRestartGame();
    void DestroyRoots();

    Handle<engine::GameObject> _restartObject;
    Handle<engine::GameObject> _restartCamera;
    bool _restaring = false;
    /// How long the restart has waited, as its polls count it.
    float _useTime = 0;
};

}  // namespace zorva
