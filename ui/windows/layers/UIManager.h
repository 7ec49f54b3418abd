#pragma once

#include "base/Callback.h"
#include "engine/math/Vector2.h"
#include "ui/widgets/eUILayer.h"

namespace zorva::engine {
class Camera;
class Canvas;
class CanvasScaler;
class GameObject;
class RectTransform;
class Transform;
}  // namespace zorva::engine

namespace zorva::ui {

/// The start scene's object "UGUI_Root": builds a canvas under it for each layer, hands out the sorting orders that
/// stack a layer's windows, and tells the UI's size. To scripts it also carries the widgets' gray materials and press
/// hook. Owned by the engine.
class UIManager : public Object {
public:
    static void Describe(TypeBuilder<UIManager>& type);
    static UIManager& Instance();

    /// A window's sub-canvases may use the nine orders above its own.
    static constexpr int16_t ORDER_MAX_COUNT_PER_WIN = 10;
    static constexpr int16_t ORDER_LIMIT = 32757;

    /// Once until the next restart. Throws when the scene has no root or no "UGUI_Root/Camera".
    void Init();
    /// Destroys the root with all its windows. The sorting counters go on.
    void OnGameRestart();

    /// Throws while the layers are not built.
    engine::Transform* GetLayerGOUGUI(eUILayer layer) const;
    /// Searches by name; null when it is not there.
    engine::Transform* GetLayerTransform(eUILayer layer) const;
    engine::Camera* GetUICamera() const;
    engine::CanvasScaler* GetCanvasScaler() const;
    engine::Canvas* RootCanvas();
    engine::RectTransform* RootCanvasRectTransform();

    /// The screen in UI units, when its height is the reference height.
    int LayoutW() const;
    int LayoutH() const;
    int GetUIActiveHeight() const { return ReferenceHeight(); }
    /// These two are swapped, and the scripts rely on it.
    int GetUIManualWidth() const { return ReferenceHeight(); }
    int GetUIManualHeight() const;
    /// The reference width over the reference height.
    float GetUISize() const;
    /// How many whole times the screen's height fits into the reference height.
    float HeightRatio() const;
    bool GetUIFixWidth() const;
    bool GetUIFixHeight() const;

    static bool IsOverUI();
    /// Swaps left and right; doing it again undoes it.
    void LanguageTransCamera();

    /// The layer's next order, above all that it has handed out.
    static int16_t GetSortingOrder(eUILayer layer);
    /// Whether the layer has run out of orders.
    static bool IsNeedRefreshAllOrder(eUILayer layer);
    static void ClearSortingOrder(eUILayer layer);

    Handle<engine::Camera> ui_camera;

private:
    void _initRoot();
    int ReferenceHeight() const;
    int ToLayoutUnits(int pixels) const;

    OrderedMap<eUILayer, int16_t> _dictCurrentOrder;
    OrderedMap<eUILayer, Handle<engine::Transform>> _dictLayer2Transform;
    Handle<engine::CanvasScaler> _canvasScaler;
    Handle<engine::Canvas> _rootCanvas;
    bool _isInited = false;
};

}  // namespace zorva::ui
