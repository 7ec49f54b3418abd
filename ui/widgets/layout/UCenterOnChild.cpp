/*
 * Works out at wake-up, for each child of a grid, the content position that puts it in the middle
 * of the view, and later eases the content towards one of them. The end of a drag, or being
 * enabled with auto-centring, picks the nearest position, reports the child and makes it current.
 * Update then moves the content until it is close enough or a new drag stops it. If the set-up
 * fails, the list of positions stays empty and centring does nothing.
 */
#include "ui/widgets/layout/UCenterOnChild.h"

#include <algorithm>

#include "base/TypeBuilder.h"
#include "engine/device/Console.h"
#include "engine/scene/Time.h"
#include "engine/ui/layout/GridLayoutGroup.h"

namespace zorva::ui {

using namespace engine;

void UCenterOnChild::Awake() {
    if (!m_SrollRect) return Console::Log("UCenterOnChild: No ScrollRect");
    if (!m_SrollRect->content) return Console::Log("UCenterOnChild: No ScrollRect Content");
    const auto* grid = m_Grid ? m_Grid->GetComponent<GridLayoutGroup>() : nullptr;
    if (!grid) return Console::Log("UCenterOnChild: No GridLayoutGroup");

    m_ScrollContent = m_SrollRect->content;
    // Centring the first or last child can take the content past its bounds, and a restricted view
    // would pull it back.
    m_SrollRect->movementType = ScrollRect::MovementType::Unrestricted;
    m_AxisType = m_SrollRect->horizontal ? AxisType::Horizontal : AxisType::Vertical;

    const Vector2 viewSize = m_SrollRect->GetRectTransform()->GetRect().Size();
    const Vector2 first = (viewSize - grid->GetCellSize()) / 2 - m_Grid->GetAnchoredPosition();
    for (int i = 0; i < m_Grid->GetChildCount(); ++i) {
        // Child i is taken to lie i steps along the axis, which suits a single row or column. With
        // a view of 500, cells of 100, spacing 20 and the grid at 0, a row gives 200, 80, -40 and
        // a column -200, -80, 40, since y points up.
        const Vector2 position = first - (grid->GetCellSize() + grid->GetSpacing()) * static_cast<float>(i);
        m_childrenPosList.push_back(Axis() == 0 ? position.x : -position.y);
    }
}

void UCenterOnChild::OnEnable() {
    if (m_AutoCenter) BeginCenter();
}

int UCenterOnChild::FindClosestPos(float position) const {
    // On a tie the lower index wins. The list must not be empty.
    const auto distance = [&](float centring) { return std::abs(centring - position); };
    return static_cast<int>(std::ranges::min_element(m_childrenPosList, {}, distance) - m_childrenPosList.begin());
}

void UCenterOnChild::MakeCurrent(int index) {
    m_CurCenterObj = m_Grid->GetChild(index)->GetGameObject();
    m_CurCenterIndex = index;
    MoveToIndex(index);
}

void UCenterOnChild::BeginCenter() {
    if (m_childrenPosList.empty()) return;
    const int index = FindClosestPos(m_ScrollContent->GetAnchoredPosition()[Axis()]);
    GameObject* child = m_Grid->GetChild(index)->GetGameObject();
    onCenter.Invoke(child);
    _callOnCentered.Call(child, index);
    // Listeners run first and may destroy this component. A target that they set is replaced here
    // by the nearest child.
    if (!IsDestroyed()) MakeCurrent(index);
}

void UCenterOnChild::Step(int direction) {
    // The index starts at -1, so before any centring a step forward reaches child 0 and a step
    // back does nothing.
    if (IsValid(m_CurCenterIndex + direction)) MakeCurrent(m_CurCenterIndex + direction);
}

void UCenterOnChild::MoveToIndex(int index) {
    if (!IsValid(index)) return Console::Log("UCenterOnChild: Index Invalid");
    m_TargetPos = m_childrenPosList[index];
    m_Centering = true;
}

void UCenterOnChild::OnDrag(PointerEventData& event) {
    // Otherwise Update would pull the content against the finger.
    m_Centering = false;
    if (moveImmed) moveDir = event.delta.Normalized();
}

void UCenterOnChild::OnEndDrag(PointerEventData&) {
    BeginCenter();
    if (!moveImmed || moveDir == Vector2::Zero || m_childrenPosList.empty() || IsDestroyed()) return;
    // BeginCenter has just made the nearest child current, so this step counts from there.
    // Dragging left or up brings the following child into view.
    if (moveDir == Vector2::Left || moveDir == Vector2::Up) MoveToNext();
    if (moveDir == Vector2::Right || moveDir == Vector2::Down) MoveToPrevious();
    // This second call gives the child that is now current, even if no step was taken; `onCenter`
    // is not raised again.
    _callOnCentered.Call(m_CurCenterObj.get(), m_CurCenterIndex);
}

void UCenterOnChild::Update() {
    if (!m_Centering || !m_ScrollContent) return;
    // The view's inertia would carry the content off the child again.
    if (m_SrollRect) m_SrollRect->velocity[Axis()] = 0;
    Vector2 position = m_ScrollContent->GetAnchoredPosition();
    // Each frame covers a share of what remains: at speed 10 and 0.02 seconds that is a fifth, so
    // a distance of 100 becomes 80. The approach slows down and needs the tolerance below to end.
    position[Axis()] = math::Lerp(position[Axis()], m_TargetPos, m_CenterSpeed * Time::GetDeltaTime());
    m_ScrollContent->SetAnchoredPosition(position);
    m_Centering = std::abs(position[Axis()] - m_TargetPos) >= 0.1f;
}

void UCenterOnChild::Describe(TypeBuilder<UCenterOnChild>& type) {
    using Self = UCenterOnChild;
    type.Base<Behaviour>()
        .Field("m_AxisType", &Self::m_AxisType)
        .Field("m_CenterSpeed", &Self::m_CenterSpeed)
        .Field("m_AutoCenter", &Self::m_AutoCenter)
        .Field("moveImmed", &Self::moveImmed)
        .Field("m_SrollRect", &Self::m_SrollRect)
        .Field("m_Grid", &Self::m_Grid)
        .Method("OnEndDrag", &Self::OnEndDrag)
        .Method("OnDrag", &Self::OnDrag)
        .Method("MoveToIndex", &Self::MoveToIndex)
        .Method("MoveToPrevious", &Self::MoveToPrevious)
        .Method("MoveToNext", &Self::MoveToNext)
        .Method("Add", &Self::Add);
}

}  // namespace zorva::ui
