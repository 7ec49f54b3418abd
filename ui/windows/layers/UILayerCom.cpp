#include "ui/windows/layers/UILayerCom.h"

#include "base/Numbers.h"
#include "base/TypeBuilder.h"
#include "core/log/LogManager.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/Canvas.h"

namespace zorva::ui {

using namespace engine;

void UILayerCom::Describe(TypeBuilder<UILayerCom>& type) {
    type.Base<Behaviour>()
        .Field("Order", &UILayerCom::Order)
        .Field("IsUI", &UILayerCom::IsUI)
        .Field("IsRelativeToParent", &UILayerCom::IsRelativeToParent)
        .Field("RelativeOffset", &UILayerCom::RelativeOffset)
        .Field("IsAutoRestoreOnDestroy", &UILayerCom::IsAutoRestoreOnDestroy)
        .Property("Canvas", &UILayerCom::GetCanvas)
        .Method("SetLayer", &UILayerCom::SetLayer)
        .Method("RestoreLayer", &UILayerCom::RestoreLayer);
}

void UILayerCom::Start() {
    _isStarted = true;
    SetLayer();
}

void UILayerCom::OnDestroy() {
    if (!_isOrigHasCanvas) Destroy(_canvas.get());
    if (IsAutoRestoreOnDestroy) RestoreLayer();
}

Canvas* UILayerCom::GetCanvas() {
    if (!_canvas) {
        _isOrigHasCanvas = GetComponent<Canvas>() != nullptr;
        _canvas = GetGameObject()->GetOrAddComponent<Canvas>();
    }
    return _canvas.get();
}

void UILayerCom::SetLayer() {
    if (_isStarted) IsUI ? _set2D() : _set3D();
}

void UILayerCom::_setTarget() {
    _targetLayerID = KeepLayer;
    if (!IsRelativeToParent) {
        _targetOrder = Order;
        return;
    }
    const std::vector<Canvas*> canvases = GetComponentsInParent<Canvas>(true);
    const size_t ownCanvases = IsUI ? 1 : 0;
    for (size_t index = ownCanvases + RelativeOffset; index < canvases.size(); ++index) {
        const Canvas& above = *canvases[index];
        if (!above.GetOverrideSorting()) continue;
        _targetLayerID = above.GetSortingLayerID();
        _targetOrder = WrappingAdd(above.GetSortingOrder(), Order);
        return;
    }
    LogManager::instance().LogWarning("Can't find canvas parent: " + GetName());
}

void UILayerCom::_set2D() {
    Canvas& canvas = *GetCanvas();
    canvas.SetOverrideSorting(true);
    _setTarget();
    if (_targetLayerID != KeepLayer) canvas.SetSortingLayerID(_targetLayerID);
    canvas.SetSortingOrder(_targetOrder);
}

void UILayerCom::_set3D() {
    _setTarget();
    for (Renderer* renderer : GetComponentsInChildren<Renderer>(true)) {
        _stackDirtyObject.TryAdd(renderer, {renderer->sortingLayerID, renderer->sortingOrder});
        if (_targetLayerID != KeepLayer) renderer->sortingLayerID = _targetLayerID;
        renderer->sortingOrder = _targetOrder;
    }
}

void UILayerCom::RestoreLayer() {
    for (const auto& [renderer, original] : _stackDirtyObject) {
        if (!renderer) continue;
        renderer->sortingLayerID = original.OrigLayerID;
        renderer->sortingOrder = original.OrigLayerOrder;
    }
    _stackDirtyObject.Clear();
}

}  // namespace zorva::ui
