#pragma once

#include <array>

#include "engine/math/Rect.h"
#include "engine/scene/Transform.h"

namespace zorva::engine {

/// The transform of a UI object: a rectangle placed by two anchors in its parent's rectangle. Its size is the distance
/// between the anchors plus the size delta; its pivot lies at the anchored position from the matching point between
/// them. Every change takes effect at once, down the hierarchy.
class RectTransform final : public Transform {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    /// Bottom left, top left, top right, bottom right.
    using Corners = std::array<Vector3, 4>;

    static void Describe(TypeBuilder<RectTransform>& type);

    /// Null for null and for a plain transform.
    static RectTransform* Of(Transform* transform);

    /// In its own space, where the pivot is the origin.
    Rect GetRect() const { return rect; }

    Vector2 GetAnchorMin() const { return anchorMin; }
    Vector2 GetAnchorMax() const { return anchorMax; }
    Vector2 GetAnchoredPosition() const { return anchoredPosition; }
    Vector3 GetAnchoredPosition3D() const { return Vector3(anchoredPosition, GetLocalPosition().z); }
    Vector2 GetSizeDelta() const { return sizeDelta; }
    Vector2 GetPivot() const { return pivot; }
    void SetAnchorMin(Vector2 value) { Change(anchorMin, value); }
    void SetAnchorMax(Vector2 value) { Change(anchorMax, value); }
    void SetAnchors(Vector2 min, Vector2 max);
    void SetAnchoredPosition(Vector2 value) { Change(anchoredPosition, value); }
    void SetAnchoredPosition3D(Vector3 value);
    void SetSizeDelta(Vector2 value) { Change(sizeDelta, value); }
    void SetPivot(Vector2 value) { Change(pivot, value); }

    /// From the lower anchor to the bottom-left corner, and from the upper anchor to the top-right corner.
    Vector2 GetOffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vector2 GetOffsetMax() const { return GetOffsetMin() + sizeDelta; }
    void SetOffsetMin(Vector2 value) { SetOffsets(value, GetOffsetMax()); }
    void SetOffsetMax(Vector2 value) { SetOffsets(GetOffsetMin(), value); }
    void SetOffsets(Vector2 min, Vector2 max);

    /// Covers the parent exactly, from now on.
    void StretchOverParent();
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors the rectangle to one edge of its parent.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    Corners GetLocalCorners() const;
    Corners GetWorldCorners() const;

private:
    friend class RebuildRegistry;

    void OnAttached() override;
    void OnLocalPositionSet() override;
    void OnParentSet() override { Refresh(); }

    Rect ParentRect() const;
    /// Where the pivot would be in the parent's space with an anchored position of zero.
    Vector2 AnchorPoint(Rect parentRect) const;
    void Change(Vector2& field, Vector2 value);
    void Refresh();

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};
    Vector2 pivot{0.5f, 0.5f};
    Rect rect{-50, -50, 100, 100};
    bool isQueuedForLayout = false;
};

}  // namespace zorva::engine
