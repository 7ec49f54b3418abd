#pragma once

#include <memory>
#include <vector>

#include "engine/ui/events/EventData.h"

namespace zorva::engine {

class EventSystem;

/// Turns the moves, presses and releases of one finger, or of the mouse, into events. Owned by the event system.
class Pointer {
public:
    Pointer(EventSystem& system, int id);

    int GetId() const { return id; }
    /// Whether its last ray cast met a graphic.
    bool IsOverGraphic() const { return static_cast<bool>(event->pointerCurrentRaycast.gameObject); }

    /// Starts a frame: casts the ray, and sends exit and enter.
    void MoveTo(Vector2 screenPoint);
    void Press();
    /// Begins or continues a drag, if the pointer has moved far enough.
    void Drag();
    /// Sends up, click, drop and end of drag, in that order. A cancelled touch neither clicks nor drops.
    void Release(bool isCancelled);
    void Scroll(Vector2 notches);
    /// The finger is off the screen: it exits whatever it was over.
    void Leave() { Hover(nullptr); }

private:
    GameObject* Hit() const { return event->pointerCurrentRaycast.gameObject.get(); }
    void Hover(GameObject* object);
    void CountClick(GameObject* pressed);
    void BeginDrag();

    EventSystem& system;
    int id;
    std::shared_ptr<PointerEventData> event;
    /// Kept apart from the record, which handlers may change.
    Vector2 position;
    bool hasMoved = false;
    bool isPressed = false;
    /// The objects that have had an enter and no exit, innermost first.
    std::vector<Handle<GameObject>> hovered;
    Handle<GameObject> clickTarget;
    Handle<GameObject> lastPressed;
};

}  // namespace zorva::engine
