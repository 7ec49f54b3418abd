#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/anim/tween/Ease.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "ui/widgets/layout/ScrollerCell.h"
#include "ui/widgets/layout/ScrollerLines.h"

namespace zorva::ui {

class RecyclingScroller;

/// What a scroller shows. Any of these may throw, reload the scroller or destroy it.
class IScrollerSource {
public:
    virtual int GetNumberOfCells(RecyclingScroller* scroller) = 0;
    /// Along the scroll axis. A grid does not ask.
    virtual float GetCellViewSize(RecyclingScroller* scroller, int dataIndex) = 0;
    /// Takes a cell with `TakeCell`, and fills it.
    virtual ScrollerCell& GetCellView(RecyclingScroller* scroller, int dataIndex) = 0;

protected:
    ~IScrollerSource() = default;
};

/// A list of any length in the scroll view on its object. Only the cells in view exist, in a layout group between two
/// padders that stand for the rest; a cell that leaves the view is kept for the next one that enters.
///
/// Positions count from the end where item 0 is. The direction and the grid's settings are read once, when it wakes;
/// the padding and the spacing at each reload.
class RecyclingScroller : public engine::UIBehaviour {
public:
    enum class ScrollDirection { Vertical, Horizontal, Grid };

    static void Describe(TypeBuilder<RecyclingScroller>& type);

    /// Recycles all cells, asks the source for the count and the sizes, and goes to that share of the scrollable
    /// length. An inactive scroller does so once it is enabled, one that is calling its source once that returns.
    void ReloadData(float normalizedPosition = 0);
    /// A recycled cell of that template, or a new copy.
    ScrollerCell& TakeCell(ScrollerCell& cellTemplate);

    /// In the order of their data.
    const std::vector<Handle<ScrollerCell>>& GetActiveCells() const { return activeCells; }
    engine::RectTransform* GetContainer() const { return container.get(); }
    engine::LayoutGroup* GetLayoutGroup() const { return layoutGroup.get(); }
    engine::ScrollRect* GetScrollRect() const { return scrollRect.get(); }

    float GetScrollSize() const;
    float GetScrollPosition() const;
    /// Within the scrollable length.
    void SetScrollPosition(float position);
    float GetNormalizedScrollPosition() const;

    /// Brings a point of a cell to a point of the view, as far as the list's ends allow: 0 is the edge towards item 0,
    /// 1 the other. A drag or a reload ends the jump without `onArrival`. Throws for an index that was not loaded.
    void JumpToDataIndex(int dataIndex, float viewOffset = 0, float cellOffset = 0, float seconds = 0,
                         engine::Ease ease = engine::Ease::OutCubic, Callback onArrival = nullptr);
    /// Jumps to the cell that is nearest to the snapping point.
    void Snap();

    ScrollDirection scrollDirection = ScrollDirection::Vertical;
    float spacing = 0;
    engine::RectOffset padding;
    engine::TextAnchor ChildAlignment = engine::TextAnchor::UpperLeft;
    /// Item 0 is at the bottom or on the right. For a grid the corner decides.
    bool isReversed = false;
    engine::Vector2 GridSpacing;
    engine::Vector2 GridSize{100, 100};
    engine::GridLayoutGroup::Corner GridCorner = engine::GridLayoutGroup::Corner::UpperLeft;
    /// Shown cells may ask for another size: see `ScrollerCell::preferredValue`. The container grows from its pivot.
    bool isDynamicCell = false;
    /// How far beyond each end of the view cells are made.
    float lookAhead = 0;

    /// Snaps when the list has moved and is again slower than the threshold, in units per second.
    bool snapping = false;
    float snapVelocityThreshold = 200;
    /// The point of the view and of the cell that snapping brings together.
    float snapOffset = 0.5f;
    float snapSeconds = 0.25f;
    engine::Ease snapEase = engine::Ease::OutCubic;

    std::function<void(ScrollerCell*)> cellViewWillRecycle;
    std::function<void(ScrollerCell*)> scrollerSnapped;

protected:
    void OnAttached() override;
    void Awake() override;
    void OnEnable() override;
    /// Once, when the container and its layout group have been made.
    virtual void OnBeforeLayout() {}

    /// 0 when it scrolls sideways, else 1.
    int GetAxis() const { return axis; }

    /// It must outlive the scroller.
    IScrollerSource* dataSource = nullptr;

private:
    struct Jump {
        int dataIndex;
        float viewOffset;
        float cellOffset;
        float seconds;
        engine::Ease ease;
        Callback onArrival;
        float from;
        float elapsed = 0;
    };

    void LateUpdate() override;

    // Set-up and layout.
    void CreateContainer();
    engine::LayoutGroup* AddLineGroup();
    engine::LayoutGroup* AddGridGroup();
    bool IsUsable() const { return container && layoutGroup && scrollRect && pool && firstPadder && lastPadder; }
    bool IsGrid() const { return scrollDirection == ScrollDirection::Grid; }
    /// Whether item 0 is at the container's top or right edge.
    bool StartsAtMax() const { return (axis == 1) != isReversed; }
    int& LeadOf(engine::RectOffset& offsets) const { return isReversed ? offsets.AtEnd(axis) : offsets.AtStart(axis); }
    float ViewSize() const;
    double TotalLength() const;
    int CountCellsPerLine();
    void ResizeContainer();
    void LayOutActiveCells();

    // Cells.
    void Refresh();
    void Load(float normalizedPosition);
    void ShowCellsInView();
    void ShowCell(int dataIndex, bool atFront);
    void RecycleCell(bool atFront);
    void PutAway(ScrollerCell& cell);
    bool TakeDynamicSizes();
    bool IsInterrupted() const { return pendingReload || IsDestroyed() || !IsUsable(); }

    // Motion.
    void MoveTo(double position);
    void AdvanceJump(float seconds);
    void SnapWhenSlow();

    Handle<engine::ScrollRect> scrollRect;
    Handle<engine::RectTransform> container;
    Handle<engine::LayoutGroup> layoutGroup;
    Handle<engine::LayoutElement> firstPadder;
    Handle<engine::LayoutElement> lastPadder;
    Handle<engine::RectTransform> pool;
    int axis = 1;

    ScrollerLines lines;
    int cellCount = 0;
    int cellsPerLine = 1;
    std::vector<Handle<ScrollerCell>> activeCells;
    int firstActive = 0;
    std::vector<Handle<ScrollerCell>> recycledCells;
    /// The index that the source is filling, and the cell that it took for it.
    int fillingIndex = 0;
    Handle<ScrollerCell> takenCell;

    std::optional<float> pendingReload;
    /// The position and the view's size that the active cells were chosen for.
    std::optional<engine::Vector2> shownFor;
    bool isRefreshing = false;
    std::optional<Jump> jump;
    bool isSnapDue = false;
};

}  // namespace zorva::ui
