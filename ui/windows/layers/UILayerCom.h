#pragma once

#include "base/Handle.h"
#include "base/OrderedMap.h"
#include "engine/scene/Behaviour.h"

namespace zorva::engine {
class Canvas;
class Renderer;
}  // namespace zorva::engine

namespace zorva::ui {

/// Draws a part of a window, or the renderers in it, at a sorting order that follows the window's.
class UILayerCom final : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<UILayerCom>& type);

    /// Does nothing before the start hook, which calls it.
    void SetLayer();
    /// Gives the renderers the layers and orders that they had before the first `SetLayer`.
    void RestoreLayer();
    /// The object's canvas, which is added when there is none.
    engine::Canvas* GetCanvas();

    int16_t Order = 0;
    /// Sorts a canvas on this object; otherwise the renderers on and below it.
    bool IsUI = false;
    /// `Order` counts from the nearest sorting canvas above, whose sorting layer is taken too.
    bool IsRelativeToParent = true;
    /// How many canvases to pass over on the way up.
    uint8_t RelativeOffset = 0;
    bool IsAutoRestoreOnDestroy = false;

private:
    static constexpr int KeepLayer = -1;

    struct DirtyObject {
        int OrigLayerID;
        int OrigLayerOrder;
    };

    void Start() override;
    void OnDestroy() override;
    void _setTarget();
    void _set2D();
    void _set3D();

    Handle<engine::Canvas> _canvas;
    bool _isOrigHasCanvas = false;
    int _targetOrder = 0;
    int _targetLayerID = KeepLayer;
    bool _isStarted = false;
    OrderedMap<Handle<engine::Renderer>, DirtyObject> _stackDirtyObject;
};

}  // namespace zorva::ui
