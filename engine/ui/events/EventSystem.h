#pragma once

#include <list>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Notification.h"
#include "engine/ui/events/EventData.h"
#include "engine/ui/events/Pointer.h"

namespace zorva::engine {

struct Touch;

/// Delivers the fingers, the mouse and the wheel to the graphics under them, just before the Update pass, and keeps
/// the selected object. A scene needs one; of several, the one enabled first is at work.
class EventSystem final : public Behaviour {
public:
    static void Describe(TypeBuilder<EventSystem>& type);

    /// Null when none is enabled.
    static EventSystem* Current();

    /// Whether any pointer, or the one with that id, is over a graphic. A finger counts up to and including the frame
    /// in which it is lifted.
    bool IsPointerOverGameObject(std::optional<int> pointerId = std::nullopt) const;

    /// The topmost graphic under a screen point.
    RaycastResult Raycast(Vector2 screenPoint);
    /// All of them, the topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);

    GameObject* GetSelected() const { return selected.get(); }
    /// Sends deselect and select. A call from one of their handlers is ignored. A press that hits no select handler
    /// of the selected object deselects it; controls select themselves when they are pressed.
    void SetSelected(GameObject* object);

    /// How far a pointer moves from its press before a drag begins.
    int pixelDragThreshold = 10;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class EventSystems;

    void Process();
    void ProcessFinger(const Touch& finger);
    void ProcessMouse();
    void DropLiftedPointers();
    Pointer& PointerOf(int id);
    void CollectHits(Vector2 screenPoint, bool onlyTopmost);

    std::list<Pointer> pointers;
    std::vector<RaycastResult> hits;
    std::shared_ptr<BaseEventData> selectionEvent = std::make_shared<BaseEventData>();
    Handle<GameObject> selected;
    Vector2 lastMousePosition;
    /// On a touch screen there is no mouse that could hover.
    bool hasMouse = false;
    bool isSelecting = false;
    bool wasInterrupted = false;
};

}  // namespace zorva::engine
