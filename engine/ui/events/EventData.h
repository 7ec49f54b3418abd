#pragma once

#include "base/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace zorva::engine {

/// What a ray from the pointer met. Without a game object it met nothing.
struct RaycastResult {
    static void Describe(TypeBuilder<RaycastResult>& type);

    Handle<GameObject> gameObject;
    /// Null for an overlay canvas.
    Handle<Camera> camera;
    Vector3 worldPosition;
    Vector2 screenPosition;
    float distance = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
};

/// What a selection event carries.
class BaseEventData : public Object {
public:
    static void Describe(TypeBuilder<BaseEventData>& type);

    /// Set by a handler that has dealt with the event, for the others to see.
    bool used = false;
};

/// The state of one pointer. All handlers of the pointer get this same record and may change it; a changed position
/// or movement lasts until the next frame. Shared, since scripts may keep it.
class PointerEventData : public BaseEventData {
public:
    static void Describe(TypeBuilder<PointerEventData>& type);

    Camera* GetPressEventCamera() const { return pointerPressRaycast.camera.get(); }
    Camera* GetEnterEventCamera() const { return pointerCurrentRaycast.camera.get(); }

    /// The finger's id; -1 for the mouse.
    int pointerId = 0;
    /// In screen pixels.
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    /// The object under the pointer, the one that took the press, and the one that takes a drag.
    Handle<GameObject> pointerEnter;
    Handle<GameObject> pointerPress;
    Handle<GameObject> pointerDrag;

    bool eligibleForClick = false;
    bool dragging = false;
    /// A handler may clear it, before the drag begins, to be dragged by the least movement.
    bool useDragThreshold = true;
    /// Counts presses in quick succession on one object, from 1.
    int clickCount = 0;
    /// The unscaled time of the last press.
    float clickTime = 0;
};

}  // namespace zorva::engine
