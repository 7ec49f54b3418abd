/*
 * Runs the life of every window: requests to open and close wait in a queue, and `Update` serves
 * at most one step per call. An open is announced first and carried out on the next update, either
 * on a window still in the depot or through an asset load that ends in `LoadWinComplete`. A close
 * hides the window and stamps its time, and `CheckDispose` destroys it later, once its keep time
 * has run out. A freeze time holds the queue back while a window opens or closes. Hooks and events
 * can call back into the manager at almost any step, so shared state is updated before they run
 * where it matters.
 */
#include "ui/windows/WinsManager.h"

#include <algorithm>

#include "base/TypeBuilder.h"
#include "core/SnManager.h"
#include "core/events/EventManager.h"
#include "core/events/GameEventType.h"
#include "core/log/LogManager.h"
#include "engine/Engine.h"
#include "engine/device/Console.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/Canvas.h"
#include "platform/PlatformManager.h"
#include "resources/AssetManager.h"
#include "runtime/ServerTimeManager.h"
#include "runtime/TimeUtil.h"
#include "ui/windows/LuaWindows.h"
#include "ui/windows/atlas/WebUIAtlasManager.h"
#include "ui/windows/layers/ConstData.h"
#include "ui/windows/layers/UIManager.h"

namespace zorva::ui {

using namespace engine;

namespace {

void Send(std::string_view event, std::initializer_list<Value> arguments) {
    EventManager::instance().SendEvent(event, {}, MakeList(arguments));
}

// A null list names nothing, so callers may pass one to mean no exceptions. Absent entries are
// skipped before the comparison as text.
bool IsListed(const ListPtr& paths, std::string_view path) {
    return paths &&
           std::ranges::any_of(*paths, [&](const Value& each) { return !each.IsAbsent() && each.ToString() == path; });
}

// Differs from `isShow`, which is the window's own flag: an inactive layer above takes a shown
// window off the screen.
bool IsOnScreen(const Windows& win) {
    return win.GetGameObject()->IsActiveInHierarchy();
}

WindowsOperData OpenRequest(const std::string& path, eUILayer layer, const Value& data, const Callback& back,
                            const Value& openParam) {
    return {.prefab = path, .openData = data, .openParam = openParam, .layerType = layer, .back = back};
}

/// Hands out the layer's orders from the bottom again, to the shown windows as they are stacked.
void Renumber(eUILayer layer, const LuaWindows& opening) {
    UIManager::ClearSortingOrder(layer);
    auto windows = UIManager::Instance().GetLayerGOUGUI(layer)->GetComponentsInChildren<LuaWindows>(true);
    // The opening window is left out because the caller gives it the next order after this loop,
    // which puts it above the rest.
    std::erase_if(windows, [&](LuaWindows* win) { return win == &opening || !win->isShow() || !win->GetCanvas(); });
    // Old orders decide the sequence: windows at 70, 20 and 50 are renumbered as 20, 50, 70. The
    // sort is stable, so windows with equal orders keep the sequence in which they were found.
    std::ranges::stable_sort(windows, {}, [](LuaWindows* win) { return win->GetCanvas()->GetSortingOrder(); });
    for (LuaWindows* win : windows) win->SetOrder(UIManager::GetSortingOrder(layer));
}

void _refreshUGUISortingOrder(Windows& win) {
    auto* luaWindow = dynamic_cast<LuaWindows*>(&win);
    // Other windows, and those without a canvas of their own, take no order and use none up.
    if (!luaWindow || !luaWindow->GetCanvas()) return;
    if (UIManager::IsNeedRefreshAllOrder(win.layerType)) Renumber(win.layerType, *luaWindow);
    luaWindow->SetOrder(UIManager::GetSortingOrder(win.layerType));
}

void PutOnTop(Windows& win, eUILayer layer) {
    // Must come first, since the refresh below reads the layer from the window.
    win.layerType = layer;
    win.InitParent(layer);
    _refreshUGUISortingOrder(win);
}

/// Opens a window that is not alive.
void Awaken(Windows& win, const Value& data, const Value& openParam) {
    // The object is activated before `OpenWins`, so the hook works on a shown window. It may hide
    // the window again, hence the check before events are added.
    win.RealShowWin();
    win.OpenWins(data, openParam);
    if (win.IsActiveAndEnabled()) win.AddEvent();
}

// Times are in milliseconds. With a `keepTime` of 300000, a window closed at 1000000 can go once
// the clock is past 1300000. A `removeTime` of 0 makes the whole server time count as elapsed.
// `KeepForever` outranks both that and the low-memory device rule.
bool IsDisposable(const Windows& win, double serverTime) {
    if (win.isAlive() || win.keepTime == Windows::KeepForever) return false;
    return serverTime - win.removeTime > win.keepTime || PlatformManager::instance().IsLowIphone();
}

// A rule comes either as a script table or as a native one, and so does its list of exceptions.
// Without `except` the list stays empty and the default holds for every path in the layer.
LayerBgSettingInfo ReadBgRule(const Value& rule) {
    const auto* scripted = rule.TryAs<LuaTable>();
    const Table fields = scripted ? scripted->Entries() : Table(Require(rule.AsTable()));
    LayerBgSettingInfo info{.defaultValue = fields.At(Value("default")).AsBool()};

    const Value& except = fields.Get("except");
    if (const auto* paths = except.TryAs<LuaTable>()) {
        for (const auto& [index, path] : paths->Entries()) info.exceptPrefabNameList.push_back(path.ToString());
    } else if (except.IsList()) {
        for (const Value& path : *except.AsList()) info.exceptPrefabNameList.push_back(path.ToString());
    }
    return info;
}

}  // namespace

void WinsManager::Describe(TypeBuilder<WinsManager>& type) {
    using Path = const std::string&;
    // Both overloads are registered under one name, so each needs its signature spelled out to be
    // picked.
    const auto openPath = Overload<Path, eUILayer, const Value&, const Callback&, const Value&>;
    const auto openObject = Overload<GameObject&, Path, eUILayer, const Value&, const Value&>;
    type.StaticProperty("instance", [] { return &instance(); })
        .Field("closeCamera", &WinsManager::closeCamera)
        .Method("OpenWin", &WinsManager::OpenWin, {nullptr, nullptr, nullptr})
        .Named("path", "layer", "data", "back", "openParam")
        .Method("OpenWinUGUI", &WinsManager::OpenWinUGUI)
        .Named("path")
        .Method("OpenWinWithInit", &WinsManager::OpenWinWithInit, {nullptr, nullptr})
        .Method("CloseWin", &WinsManager::CloseWin, {nullptr})
        .Named("path", "rightNowKill", "closeParam")
        .Method("Update", &WinsManager::Update)
        .Method("CheckCamera", &WinsManager::CheckCamera)
        .Method("RealyOpenWin", openPath(&WinsManager::RealyOpenWin), {nullptr, nullptr, nullptr})
        .Method("RealyOpenWin", openObject(&WinsManager::RealyOpenWin), {nullptr, nullptr})
        .Method("InitWin", &WinsManager::InitWin)
        .Method("RealyCloseWin", &WinsManager::RealyCloseWin, {nullptr})
        .Method("ShowWin", &WinsManager::ShowWin, {nullptr})
        .Named("path", "param")
        .Method("HideWin", &WinsManager::HideWin, {nullptr})
        .Named("path", "param")
        .Method("CloseWinType", &WinsManager::CloseWinType, {nullptr})
        .Method("KillWin", &WinsManager::KillWin)
        .Method("KillAllWin", &WinsManager::KillAllWin)
        .Method("CheckDispose", &WinsManager::CheckDispose)
        .Method("updateAllWin", &WinsManager::updateAllWin, {nullptr})
        .Method("UpdateOneWins", &WinsManager::UpdateOneWins, {nullptr})
        .Method("InitWindowBgSetting", &WinsManager::InitWindowBgSetting)
        .Method("GetWin", &WinsManager::GetWin)
        .Named("path")
        .Method("HasInstance", &WinsManager::HasInstance)
        .Named("path")
        .Method("isWindowShowing", &WinsManager::isWindowShowing)
        .Named("path")
        .Method("HasWinOpenInLayer", &WinsManager::HasWinOpenInLayer, {nullptr})
        .Method("WinIsTopInLayer", &WinsManager::WinIsTopInLayer)
        .Named("path")
        .Method("GetWindowsByLayer", &WinsManager::GetWindowsByLayer)
        .Method("CheckHasViewShow", &WinsManager::CheckHasViewShow);
}

WinsManager& WinsManager::instance() {
    return Engine::Get<WinsManager>();
}

// The null test matters: the depot can hold entries whose window is gone, and those would match a
// null pointer.
bool WinsManager::IsRegistered(const Windows* win) const {
    return win && std::ranges::any_of(_winDepot, [&](const auto& entry) { return entry.second == win; });
}

// Walks the ids rather than the entries, because `Remove` changes the depot on the way. Passing
// null clears out entries whose window no longer exists.
void WinsManager::Unregister(const Windows* win) {
    for (const int id : _winDepot.Keys()) {
        if (_winDepot.At(id) == win) _winDepot.Remove(id);
    }
}

// Looks each id up again just before the visit, since a visitor may kill this window or another.
// Windows registered during the walk are not visited.
template <class Visit>
void WinsManager::ForEachWindow(Visit visit) {
    for (const int id : _winDepot.Keys()) {
        const Handle<Windows>* entry = _winDepot.Find(id);
        if (entry && *entry) visit(**entry);
    }
}

// The queue.

void WinsManager::OpenWin(const std::string& path, eUILayer layer, const Value& data, const Callback& back,
                          const Value& openParam) {
    if (path.empty()) throw ArgumentError("传入的prefa字符串为空，请检查");
    // Nothing is loaded or shown yet; the request waits its turn behind earlier opens and closes.
    _openList.push_back(OpenRequest(path, layer, data, back, openParam));
}

void WinsManager::OpenWinWithInit(GameObject& go, const std::string& path, eUILayer layer, const Value& openData,
                                  const Value& openParam) {
    // Registering the object now means that the request, once served, finds this window by its
    // path and does not load the asset.
    if (!IsRegistered(go.GetComponent<Windows>())) InitWin(go, path);
    _openList.push_back(OpenRequest(path, layer, openData, {}, openParam));
}

void WinsManager::CloseWin(const std::string& path, bool rightNowKill, const Value& closeParam) {
    if (path.empty()) return;
    // Lets a window that is already closed go at the next disposal check, without waiting for the
    // queue to reach the entries below.
    if (Windows* win = GetWin(path); win && rightNowKill) win->removeTime = 0;
    // A close is two entries in this order. Serving the first freezes the queue for the window's
    // `delayClose`, and that wait is what holds back the second, which does the closing.
    for (const auto state : {WindowsOperData::DELAY_CLOSE_STATE, WindowsOperData::CLOSE_STATE})
        _openList.push_back({state, path, rightNowKill, closeParam});
}

void WinsManager::Update() {
    CheckCamera();
    // An announced open goes ahead of the queue and ignores the freeze. The slot is emptied before
    // `Open` runs, so that hooks no longer see this request as pending.
    if (_nextFrameOpen) {
        Open(*std::exchange(_nextFrameOpen, std::nullopt));
    } else if (!_openList.empty() && TimeUtil::unscaledTime >= _forzenTime) {
        // Taken out of the queue before it is served, because the events and hooks it sets off may
        // add requests.
        WindowsOperData oldest = std::move(_openList.front());
        _openList.pop_front();
        Serve(std::move(oldest));
    }
}

void WinsManager::CheckCamera() {
    // The flag is reset before the event goes out, so several settings between two checks lead to
    // one event, and a listener may set it again.
    if (std::exchange(closeCamera, false)) Send(FULL_SCREEN_WIN_CHANGE, {true});
}

void WinsManager::Serve(WindowsOperData operation) {
    const std::string& path = operation.prefab;
    switch (operation.state) {
        case WindowsOperData::OPEN_STATE:
            // Copied, not moved, since `path` refers to the name inside `operation` and is still
            // needed for the event. Listeners get to act before the open, which follows on the
            // next update.
            _nextFrameOpen = operation;
            Send(GameEventType::WINDOW_LIFE_READY_OPEN, {path, CheckNeedWindowBg(path, operation.layerType)});
            break;
        case WindowsOperData::DELAY_CLOSE_STATE: CloseWinDelayControl(path, operation.closeParam); break;
        case WindowsOperData::CLOSE_STATE:
            RealyCloseWin(path, operation.rightNowKill, operation.closeParam);
            Freeze(0);
            break;
    }
}

/// Takes the place of a freeze that is running, even a longer one.
void WinsManager::Freeze(float seconds) {
    _forzenTime = TimeUtil::unscaledTime + seconds;
}

void WinsManager::_setFrozenTimeByLayer(eUILayer layer, float seconds) {
    // Opening on any other layer sets the freeze to end now, so the next request can be served on
    // the following update.
    Freeze(layer == eUILayer::Layer_UI || layer == eUILayer::Layer_TOP_UI ? seconds : 0);
}

void WinsManager::DropRequests() {
    _nextFrameOpen.reset();
    _openList.clear();
    // The map holds the requests that the loader's callbacks refer to weakly. Clearing it makes
    // those callbacks arrive with nothing to open, although the loads themselves go on.
    _loadingSn.Clear();
}

// Opening.

void WinsManager::RealyOpenWin(const std::string& path, eUILayer layer, const Value& data, const Callback& back,
                               const Value& openParam) {
    // Skips the queue, the freeze and the announcing event.
    Open(OpenRequest(path, layer, data, back, openParam));
}

void WinsManager::RealyOpenWin(GameObject& go, const std::string& path, eUILayer layer, const Value& data,
                               const Value& openParam) {
    const WindowsOperData open = OpenRequest(path, layer, data, {}, openParam);
    // A window already known under this path is opened instead, and `go` is left as it is.
    if (Windows* existing = GetWin(path)) return _openExistedWin(*existing, open);

    Windows& win = *InitWin(go, open.prefab);
    PutOnTop(win, layer);
    _setFrozenTimeByLayer(layer, win.openForzen);
    win.activeTime = TimeUtil::unscaledTime;
    win.isAlive() ? win.OpenWins(data, openParam) : Awaken(win, data, openParam);
    Send(GameEventType::WINDOW_OPEN, {open.prefab});
}

Windows* WinsManager::InitWin(GameObject& go, const std::string& path) {
    Windows& win = Require(go.GetComponent<Windows>());
    // Name and id are set before `InitWins`, so the hook can read them. The window enters the
    // depot only afterwards: if the hook throws, it stays unregistered, and `CreateWindow` relies
    // on that to clean up.
    win.winName = path;
    win.winId = SnManager::instance().GetSn();
    win.InitWins();
    _winDepot.Set(win.winId, &win);
    return &win;
}

void WinsManager::Open(const WindowsOperData& open) {
    if (Windows* win = GetWin(open.prefab)) {
        // While a path is loading, a further open of it is dropped. The window then opens with the
        // data and callback of the first request.
        _openExistedWin(*win, open);
    } else if (!_loadingSn.Contains(open.prefab)) {
        StartLoad(open);
    }
}

void WinsManager::StartLoad(const WindowsOperData& open) {
    Freeze(0);
    Send(GameEventType::WINDOW_LOAD, {open.prefab});
    const Request request = std::make_shared<WindowsOperData>(open);
    // Must precede `LoadAsset`: a callback that came at once would otherwise find no entry and be
    // ignored.
    _loadingSn.Set(open.prefab, request);
    // The loader may keep this for long after a close, so it must not keep the scripts' data alive.
    const auto arrive = [path = open.prefab, waiting = std::weak_ptr(request)](const Value& asset) {
        Send(GameEventType::WINDOW_LOAD_COMPLEGE, {path});
        instance().LoadWinComplete(asset, waiting.lock());
    };
    AssetManager::LoadAsset(open.prefab, arrive);
}

void WinsManager::LoadWinComplete(const Value& asset, const Request& open) {
    // A load that a close has stopped still calls back when its path is next asked for.
    const Request* awaited = open ? _loadingSn.Find(open->prefab) : nullptr;
    // Compares the request itself, not just the path. If a path is opened, closed and opened again
    // during a load, only the newest request matches.
    if (!awaited || *awaited != open) return;
    // The entry goes before the window is built, and `open` keeps the request's data alive from
    // here on.
    _loadingSn.Remove(open->prefab);

    if (asset.IsAbsent()) {
        LogManager::instance().LogWarning("WinsManager open的回调 加载结果为null 请检查 prefab：" + open->prefab);
        return;
    }
    Windows* win = CreateWindow(asset, *open);
    if (!win) return;
    _setFrozenTimeByLayer(open->layerType, win->openForzen);
    win->activeTime = TimeUtil::unscaledTime;
    Awaken(*win, open->openData, open->openParam);
    if (open->back) open->back(win);
    Send(GameEventType::WINDOW_OPEN, {open->prefab});
}

Windows* WinsManager::CreateWindow(const Value& asset, const WindowsOperData& open) {
    GameObject* copy = nullptr;
    try {
        copy = Instantiate(&Require(asset.As<GameObject>()), UIManager::Instance().GetLayerGOUGUI(open.layerType));
        Windows* win = InitWin(Require(copy), open.prefab);
        PutOnTop(*win, open.layerType);
        return win;
    } catch (const std::exception& error) {
        LogManager::instance().LogWarning(
            fmt::format("WinsManager.instance:ReadyOpen加载回调出错--prefab:{}\n{},", open.prefab, error.what()));
        // A copy that never reached the depot is destroyed here, as nothing else would find it.
        // One that did is hidden by the close below and marked for the next disposal check.
        if (copy && !IsRegistered(copy->GetComponent<Windows>())) Destroy(copy);
        RealyCloseWin(open.prefab, true);
        return nullptr;
    }
}

void WinsManager::_openExistedWin(Windows& win, const WindowsOperData& open) {
    PutOnTop(win, open.layerType);
    win.activeTime = TimeUtil::unscaledTime;
    // Read before `OpenWins`, which makes the window alive. One that was alive only gets the new
    // data: its events are not added twice and no `WINDOW_OPEN` is sent.
    const bool wasAlive = win.isAlive();
    if (wasAlive) {
        if (!win.isShow()) win.RealShowWin();
        win.OpenWins(open.openData, open.openParam);
    } else {
        Awaken(win, open.openData, open.openParam);
    }
    if (open.back) open.back(&win);
    if (!wasAlive) Send(GameEventType::WINDOW_OPEN, {open.prefab});
    _setFrozenTimeByLayer(open.layerType, win.openForzen);
}

// Showing and closing.

void WinsManager::ShowWin(const std::string& path, const Value& param) {
    Windows* win = GetWin(path);
    if (!win) return;
    win->activeTime = TimeUtil::unscaledTime;
    // A closed window that is still kept comes back without `OpenWins`, so the alive flag and the
    // events, which the close took away, are restored here.
    if (!win->isAlive()) {
        win->SetAliveTrue();
        win->AddEvent();
    }
    win->ShowWin(param);
    Send(GameEventType::WINDOW_SHOW, {path, CheckNeedWindowBg(path, win->layerType)});
}

void WinsManager::HideWin(const std::string& path, const Value& param) {
    Windows* win = GetWin(path);
    if (!win) return;
    win->HideWin(param);
    Send(GameEventType::WINDOW_HIDE, {path});
}

void WinsManager::CloseWinDelayControl(const std::string& path, const Value& closeParam) {
    Windows* win = GetWin(path);
    // Without a window, the path may still be loading, so closing it means giving up the load.
    if (!win) {
        StopLoad(path);
        Send(GameEventType::WINDOW_LOAD_STOP, {path});
        return;
    }
    // Negative delays count as 0. With a `delayClose` of 0.5, the closing entry is served no
    // sooner than half a second from now.
    Freeze(std::max(win->delayClose, 0.0f));
    if (win->delayClose > 0) win->DelayRemove(closeParam);
    Send(GameEventType::WINDOW_LIEF_READY_CLOSE, {path});
}

void WinsManager::StopLoad(const std::string& path) {
    AssetManager::StopLoadAsset(path);
    // Lets go of the request, so a callback that still arrives finds nothing to open.
    _loadingSn.Remove(path);
}

void WinsManager::RealyCloseWin(const std::string& path, bool rightNowKill, const Value& closeParam) {
    Windows* win = GetWin(path);
    if (!win) return StopLoad(path);
    // Closing a closed window neither repeats the hooks nor moves `removeTime`, so its keep time
    // still runs from the first close.
    if (win->isAlive()) {
        win->RemoveEvent();
        win->Remove(closeParam);
        win->removeTime = ServerTimeManager::instance().curTime();
        Send(GameEventType::WINDOW_CLOSE, {path});
    }
    // Has to follow the block above, which would overwrite the 0 with the current time.
    if (rightNowKill) win->removeTime = 0;
    if (!win->IsDestroyed()) win->RealHideWin();
    win->activeTime = 0;
}

WinsManager::WindowList WinsManager::CloseWinType(eUILayer layer, const ListPtr& extraArray) {
    const WindowList windows = GetWindowsByLayer(layer, extraArray, false);
    for (const Handle<Windows>& win : windows) {
        // Closing one window may destroy another from the list, so each is checked again before
        // its name is read.
        if (IsRegistered(win.get())) RealyCloseWin(win->winName, false);
    }
    return windows;
}

// Disposal.

void WinsManager::KillWin(Windows& win) {
    // Out of the depot first, so that a `Dispose` hook that asks for this path no longer finds the
    // window being destroyed.
    Unregister(&win);
    SnManager::instance().DisposeSn(win.winId);
    win.Dispose();
    Destroy(win.GetGameObject());
    AssetManager::DestroyAsset(win.winName);
}

void WinsManager::KillAllWin() {
    DropRequests();
    ForEachWindow([&](Windows& win) {
        RealyCloseWin(win.winName, true);
        // Without this, `IsDisposable` would spare the window even in a forced check.
        if (win.keepTime == Windows::KeepForever) win.keepTime = 0;
    });
    CheckDispose(true);
    _winDepot.Clear();
    DropRequests();  // What the closing windows asked for belongs to the scripts that are ending.
}

void WinsManager::CheckDispose(bool force) {
    if (!force && WebUIAtlasManager::instance().checkLoad()) {
        Console::Log("有资源正在加载 不销毁窗体");
        return;
    }
    // Drops the entries of windows that were destroyed by other means.
    Unregister(nullptr);
    const double serverTime = ServerTimeManager::instance().curTime();
    ForEachWindow([&](Windows& win) {
        if (IsDisposable(win, serverTime)) KillWin(win);
    });
}

// Messages to the windows.

void WinsManager::updateAllWin(const std::string& updateType, const Value& data) {
    ForEachWindow([&](Windows& win) {
        // Hidden windows are alive and get the message; closed ones waiting for disposal do not.
        if (win.isAlive()) win.GUpdateWins(updateType, data);
    });
}

void WinsManager::UpdateOneWins(int winUpdateId, int cmd, const Value& data) {
    ForEachWindow([&](Windows& win) {
        // Ids need not be unique, and every living window with this one is called. Windows that
        // keep the default share -1.
        if (win.isAlive() && win.winUpdateId == winUpdateId) win.UpdateWins(winUpdateId, cmd, data);
    });
}

// Background rules.

void WinsManager::InitWindowBgSetting(const Table& settings) {
    // New settings replace the old ones entirely.
    _bgSettingDict.Clear();
    for (const auto& [layerName, rule] : settings)
        _bgSettingDict.Add(ConstData::NameToLayer(layerName.ToString()), ReadBgRule(rule));
}

bool WinsManager::CheckNeedWindowBg(std::string_view path, eUILayer layer) const {
    const LayerBgSettingInfo* rule = _bgSettingDict.Find(layer);
    if (path.empty() || !rule) return false;
    const bool isException = std::ranges::count(rule->exceptPrefabNameList, path) > 0;
    // A listed path gets the opposite of its layer's default. With a default of true, a listed
    // path gives `true != true`, so no background; with false, it gets one.
    return rule->defaultValue != isException;
}

// Queries.

Windows* WinsManager::GetWin(std::string_view path) const {
    // Also finds hidden windows and closed ones that are still kept, so a result does not mean
    // that the window is open.
    for (const auto& [id, win] : _winDepot) {
        if (win && win->winName == path) return win.get();
    }
    return nullptr;
}

bool WinsManager::isWindowShowing(std::string_view path) const {
    const auto opensPath = [&](const WindowsOperData& operation) {
        return operation.state == WindowsOperData::OPEN_STATE && operation.prefab == path;
    };
    if (_loadingSn.Contains(path) || (_nextFrameOpen && opensPath(*_nextFrameOpen))) return true;
    const Windows* win = GetWin(path);
    // An open that is merely queued counts as showing, even if a close for the same path is queued
    // behind it.
    return std::ranges::any_of(_openList, opensPath) || (win && IsOnScreen(*win));
}

bool WinsManager::HasWinOpenInLayer(eUILayer layer, const ListPtr& exceptList) const {
    const auto counts = [&](const WindowsOperData& operation) {
        return operation.layerType == layer && !IsListed(exceptList, operation.prefab);
    };
    return (_nextFrameOpen && counts(*_nextFrameOpen)) || std::ranges::any_of(_openList, counts) ||
           !GetWindowsByLayer(layer, exceptList, true).empty();
}

bool WinsManager::WinIsTopInLayer(std::string_view path) const {
    if (_nextFrameOpen && _nextFrameOpen->prefab == path) return true;
    const Windows* win = GetWin(path);
    if (!win || !IsOnScreen(*win)) return false;
    return std::ranges::none_of(GetWindowsByLayer(win->layerType, nullptr, true), [&](const Handle<Windows>& other) {
        // Only a strictly greater `winDepth` displaces a window. With depths 2, 2 and 1, both
        // windows at 2 are on top.
        return other->winName != path && other->winDepth > win->winDepth;
    });
}

WinsManager::WindowList WinsManager::GetWindowsByLayer(eUILayer layer, const ListPtr& extraArray,
                                                       bool onlyOpening) const {
    WindowList found;
    for (const auto& [id, win] : _winDepot) {
        // With `onlyOpening` false, closed windows that are still kept are returned too.
        if (!win || win->layerType != layer || IsListed(extraArray, win->winName)) continue;
        if (!onlyOpening || IsOnScreen(*win)) found.push_back(win);
    }
    return found;
}

bool WinsManager::CheckHasViewShow(const std::vector<std::string>& paths) const {
    return std::ranges::any_of(paths, [&](const std::string& path) {
        const Windows* win = GetWin(path);
        // Hidden windows count here, unlike in `isWindowShowing`, while queued and loading ones do
        // not.
        return win && win->isAlive();
    });
}

}  // namespace zorva::ui
