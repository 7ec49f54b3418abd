#include "ui/windows/LuaWindows.h"

#include <cmath>

#include "base/Numbers.h"
#include "base/TypeBuilder.h"
#include "core/log/LogManager.h"
#include "engine/device/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "resources/AssetManager.h"
#include "scripting/components/LuaItems.h"
#include "scripting/host/LuaManager.h"
#include "scripting/host/LuaSvr.h"
#include "ui/windows/layers/ConstData.h"
#include "ui/windows/layers/UILayerCom.h"
#include "ui/windows/layers/UIManager.h"

namespace zorva::ui {

using namespace engine;

namespace {

constexpr Vector3 outOfSight{100'000, 0, 0};

/// By value: the function may make its holder let go of the table.
void CallIfDefined(LuaTablePtr table, std::string_view name, const ListPtr& arguments) {
    if (const LuaFunctionPtr function = table ? FindLuaFunction(*table, name) : nullptr)
        function->CallMethod(table, arguments);
}

}  // namespace

void LuaWindows::Describe(TypeBuilder<LuaWindows>& type) {
    type.Base<Windows>()
        .Field("luaPath", &LuaWindows::luaPath)
        .Field("luaItemsAutoActive", &LuaWindows::luaItemsAutoActive)
        .Field("autoClearLabel", &LuaWindows::autoClearLabel)
        .Field("paramsLen", &LuaWindows::paramsLen)
        .Field("parmasList", &LuaWindows::parmasList)
        .Property("Canvas", &LuaWindows::GetCanvas)
        .Method("GetParamsIndex", &LuaWindows::GetParamsIndex)
        .Method("InitCanvas", &LuaWindows::InitCanvas)
        .Method("SetOrder", &LuaWindows::SetOrder);
    type.Field("_luaInstance", &LuaWindows::_luaInstance).Transient();
}

void LuaWindows::Awake() {
    Windows::Awake();
    if (luaItemsAutoActive) {
        for (LuaItems* item : GetComponentsInChildren<LuaItems>(true)) {
            if (!item->IsDestroyed()) item->GetGameObject()->SetActive(true);
        }
    }
    if (luaPath.empty() || !LuaManager::luaSvr) return;
    _luaInstance = LuaManager::luaSvr->GetLuaTable(luaPath);
    CallIfDefined(_luaInstance, "Awake", MakeList({this}));
}

void LuaWindows::Start() {
    if (!_luaInstance) return;
    const bool wasAlive = isAlive();
    CallStartWindow();
    if (!_luaInstance) return;
    updates = {FindLuaFunction(*_luaInstance, "Update"), FindLuaFunction(*_luaInstance, "FixedUpdate")};

    const bool hasClosedItself = wasAlive && !isAlive();
    if (hasClosedItself) {
        _isStart = true;
        return;
    }
    // The root runs it, so that it goes on while the window is hidden.
    _startCoroutine = AssetManager::gameStartMono->StartRoutine(OpenAfterLayout(this));
}

void LuaWindows::CallStartWindow() {
    const LuaTablePtr table = _luaInstance;
    const LuaFunctionPtr start = table->GetFunction("StartWindow");
    if (!start) Throw<NullError>("The window script \"{}\" has no \"StartWindow\"", luaPath);

    const Value channel = start->call(table, this);
    if (channel.IsAbsent()) {
        LogManager::instance().LogWarning("窗口打开出现异常 请检查 是否 缺少了窗口打开的参数： luaPath:" + luaPath);
    } else {
        winUpdateId = ParseInt32(channel.ToString());
    }
}

Routine LuaWindows::OpenAfterLayout(Handle<LuaWindows> window) {
    window->restingPosition = window->GetTransform()->GetLocalPosition();
    window->GetTransform()->SetLocalPosition(outOfSight);
    for (int frame = 0; frame < ConstData::DELAY_OPEN_WIN_FRAME; ++frame) co_await Wait::NextFrame();

    window->EndDelayedOpen();
    window->OpenWins(Value(window->_dataObj), Value(window->_openParam));
    if (window && window->IsActiveAndEnabled()) window->AddEvent();
}

void LuaWindows::EndDelayedOpen() {
    if (!_startCoroutine) return;
    std::exchange(_startCoroutine, nullptr)->Stop();
    _isStart = true;
    GetTransform()->SetLocalPosition(restingPosition);
}

void LuaWindows::OnDestroy() {
    ReleaseScript();
    Windows::OnDestroy();
}

void LuaWindows::ReleaseScript() {
    if (_startCoroutine) std::exchange(_startCoroutine, nullptr)->Stop();
    _luaInstance = nullptr;
    updates = {};
    _dataObj = _openParam = {};
}

Canvas* LuaWindows::GetCanvas() {
    if (!_canvas) _canvas = GetComponent<Canvas>();
    return _canvas.get();
}

void LuaWindows::OnInitParent() {
    ApplySideInsets();
    InitCanvas();
}

/// The notch of a device held sideways may be on either side.
void LuaWindows::ApplySideInsets() {
    RectTransform* rect = RectTransform::Of(GetTransform());
    if (!rect) return;
    const float rootHeight = Require(UIManager::Instance().RootCanvasRectTransform()).GetRect().height;
    const float notchShare = static_cast<float>(LuaManager::windowsTopAnchorSize) / Screen::GetSize().y;
    const float inset = std::trunc(notchShare * rootHeight);
    rect->SetOffsets({inset, 0}, {-inset, 0});
}

void LuaWindows::InitCanvas() {
    Canvas* canvas = GetCanvas();
    if (!canvas) return;
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName(ConstData::GetLayerName(layerType).value_or(""));
}

void LuaWindows::SetOrder(int order) {
    Canvas* canvas = GetCanvas();
    if (!canvas) return;
    canvas->SetSortingOrder(order);
    for (UILayerCom* follower : GetComponentsInChildren<UILayerCom>(true)) follower->SetLayer();
}

void LuaWindows::OpenWins(const Value& data, const Value& openParam) {
    SetAliveTrue();
    _dataObj = data;
    _openParam = openParam;
    if (!IsStarted()) return;
    Windows::OpenWins(data, openParam);
    Forward("OpenWins", {data, openParam});
}

void LuaWindows::GUpdateWins(const std::string& updateType, const Value& data) {
    if (IsStarted()) Forward("GUpdateWins", {updateType, data});
}

void LuaWindows::UpdateWins(int updateId, int cmd, const Value& data) {
    if (IsStarted()) Forward("UpdateWins", {updateId, cmd, data});
}

void LuaWindows::ShowWin(const Value& param) {
    Windows::ShowWin(param);
    ForwardOptional("ShowWin", param);
}

void LuaWindows::HideWin(const Value& param) {
    Windows::HideWin(param);
    ForwardOptional("HideWin", param);
}

void LuaWindows::AddEvent() {
    if (!IsStarted()) return;
    updates.Add(_luaInstance);
    Forward("AddEvent");
}

void LuaWindows::RemoveEvent() {
    if (!IsStarted()) return;
    updates.Remove(_luaInstance);
    Forward("RemoveEvent");
}

void LuaWindows::DelayRemove(const Value& closeParam) {
    Windows::DelayRemove(closeParam);
    Forward("DelayRemove");
}

void LuaWindows::Remove(const Value& closeParam) {
    Windows::Remove(closeParam);
    EndDelayedOpen();
    ForwardOptional("Remove", closeParam);
}

void LuaWindows::Dispose() {
    Forward("Dispose");
    ReleaseScript();
}

void LuaWindows::Forward(std::string_view function, const List& arguments) {
    if (!_luaInstance) return;
    const ListPtr shared = std::make_shared<List>(arguments);
    for (LuaItems* item : GetComponentsInChildren<LuaItems>(true)) {
        if (!item->IsDestroyed()) CallIfDefined(item->luaTable(), function, shared);
    }
    CallIfDefined(_luaInstance, function, shared);
}

void LuaWindows::ForwardOptional(std::string_view function, const Value& param) {
    Forward(function, param.IsAbsent() ? List() : List{param});
}

}  // namespace zorva::ui
