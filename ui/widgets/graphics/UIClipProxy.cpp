/*
 * Takes the clipping calls that a mask makes on this object and repeats them on a list of other
 * graphics, then raises an event with the same arguments. Awake settles the list, Start and later
 * enables register with the mask, and OnDisable undoes that and resets the targets.
 */
#include "ui/widgets/graphics/UIClipProxy.h"

#include "base/TypeBuilder.h"
#include "ui/widgets/ScopedValue.h"

namespace zorva::ui {

template <class Visitor>
void UIClipProxy::ForEachTarget(Visitor visit) {
    // The list may lead back here, directly or through another proxy.
    if (isForwarding) return;
    // A call that comes back here during the walk still runs the base method and the event, but
    // does not walk the list again, so a loop of proxies ends.
    const ScopedValue forwarding(isForwarding, true);
    for (const Handle<MaskableGraphic>& graphic : _maskableList) {
        // Targets may have been destroyed since Awake, and the search there finds the proxy itself
        // too.
        if (graphic && graphic != this) visit(*graphic);
    }
}

void UIClipProxy::Cull(engine::Rect clipRect, bool isValid) {
    MaskableGraphic::Cull(clipRect, isValid);
    ForEachTarget([&](MaskableGraphic& graphic) { graphic.Cull(clipRect, isValid); });
    onCull.Invoke(clipRect, isValid);
}

void UIClipProxy::SetClipRect(engine::Rect clipRect, bool isValid) {
    MaskableGraphic::SetClipRect(clipRect, isValid);
    ForEachTarget([&](MaskableGraphic& graphic) { graphic.SetClipRect(clipRect, isValid); });
    onSetClipRect.Invoke(clipRect, isValid);
}

void UIClipProxy::OnAttached() {
    EmptyMarkable::OnAttached();
    SetMaskable(false);  // Or it would also join and leave masks as other graphics do.
}

void UIClipProxy::Awake() {
    _maskableList = _manualMaskables;
    if (!_maskableList.empty()) return;
    for (MaskableGraphic* graphic : GetComponentsInChildren<MaskableGraphic>(true)) _maskableList.emplace_back(graphic);
}

void UIClipProxy::OnEnable() {
    EmptyMarkable::OnEnable();
    // The first enable comes before Start, which joins the mask itself. Joining here as well would
    // register twice.
    if (_isStarted) JoinMask();
}

void UIClipProxy::Start() {
    _isStarted = true;
    JoinMask();
}

void UIClipProxy::OnDisable() {
    EmptyMarkable::OnDisable();
    if (!_lastMask) return;
    // The handle is emptied first, so another disable without a new mask stops at the check above.
    std::exchange(_lastMask, nullptr)->RemoveClippable(*this);
    ForEachTarget([](MaskableGraphic& graphic) { graphic.ResetClipping(); });
}

void UIClipProxy::JoinMask() {
    _lastMask = GetComponentInParent<engine::RectMask2D>(true);
    if (_lastMask) _lastMask->AddClippable(*this);
}

void UIClipProxy::Describe(TypeBuilder<UIClipProxy>& type) {
    type.Base<EmptyMarkable>()
        .Field("_manualMaskables", &UIClipProxy::_manualMaskables)
        .Hidden()
        .Field("onCull", &UIClipProxy::onCull)
        .Field("onSetClipRect", &UIClipProxy::onSetClipRect);
}

}  // namespace zorva::ui
