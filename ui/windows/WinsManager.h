#pragma once

#include <deque>
#include <optional>

#include "base/Callback.h"
#include "ui/widgets/eUILayer.h"

namespace zorva::engine {
class GameObject;
}

namespace zorva::ui {

class Windows;

struct WinsPreFabType {
    static constexpr char WAITINGPANEL[] = "UI/Components/WaitingPanel/WaitingPanel.prefab";
    static constexpr char TD_BATTLE_WIN[] = "UI/UIModules/TDBattle/ZombieBattlePanel.prefab";
};

/// One request to the window manager.
struct WindowsOperData {
    enum State { OPEN_STATE = 1, DELAY_CLOSE_STATE, CLOSE_STATE };

    State state = OPEN_STATE;
    std::string prefab;
    bool rightNowKill = false;
    Value closeParam;
    Value openData;
    Value openParam;
    eUILayer layerType = eUILayer::Layer_Pool;
    /// Gets the window once it is open.
    Callback back;
};

/// Whether the windows of a layer want a screenshot background.
struct LayerBgSettingInfo {
    bool defaultValue = false;
    std::vector<std::string> exceptPrefabNameList;
};

/// Loads, opens, closes and disposes the windows, which are named by the paths of their templates. `OpenWin` and
/// `CloseWin` go through a queue that is served one operation a frame; the rest acts at once. Owned by the engine.
///
/// A window's hooks may open, close and kill windows during any call.
class WinsManager : public Object {
public:
    using WindowList = std::vector<Handle<Windows>>;

    static void Describe(TypeBuilder<WinsManager>& type);
    static WinsManager& instance();

    /// Sent with true while a window covers the scene, and with false when none does any more.
    static constexpr char FULL_SCREEN_WIN_CHANGE[] = "FULL_SCREEN_WIN_CHANGE";

    /// Throws for an empty path.
    void OpenWin(const std::string& path, eUILayer layer, const Value& data = {}, const Callback& back = {},
                 const Value& openParam = {});
    void OpenWinUGUI(const std::string& path) { OpenWin(path, eUILayer::Layer_UI); }
    /// Registers a ready object, unless it is registered already, and queues its open.
    void OpenWinWithInit(engine::GameObject& go, const std::string& path, eUILayer layer, const Value& openData = {},
                         const Value& openParam = {});
    /// With `rightNowKill` the window goes at the first disposal check after its close.
    void CloseWin(const std::string& path, bool rightNowKill, const Value& closeParam = {});

    /// Once a frame.
    void Update();
    void CheckCamera();

    /// An open of a path that is being loaded is dropped, with its callback.
    void RealyOpenWin(const std::string& path, eUILayer layer, const Value& data = {}, const Callback& back = {},
                      const Value& openParam = {});
    /// Opens a ready object; or, when the path has a window, that one.
    void RealyOpenWin(engine::GameObject& go, const std::string& path, eUILayer layer, const Value& data = {},
                      const Value& openParam = {});
    /// Registers the object's window under a new id. Throws when it has none.
    Windows* InitWin(engine::GameObject& go, const std::string& path);
    void RealyCloseWin(const std::string& path, bool rightNowKill, const Value& closeParam = {});
    /// Also revives a closed window, without `OpenWins`.
    void ShowWin(const std::string& path, const Value& param = {});
    void HideWin(const std::string& path, const Value& param = {});
    /// Closes the layer's windows but for those in `extraArray`, and gives them.
    WindowList CloseWinType(eUILayer layer, const ListPtr& extraArray = nullptr);

    void KillWin(Windows& win);
    /// For the soft restart: forgets every request, load and window.
    void KillAllWin();
    /// Kills the closed windows whose `keepTime` has passed. Unless forced it waits for pending atlas loads.
    void CheckDispose(bool force);

    void updateAllWin(const std::string& updateType, const Value& data);
    void UpdateOneWins(int winUpdateId, int cmd, const Value& data);

    /// Replaces the rules: `{Layer_UI = {default = true, except = {path, ...}}, ...}`.
    void InitWindowBgSetting(const Table& settings);
    bool CheckNeedWindowBg(std::string_view path, eUILayer layer) const;

    Windows* GetWin(std::string_view path) const;
    bool HasInstance(std::string_view path) const { return GetWin(path) != nullptr; }
    /// Also true while its open is queued or loading.
    bool isWindowShowing(std::string_view path) const;
    /// Queued requests count, and a queued close counts as one on `Layer_Pool`.
    bool HasWinOpenInLayer(eUILayer layer, const ListPtr& exceptList = nullptr) const;
    /// By `winDepth`; equal depths are both on top.
    bool WinIsTopInLayer(std::string_view path) const;
    WindowList GetWindowsByLayer(eUILayer layer, const ListPtr& extraArray, bool onlyOpening) const;
    /// Whether any of the paths has a window that is alive.
    bool CheckHasViewShow(const std::vector<std::string>& paths) const;

    /// Has the next `Update` send "FULL_SCREEN_WIN_CHANGE" with true.
    bool closeCamera = false;

private:
    using Request = std::shared_ptr<const WindowsOperData>;

    void Serve(WindowsOperData operation);
    void Open(const WindowsOperData& open);
    void StartLoad(const WindowsOperData& open);
    void LoadWinComplete(const Value& asset, const Request& open);
    /// Null, after a warning, when the template makes no window.
    Windows* CreateWindow(const Value& asset, const WindowsOperData& open);
    void _openExistedWin(Windows& win, const WindowsOperData& open);
    void Freeze(float seconds);
    void _setFrozenTimeByLayer(eUILayer layer, float seconds);
    void CloseWinDelayControl(const std::string& path, const Value& closeParam);
    void StopLoad(const std::string& path);
    void DropRequests();

    bool IsRegistered(const Windows* win) const;
    /// Under every id that it has. Null stands for the windows whose objects others have destroyed.
    void Unregister(const Windows* win);
    /// The windows that are registered now, leaving out each that has gone by its turn.
    template <class Visit>
    void ForEachWindow(Visit visit);

    OrderedMap<int, Handle<Windows>> _winDepot;
    OrderedMap<eUILayer, LayerBgSettingInfo> _bgSettingDict;
    /// For each path that is being loaded, the open that waits for it.
    OrderedMap<std::string, Request> _loadingSn;
    /// Announced in this frame, so that the screen can be captured before the window covers it.
    std::optional<WindowsOperData> _nextFrameOpen;
    std::deque<WindowsOperData> _openList;
    /// The unscaled time before which the queue is not served.
    float _forzenTime = 0;
};

}  // namespace zorva::ui
