#pragma once

#include <vector>

#include "engine/ui/events/UIEvent.h"
#include "engine/ui/graphics/Masks.h"
#include "ui/widgets/graphics/EmptyMarkable.h"

namespace zorva::ui {

/// Passes the clipping of the nearest rectangle mask on to graphics which that does not reach, such as those under a
/// canvas with its own sorting. It finds the mask when it starts and whenever it is enabled again.
class UIClipProxy : public EmptyMarkable {
public:
    /// The clip rectangle, and whether anything is left of it.
    using ClippableEvent = engine::UIEvent<engine::Rect, bool>;

    static void Describe(TypeBuilder<UIClipProxy>& type);

    void Cull(engine::Rect clipRect, bool isValid) override;
    void SetClipRect(engine::Rect clipRect, bool isValid) override;

    ClippableEvent onCull;
    ClippableEvent onSetClipRect;

protected:
    void OnAttached() override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void JoinMask();
    template <class Visitor>
    void ForEachTarget(Visitor visit);

    /// When there are none, it serves the graphics that are below it when it wakes.
    std::vector<Handle<MaskableGraphic>> _manualMaskables;
    std::vector<Handle<MaskableGraphic>> _maskableList;
    Handle<engine::RectMask2D> _lastMask;
    bool _isStarted = false;
    bool isForwarding = false;
};

}  // namespace zorva::ui
