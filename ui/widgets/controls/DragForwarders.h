#pragma once

#include <vector>

#include "engine/ui/controls/ScrollRect.h"

// Components that hand a drag on their object to scroll views which would not hear of it otherwise.
namespace zorva::ui {

/// Hands it to the scroll views on and above its object, as they were at the first drag, and locks it to one axis.
/// The lock edits the pointer's record, so the handlers after it see the locked drag too.
class DragParentScrollRect : public engine::UIBehaviour,
                             public engine::IBeginDragHandler,
                             public engine::IDragHandler,
                             public engine::IEndDragHandler {
public:
    static void Describe(TypeBuilder<DragParentScrollRect>& type);

    void OnBeginDrag(engine::PointerEventData& event) override;
    void OnDrag(engine::PointerEventData& event) override { Forward(&engine::ScrollRect::OnDrag, event); }
    void OnEndDrag(engine::PointerEventData& event) override { Forward(&engine::ScrollRect::OnEndDrag, event); }

    /// How many views beyond the nearest get the drag; 0 for all.
    int Count = 1;
    /// The pixels after which the axis is chosen; never, unless positive.
    float CheckDragDirThreshold = 10;

private:
    void RecordStart(const engine::PointerEventData& event);
    void LockAxis(engine::PointerEventData& event);
    void Forward(void (engine::ScrollRect::*handler)(engine::PointerEventData&), engine::PointerEventData& event);

    std::vector<Handle<engine::ScrollRect>> scrollRectInParent;
    bool _isInited = false;
    bool _isEnableCheckDir = false;
    bool _isDragVertical = false;
    engine::Vector2 _dragStartVec2;
};

/// Hands it to one scroll view.
class DragScrollRect : public engine::Behaviour,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
public:
    static void Describe(TypeBuilder<DragScrollRect>& type);

    void OnBeginDrag(engine::PointerEventData& event) override;
    void OnDrag(engine::PointerEventData& event) override;
    void OnEndDrag(engine::PointerEventData& event) override;

    /// By default the nearest on or above its object.
    Handle<engine::ScrollRect> target;

protected:
    void Start() override;
};

}  // namespace zorva::ui
