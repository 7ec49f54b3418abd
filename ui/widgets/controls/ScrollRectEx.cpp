/*
 * Ties a scroll view's value changes and the three phases of a drag to script functions. Each
 * method that adds a function first hands the new owner to all four listeners, then binds its own
 * function to the matching event. The drag handlers let the base scroll view act first and raise
 * their event afterwards, so listeners see the result of that step. Destruction releases every
 * listener from its event.
 */
#include "ui/widgets/controls/ScrollRectEx.h"

#include "base/TypeBuilder.h"

namespace zorva::ui {

using namespace engine;

// Each listener stores its own owner, so functions bound earlier would keep the former one if only
// the new listener were told.
void ScrollRectEx::ShareOwner(const LuaTablePtr& owner) {
    for (ScriptListener* each : {&_callOnValueChange, &_callBeginDrag, &_callDrag, &_callEndDrag})
        each->SetOwner(owner);
}

void ScrollRectEx::Add(LuaTablePtr owner, LuaFunctionPtr callOnValueChange) {
    AddDrag(std::move(owner), std::move(callOnValueChange), true);
}

void ScrollRectEx::AddDrag(LuaTablePtr owner, LuaFunctionPtr callOnValueChange, bool isRemoveAll) {
    if (isRemoveAll) onValueChanged.RemoveAllListeners();
    // This has to precede the next line, which moves `owner` away.
    ShareOwner(owner);
    _callOnValueChange.Bind(std::move(owner), std::move(callOnValueChange));
    // The lambda looks up the bound function when the event fires. After one call that clears and
    // one that does not, two lambdas are attached, and the newest function runs twice for each
    // change.
    onValueChanged.AddListener([this](Vector2 position) { _callOnValueChange.Call(position); });
}

void ScrollRectEx::AddOnBeginDrag(LuaTablePtr owner, LuaFunctionPtr callBeginDrag) {
    ShareOwner(owner);
    _callBeginDrag.Listen(onBeginDrag, std::move(owner), std::move(callBeginDrag));
}

void ScrollRectEx::AddOnDrag(LuaTablePtr owner, LuaFunctionPtr call) {
    ShareOwner(owner);
    _callDrag.Listen(onDrag, std::move(owner), std::move(call));
}

void ScrollRectEx::AddOnEndDrag(LuaTablePtr owner, LuaFunctionPtr callEndDrag) {
    ShareOwner(owner);
    _callEndDrag.Listen(onEndDrag, std::move(owner), std::move(callEndDrag));
}

void ScrollRectEx::ResetPosition() {
    // Up is (0, 1): 0 on the horizontal axis is the left edge, and 1 on the vertical axis is the
    // top. An axis within 0.001 of its goal is not set again.
    constexpr Vector2 topLeft = Vector2::Up;
    for (const int axis : {0, 1}) {
        if (std::abs(GetNormalized(axis) - topLeft[axis]) > 0.001f) SetNormalized(axis, topLeft[axis]);
    }
}

bool ScrollRectEx::ContentFits() const {
    // One axis decides. A view that scrolls both ways is judged by its height alone.
    const int axis = vertical ? 1 : 0;
    // The content's size is never given as less than the view's.
    return math::Approximately(GetContentSize()[axis], GetViewRect().GetRect().Size()[axis]);
}

void ScrollRectEx::OnBeginDrag(PointerEventData& event) {
    // Returning here also keeps the start of the drag from the base class, while later steps and
    // the end are still passed on to it.
    if (IsCancelDragIfFits && ContentFits()) return;
    ScrollRect::OnBeginDrag(event);
    onBeginDrag.Invoke(GetNormalizedPosition());
}

void ScrollRectEx::OnDrag(PointerEventData& event) {
    ScrollRect::OnDrag(event);
    onDrag.Invoke(event);
}

void ScrollRectEx::OnEndDrag(PointerEventData& event) {
    ScrollRect::OnEndDrag(event);
    onEndDrag.Invoke(GetNormalizedPosition());
}

void ScrollRectEx::OnDestroy() {
    _callOnValueChange.Release(onValueChanged);
    _callBeginDrag.Release(onBeginDrag);
    _callDrag.Release(onDrag);
    _callEndDrag.Release(onEndDrag);
}

void ScrollRectEx::Describe(TypeBuilder<ScrollRectEx>& type) {
    type.Base<ScrollRect>()
        .Field("onBeginDrag", &ScrollRectEx::onBeginDrag)
        .Field("onDrag", &ScrollRectEx::onDrag)
        .Field("onEndDrag", &ScrollRectEx::onEndDrag)
        .Field("IsCancelDragIfFits", &ScrollRectEx::IsCancelDragIfFits)
        .Method("Add", &ScrollRectEx::Add)
        .Named("owner", "call")
        .Method("AddDrag", &ScrollRectEx::AddDrag)
        .Method("AddOnBeginDrag", &ScrollRectEx::AddOnBeginDrag)
        .Method("AddOnDrag", &ScrollRectEx::AddOnDrag)
        .Method("AddOnEndDrag", &ScrollRectEx::AddOnEndDrag)
        .Method("ResetPosition", &ScrollRectEx::ResetPosition);
}

}  // namespace zorva::ui
