#include "ui/widgets/layout/RecyclingScroller.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/TypeBuilder.h"
#include "engine/scene/Time.h"
#include "engine/ui/layout/LineLayoutGroup.h"
#include "ui/widgets/RectPivot.h"
#include "ui/widgets/ScopedValue.h"

namespace zorva::ui {

using namespace engine;

namespace {

/// Reloads and dynamic sizes that keep asking for more go on in the next frame.
constexpr int MaxRefreshRounds = 4;
/// A larger count is a mistake, and would only use up the memory.
constexpr int MaxCellCount = 10'000'000;

RectTransform* AddRect(std::string name, Transform& parent, bool active) {
    GameObject* object = GameObject::Create(std::move(name), &parent);
    object->SetActive(active);
    object->SetLayer(parent.GetGameObject()->GetLayer());
    return object->AddComponent<RectTransform>();
}

void SetLength(LayoutElement& element, int axis, double length) {
    element.SetMinSize(axis, static_cast<float>(length));
    element.SetPreferredSize(axis, static_cast<float>(length));
}

}  // namespace

void RecyclingScroller::OnAttached() {
    UIBehaviour::OnAttached();
    scrollRect = GetGameObject()->GetOrAddComponent<ScrollRect>();
}

void RecyclingScroller::Awake() {
    const bool isVertical = IsGrid() ? scrollRect->vertical : scrollDirection == ScrollDirection::Vertical;
    axis = isVertical ? 1 : 0;
    if (!IsGrid()) {
        scrollRect->vertical = isVertical;
        scrollRect->horizontal = !isVertical;
    }
    CreateContainer();
    OnBeforeLayout();
    scrollRect->content = container;
    firstPadder = AddRect("First Padder", *container, false)->GetGameObject()->AddComponent<LayoutElement>();
    lastPadder = AddRect("Last Padder", *container, false)->GetGameObject()->AddComponent<LayoutElement>();
    pool = AddRect("Recycled Cells", *GetTransform(), false);
}

void RecyclingScroller::CreateContainer() {
    RectTransform& view = scrollRect->GetViewRect();
    container = AddRect("Container", view, true);
    layoutGroup = IsGrid() ? AddGridGroup() : AddLineGroup();
    layoutGroup->SetPadding(padding);
    if (axis == 1) {
        container->SetAnchors(Vector2::Up, Vector2::One);
        container->SetPivot({view.GetPivot().x, 1});
    } else {
        container->SetAnchors(Vector2::Zero, Vector2::Up);
        container->SetPivot({0, view.GetPivot().y});
    }
    container->SetOffsets(Vector2::Zero, Vector2::Zero);
}

LayoutGroup* RecyclingScroller::AddLineGroup() {
    GameObject& object = *container->GetGameObject();
    LineLayoutGroup* group = axis == 1 ? static_cast<LineLayoutGroup*>(object.AddComponent<VerticalLayoutGroup>())
                                       : object.AddComponent<HorizontalLayoutGroup>();
    group->SetSpacing(spacing);
    group->SetChildAlignment(ChildAlignment);
    group->SetChildRule(axis, {.usesScale = true});
    return group;
}

LayoutGroup* RecyclingScroller::AddGridGroup() {
    constexpr TextAnchor alignments[] = {TextAnchor::UpperLeft, TextAnchor::UpperRight, TextAnchor::LowerLeft,
                                         TextAnchor::LowerRight};
    auto* grid = container->GetGameObject()->AddComponent<GridLayoutGroup>();
    grid->SetSpacing(GridSpacing);
    grid->SetCellSize(GridSize);
    grid->SetStartCorner(GridCorner);
    grid->SetStartAxis(static_cast<GridLayoutGroup::Axis>(1 - axis));
    grid->SetChildAlignment(At(alignments, static_cast<int>(GridCorner)));
    isReversed = GridLayoutGroup::IsAtEnd(GridCorner, axis);
    return grid;
}

void RecyclingScroller::OnEnable() {
    Refresh();
}

void RecyclingScroller::LateUpdate() {
    if (!IsUsable()) return;
    SnapWhenSlow();
    if (jump) AdvanceJump(Time::GetUnscaledDeltaTime());
    Refresh();
}

float RecyclingScroller::ViewSize() const {
    return scrollRect->GetViewRect().GetRect().Size()[axis];
}

double RecyclingScroller::TotalLength() const {
    return lines.Length({0, lines.Count()}) + padding.Along(axis);
}

float RecyclingScroller::GetScrollSize() const {
    return IsUsable() ? math::Max(static_cast<float>(TotalLength() - ViewSize()), 0) : 0;
}

float RecyclingScroller::GetScrollPosition() const {
    if (!IsUsable()) return 0;
    const Rect view = scrollRect->GetViewRect().GetRect();
    const Rect list = container->GetRect();
    const Vector2 origin = container->GetLocalPosition().XY();
    return (StartsAtMax() ? origin + list.Max() - view.Max() : view.Min() - (origin + list.Min()))[axis];
}

float RecyclingScroller::GetNormalizedScrollPosition() const {
    return pendingReload.value_or(math::InverseLerp(0, GetScrollSize(), GetScrollPosition()));
}

void RecyclingScroller::SetScrollPosition(float position) {
    if (!IsUsable()) return;
    jump.reset();
    MoveTo(position);
    Refresh();
}

void RecyclingScroller::MoveTo(double position) {
    const float wanted = position > 0 ? math::Min(static_cast<float>(position), GetScrollSize()) : 0;
    const float advance = wanted - GetScrollPosition();
    Vector2 place = container->GetAnchoredPosition();
    place[axis] += StartsAtMax() ? advance : -advance;
    container->SetAnchoredPosition(place);
    scrollRect->StopMovement();
}

void RecyclingScroller::ReloadData(float normalizedPosition) {
    pendingReload = normalizedPosition;
    Refresh();
}

void RecyclingScroller::Refresh() {
    if (isRefreshing || !dataSource || !IsUsable() || !GetGameObject()->IsActiveInHierarchy()) return;
    const ScopedValue refreshing(isRefreshing, true);
    for (int round = 0; round < MaxRefreshRounds && IsUsable() && !IsDestroyed(); ++round) {
        if (!pendingReload && IsGrid() && cellCount > 0 && CountCellsPerLine() != cellsPerLine)
            pendingReload = GetNormalizedScrollPosition();
        if (pendingReload) Load(*std::exchange(pendingReload, std::nullopt));
        if (!IsInterrupted()) ShowCellsInView();
        if (!IsInterrupted() && !TakeDynamicSizes()) return;
    }
}

int RecyclingScroller::CountCellsPerLine() {
    const auto* grid = dynamic_cast<GridLayoutGroup*>(layoutGroup.get());
    return grid ? grid->CellsThatFit(1 - axis) : 1;
}

void RecyclingScroller::Load(float normalizedPosition) {
    while (!activeCells.empty()) RecycleCell(false);
    jump.reset();
    isSnapDue = false;
    if (IsInterrupted()) return;

    layoutGroup->SetPadding(padding);
    cellsPerLine = CountCellsPerLine();
    if (auto* grid = dynamic_cast<GridLayoutGroup*>(layoutGroup.get())) {
        using enum GridLayoutGroup::Constraint;
        grid->SetConstraint(axis == 1 ? FixedColumnCount : FixedRowCount);
        grid->SetConstraintCount(cellsPerLine);
    } else if (auto* line = dynamic_cast<LineLayoutGroup*>(layoutGroup.get())) {
        line->SetSpacing(spacing);
        line->SetReversed(isReversed);
    }

    // The count stays 0, and the list empty, if the source fails.
    cellCount = 0;
    lines.Reset(LeadOf(padding), IsGrid() ? GridSpacing[axis] : spacing);
    const int count = std::max(dataSource->GetNumberOfCells(this), 0);
    if (count > MaxCellCount) Throw<ArgumentError>("A list can't have {} cells", count);
    for (int64_t index = 0; index < count; index += cellsPerLine) {
        lines.Append(IsGrid() ? GridSize[axis] : dataSource->GetCellViewSize(this, static_cast<int>(index)));
        if (IsInterrupted()) return;
    }
    cellCount = count;

    // A list that is shorter than the view rests at its pivot.
    Vector2 pivot = container->GetPivot();
    pivot[axis] = StartsAtMax() ? 1 : 0;
    SetRectTransformPivotWithoutOffset(*container, pivot);
    ResizeContainer();
    MoveTo(static_cast<double>(normalizedPosition) * GetScrollSize());
}

void RecyclingScroller::ResizeContainer() {
    container->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), static_cast<float>(TotalLength()));
    shownFor.reset();
}

void RecyclingScroller::ShowCellsInView() {
    // A cell that a script destroyed leaves a gap, which only a fresh start closes.
    const bool hasGap = std::ranges::any_of(activeCells, [](const Handle<ScrollerCell>& cell) { return !cell; });
    const Vector2 view(GetScrollPosition(), ViewSize());
    if (!hasGap && shownFor && shownFor->Equals(view)) return;
    const bool isStale = !std::exchange(shownFor, view);

    const ScrollerLines::Range wanted = lines.Between(view.x - lookAhead, view.x + view.y + lookAhead);
    const auto firstCellOf = [&](int line) {
        return static_cast<int>(std::min(int64_t{line} * cellsPerLine, int64_t{cellCount}));
    };
    const int first = firstCellOf(wanted.first);
    const int end = firstCellOf(wanted.end);
    const auto activeEnd = [&] { return firstActive + static_cast<int>(activeCells.size()); };
    if (!hasGap && !isStale && first == firstActive && end == activeEnd()) return;

    while (!activeCells.empty() && (hasGap || activeEnd() > end)) RecycleCell(false);
    while (!activeCells.empty() && firstActive < first) RecycleCell(true);
    if (activeCells.empty()) firstActive = first;
    while (firstActive > first && !IsInterrupted()) ShowCell(firstActive - 1, true);
    while (activeEnd() < end && !IsInterrupted()) ShowCell(activeEnd(), false);
    if (!IsInterrupted()) LayOutActiveCells();
}

ScrollerCell& RecyclingScroller::TakeCell(ScrollerCell& cellTemplate) {
    std::erase(recycledCells, nullptr);
    const auto spare = std::find_if(recycledCells.rbegin(), recycledCells.rend(), [&](const auto& cell) {
        return cell->source == &cellTemplate ||
               (!cell->cellIdentifier.empty() && cell->cellIdentifier == cellTemplate.cellIdentifier);
    });
    ScrollerCell* cell = nullptr;
    if (spare == recycledCells.rend()) {
        cell = Instantiate(&cellTemplate, &*container);
        cell->source = &cellTemplate;
        cell->GetGameObject()->GetOrAddComponent<LayoutElement>();
    } else {
        cell = spare->get();
        recycledCells.erase(std::next(spare).base());
    }
    takenCell = cell;
    cell->dataIndex = fillingIndex;
    cell->active = true;
    cell->preferredValue = 0;
    cell->GetTransform()->SetParent(container.get(), false);
    cell->GetGameObject()->SetActive(true);
    return *cell;
}

void RecyclingScroller::ShowCell(int dataIndex, bool atFront) {
    fillingIndex = dataIndex;
    takenCell = nullptr;
    ScrollerCell* cell = nullptr;
    try {
        cell = &dataSource->GetCellView(this, dataIndex);
    } catch (...) {
        if (takenCell) PutAway(*takenCell);
        throw;
    }
    activeCells.emplace(atFront ? activeCells.begin() : activeCells.end(), cell);
    if (atFront) firstActive = dataIndex;
    // Between the padders.
    if (!cell->IsDestroyed() && IsUsable())
        cell->GetTransform()->SetSiblingIndex(atFront ? 1 : lastPadder->GetTransform()->GetSiblingIndex());
}

void RecyclingScroller::RecycleCell(bool atFront) {
    const Handle<ScrollerCell> cell = atFront ? activeCells.front() : activeCells.back();
    if (cell && cellViewWillRecycle) cellViewWillRecycle(cell.get());
    activeCells.erase(atFront ? activeCells.begin() : activeCells.end() - 1);
    if (atFront) ++firstActive;
    if (cell) PutAway(*cell);
}

void RecyclingScroller::PutAway(ScrollerCell& cell) {
    cell.active = false;
    recycledCells.emplace_back(&cell);
    if (pool) cell.GetTransform()->SetParent(pool.get(), false);
}

void RecyclingScroller::LayOutActiveCells() {
    const int firstLine = activeCells.empty() ? 0 : firstActive / cellsPerLine;
    if (IsGrid()) {
        // A padder would take a cell of the grid.
        RectOffset skipping = padding;
        LeadOf(skipping) = SaturatingCast<int>(std::round(lines.Start(firstLine)));
        return layoutGroup->SetPadding(skipping);
    }
    const auto pad = [&](LayoutElement& padder, ScrollerLines::Range hidden) {
        SetLength(padder, axis, lines.Length(hidden));
        padder.GetGameObject()->SetActive(!hidden.IsEmpty());
    };
    pad(*firstPadder, {0, firstLine});
    pad(*lastPadder, {firstLine + static_cast<int>(activeCells.size()), lines.Count()});
    for (const Handle<ScrollerCell>& cell : activeCells) {
        if (auto* element = cell ? cell->GetComponent<LayoutElement>() : nullptr)
            SetLength(*element, axis, lines.Size(cell->dataIndex));
    }
}

bool RecyclingScroller::TakeDynamicSizes() {
    if (!isDynamicCell || IsGrid()) return false;
    bool hasChanged = false;
    for (const Handle<ScrollerCell>& cell : activeCells) {
        if (cell && cell->preferredValue > 0) hasChanged |= lines.Resize(cell->dataIndex, cell->preferredValue);
    }
    if (!hasChanged) return false;

    // A list that was at its end stays there, however large its last cells turn out.
    const float oldScrollSize = container->GetRect().Size()[axis] - ViewSize();
    const bool staysAtEnd = !scrollRect->IsDragging() && oldScrollSize > 0 && GetScrollPosition() > oldScrollSize - 1;
    ResizeContainer();
    if (staysAtEnd) MoveTo(GetScrollSize());
    return true;
}

void RecyclingScroller::JumpToDataIndex(int dataIndex, float viewOffset, float cellOffset, float seconds, Ease ease,
                                        Callback onArrival) {
    CheckIndex(dataIndex, cellCount);
    if (!IsUsable()) return;
    isSnapDue = false;
    jump = Jump{dataIndex, viewOffset, cellOffset, seconds, ease, std::move(onArrival), GetScrollPosition()};
    AdvanceJump(0);
}

void RecyclingScroller::AdvanceJump(float seconds) {
    if (scrollRect->IsDragging()) return jump.reset();
    // Worked out anew each frame, since dynamic cells on the way move the target.
    const int line = jump->dataIndex / cellsPerLine;
    const double place = lines.Start(line) + lines.Size(line) * jump->cellOffset - ViewSize() * jump->viewOffset;
    const float target = math::Clamp(static_cast<float>(place), 0.0f, GetScrollSize());
    jump->elapsed += seconds;
    if (jump->elapsed < jump->seconds)
        return MoveTo(math::LerpUnclamped(jump->from, target, EvaluateEase(jump->ease, jump->elapsed / jump->seconds)));

    const Callback onArrival = std::exchange(jump, std::nullopt)->onArrival;
    MoveTo(target);
    Refresh();
    if (onArrival && !IsDestroyed()) onArrival();
}

void RecyclingScroller::SnapWhenSlow() {
    const float speed = std::abs(scrollRect->velocity[axis]);
    const bool hasMoved = shownFor && shownFor->x != GetScrollPosition();
    if (scrollRect->IsDragging() || (hasMoved && !jump)) isSnapDue = true;
    if (snapping && isSnapDue && !scrollRect->IsDragging() && speed <= snapVelocityThreshold) Snap();
}

void RecyclingScroller::Snap() {
    if (cellCount == 0 || !IsUsable()) return;
    const int dataIndex = lines.NearestTo(GetScrollPosition() + ViewSize() * snapOffset) * cellsPerLine;
    JumpToDataIndex(dataIndex, snapOffset, snapOffset, snapSeconds, snapEase, [this, dataIndex] {
        const int place = dataIndex - firstActive;
        const bool isShown = place >= 0 && place < std::ssize(activeCells);
        if (scrollerSnapped) scrollerSnapped(isShown ? activeCells[place].get() : nullptr);
    });
}

void RecyclingScroller::Describe(TypeBuilder<RecyclingScroller>& type) {
    using Self = RecyclingScroller;
    type.Base<UIBehaviour>()
        .Field("scrollDirection", &Self::scrollDirection)
        .Field("spacing", &Self::spacing)
        .Field("padding", &Self::padding)
        .Field("ChildAlignment", &Self::ChildAlignment)
        .Field("isReversed", &Self::isReversed)
        .Field("GridSpacing", &Self::GridSpacing)
        .Field("GridSize", &Self::GridSize)
        .Field("GridCorner", &Self::GridCorner)
        .Field("isDynamicCell", &Self::isDynamicCell)
        .Field("lookAhead", &Self::lookAhead)
        .Field("snapping", &Self::snapping)
        .Field("snapVelocityThreshold", &Self::snapVelocityThreshold)
        .Field("snapOffset", &Self::snapOffset)
        .Field("snapSeconds", &Self::snapSeconds)
        .Field("snapEase", &Self::snapEase)
        .Property("Container", &Self::GetContainer)
        .Property("LayoutGroup", &Self::GetLayoutGroup)
        .Property("ScrollRect", &Self::GetScrollRect)
        .Property("ScrollSize", &Self::GetScrollSize)
        .Property("ScrollPosition", &Self::GetScrollPosition, &Self::SetScrollPosition)
        .Property("NormalizedScrollPosition", &Self::GetNormalizedScrollPosition)
        .Method("ReloadData", &Self::ReloadData, {0.0f})
        .Method("JumpToDataIndex", &Self::JumpToDataIndex, {0.0f, 0.0f, 0.0f, Ease::OutCubic, Value()})
        .Method("Snap", &Self::Snap);
}

}  // namespace zorva::ui
