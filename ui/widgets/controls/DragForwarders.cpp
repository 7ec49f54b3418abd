/*
 * Passes drags on to scroll views. DragParentScrollRect sends its events through Forward, which
 * lets LockAxis edit the event before the views get it; the first OnBeginDrag collects those
 * views, and Forward does nothing until then. DragScrollRect passes events unchanged to its one
 * target.
 */
#include "ui/widgets/controls/DragForwarders.h"

#include "base/TypeBuilder.h"

namespace zorva::ui {

using namespace engine;

void DragParentScrollRect::OnBeginDrag(PointerEventData& event) {
    if (!std::exchange(_isInited, true)) {
        const std::vector<ScrollRect*> views = GetComponentsInParent<ScrollRect>(true);
        scrollRectInParent.assign(views.begin(), views.end());
    }
    // Cleared for each drag, or the axis of the last one would still be locked.
    _isEnableCheckDir = false;
    RecordStart(event);
    Forward(&ScrollRect::OnBeginDrag, event);
}

void DragParentScrollRect::RecordStart(const PointerEventData& event) {
    _dragStartVec2 = event.position;
    _isDragVertical = std::abs(event.delta.y) > std::abs(event.delta.x);
}

void DragParentScrollRect::LockAxis(PointerEventData& event) {
    if (!_isEnableCheckDir) {
        const float threshold = CheckDragDirThreshold;
        // Compares squares: at a threshold of 10, a move of (6, 7) gives 85 and stays free, while
        // (6, 8) gives 100 and locks.
        if (threshold <= 0 || (event.position - _dragStartVec2).SqrMagnitude() < threshold * threshold) return;
        _isEnableCheckDir = true;
        // Recorded anew, so the drag is held at the point where it locks, not where it began.
        RecordStart(event);
    }
    const int heldAxis = _isDragVertical ? 0 : 1;
    event.position[heldAxis] = _dragStartVec2[heldAxis];
    event.delta[heldAxis] = 0;
}

void DragParentScrollRect::Forward(void (ScrollRect::*handler)(PointerEventData&), PointerEventData& event) {
    if (!_isInited) return;
    LockAxis(event);
    // The index may equal Count, so a Count of 1 serves views 0 and 1.
    for (int i = 0; i < std::ssize(scrollRectInParent) && (Count == 0 || i <= Count); ++i) {
        if (ScrollRect* view = scrollRectInParent[i].get()) (view->*handler)(event);
    }
}

void DragParentScrollRect::Describe(TypeBuilder<DragParentScrollRect>& type) {
    type.Base<UIBehaviour>()
        .Field("Count", &DragParentScrollRect::Count)
        .Field("CheckDragDirThreshold", &DragParentScrollRect::CheckDragDirThreshold);
}

void DragScrollRect::Start() {
    if (!target) target = GetComponentInParent<ScrollRect>();
}

void DragScrollRect::OnBeginDrag(PointerEventData& event) {
    if (target) target->OnBeginDrag(event);
}

void DragScrollRect::OnDrag(PointerEventData& event) {
    if (target) target->OnDrag(event);
}

void DragScrollRect::OnEndDrag(PointerEventData& event) {
    if (target) target->OnEndDrag(event);
}

void DragScrollRect::Describe(TypeBuilder<DragScrollRect>& type) {
    type.Base<Behaviour>().Field("target", &DragScrollRect::target);
}

}  // namespace zorva::ui
