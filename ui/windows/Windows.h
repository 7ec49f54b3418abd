#pragma once

#include "base/Value.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Timers.h"
#include "ui/widgets/eUILayer.h"

namespace zorva::ui {

/// The component at the top of every window: what the window manager knows of it, and the operations that the manager
/// calls. A window is alive from `OpenWins` to `Remove`; a hidden one stays alive.
class Windows : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<Windows>& type);

    /// The `keepTime` of a window that is never disposed.
    static constexpr double KeepForever = -1;

    /// Lists the window's objects by name; of two with one name the later counts.
    void InitWindow();
    engine::GameObject* getChild(std::string_view name) const;
    /// Moves a window without a parent under the layer. One that has a parent stays there.
    void InitParent(eUILayer layer);
    void SetAliveTrue() { _isAlive = true; }
    void RealShowWin();
    void RealHideWin();
    bool isShow() const { return _isShow; }
    bool isAlive() const { return _isAlive; }

    /// Once, when the manager registers the window.
    virtual void InitWins() {}
    virtual void OnInitParent() {}
    virtual void OpenWins(const Value& data, const Value& openParam);
    virtual void GUpdateWins(const std::string& /*updateType*/, const Value& /*data*/) {}
    virtual void UpdateWins(int /*updateId*/, int /*cmd*/, const Value& /*data*/) {}
    virtual void ShowWin(const Value& /*param*/) { RealShowWin(); }
    virtual void HideWin(const Value& /*param*/) { RealHideWin(); }
    virtual void AddEvent() {}
    virtual void RemoveEvent() {}
    /// The close is `delayClose` seconds away. `DelayRemoveComplete` follows then, unless the window is opened first.
    virtual void DelayRemove(const Value& closeParam);
    virtual void DelayRemoveComplete(const Value& /*closeParam*/) {}
    virtual void Remove(const Value& /*closeParam*/) { _isAlive = false; }
    /// Just before the manager destroys the object.
    virtual void Dispose() {}

    // For scripts and messages; the manager never calls these.
    virtual void OpenWinsEffectComplete() {}
    virtual void Recall() {}
    virtual void OnLocalize() {}

    TablePtr hash;
    /// The channel on which `WinsManager::UpdateOneWins` reaches it.
    int winUpdateId = -1;

    // Written by the manager.
    eUILayer layerType = eUILayer::Layer_Pool;
    std::string winName;  ///< The path of its template.
    int winId = 0;
    double activeTime = 0;  ///< Of the last open or show, in unscaled seconds; 0 while closed.
    double removeTime = 0;  ///< Of the last close, in server milliseconds; 0 has it disposed at the next check.

    /// Milliseconds for which it is kept after a close.
    double keepTime = 300'000;
    /// Seconds for which its open on `Layer_UI` or `Layer_TOP_UI` holds up the queue.
    float openForzen = 0.25f;
    float delayClose = 0;
    /// A rank for `WinsManager::WinIsTopInLayer`; it has no bearing on drawing.
    int winDepth = 0;

protected:
    void Awake() override { InitWindow(); }
    void OnDestroy() override { _delayCloseHandler.Cancel(); }

private:
    engine::TimerHandle _delayCloseHandler;
    bool _isShow = true;
    bool _isAlive = false;
};

}  // namespace zorva::ui
