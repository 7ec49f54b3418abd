#pragma once

#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/events/Raycasting.h"
#include "engine/ui/text/TextStyle.h"

namespace zorva::ui {

enum class eUIAnchor { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

/// Static helpers for placing rectangles.
class UGUIEx {
public:
    static void Describe(TypeBuilder<UGUIEx>& type);

    /// The middle of an edge in the world, given a pivot in the middle and the anchors together.
    static engine::Vector3 GetLeft(const engine::RectTransform& rect) { return Edge(rect, engine::Vector2::Left); }
    static engine::Vector3 GetRight(const engine::RectTransform& rect) { return Edge(rect, engine::Vector2::Right); }
    static engine::Vector3 GetTop(const engine::RectTransform& rect) { return Edge(rect, engine::Vector2::Up); }
    static engine::Vector3 GetBottom(const engine::RectTransform& rect) { return Edge(rect, engine::Vector2::Down); }

    /// Through the UGUIAnchor of the component's object, which gets one if need be.
    static void SetAbsAnchor(engine::Component& component, engine::GameObject& target, float left, float bot,
                             float right, float top);
    /// Makes the rectangle enclose its children, inactive ones too, which stay where they are.
    static void SetToChildBounds(engine::RectTransform& rect);

    /// (0, 0) for a value that is none of the nine.
    static engine::Vector2 GetAnchorPoint(eUIAnchor anchor);
    static eUIAnchor GetAnchorTypeByPivot() { return eUIAnchor::Top; }
    static engine::TextAnchor GetTextAnchorByPivot() { return engine::TextAnchor::UpperLeft; }

    static void SetBlockingMask(engine::GraphicRaycaster* raycaster, int layerMask);

private:
    static engine::Vector3 Edge(const engine::RectTransform& rect, engine::Vector2 direction);
};

}  // namespace zorva::ui
