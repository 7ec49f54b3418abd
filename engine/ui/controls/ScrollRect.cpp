/*
 * Scrolls content by turning every kind of input into a shift of its anchored position.
 * MeasureOverhang is the base of it all: from how far the content reaches past the view,
 * Correction derives the move that closes a gap, and the normalized position follows from the same
 * numbers. Drag events move the content at once and add up the distance in `dragged`, from which
 * Update derives the velocity that Coast uses after the release. Update takes the user's changes
 * from the scrollbars before it moves anything, and LateUpdate writes the result back to them and
 * then tells the listeners.
 */
#include "engine/ui/controls/ScrollRect.h"

#include "base/TypeBuilder.h"
#include "engine/scene/Time.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/controls/Scrollbar.h"

namespace zorva::engine {
namespace {

/// Slower than this, in units per second, is at rest.
constexpr float RestSpeed = 1;
/// How quickly, per second, the velocity follows the pointer's.
constexpr float VelocitySmoothing = 10;
/// The share of a pull past the end that the content follows at first.
constexpr float Stretchiness = 0.55f;

/// Gaps smaller than this are rounding, which grows with the content.
float GapTolerance(float length) {
    // A float holds about seven digits, so the second term outgrows the first on long content:
    // 1,000,000 units allow a gap of 0.21.
    return 0.01f + length * 2e-7f;
}

/// How far the content gives to a pull past its end: never as much as the view's size.
float Stretch(float pull, float viewSize) {
    if (viewSize <= 0) return 0;
    const float given = pull * Stretchiness;
    // The result nears the view's size but never reaches it, and keeps the sign of the pull. A
    // pull of 200 in a view of 400 gives 110 * 400 / 510, about 86.
    return given * viewSize / (std::abs(given) + viewSize);
}

}  // namespace

RectTransform& ScrollRect::GetViewRect() const {
    return viewport ? *viewport : *GetRectTransform();
}

Scrollbar* ScrollRect::ScrollbarOf(int axis) const {
    return (axis == 0 ? horizontalScrollbar : verticalScrollbar).get();
}

// Content smaller than the view is treated as if it had the view's size, with the missing length
// spread around it by its pivot. The total is therefore never negative, and the ordinary gap rules
// bring small content to rest at its pivot. In a view from 0 to 100, content from 20 to 60 with
// pivot 0.5 has -20 and -40, lacks 60, and becomes 10 and -10: it has to move by 10, to the
// centre.
ScrollRect::Overhang ScrollRect::MeasureOverhang() const {
    if (!content) return {};
    const RectTransform& view = GetViewRect();
    Vector2 min = Vector2::One * math::Infinity;
    // The inverted start makes the first corner set both bounds.
    Vector2 max = -min;
    for (const Vector3 corner : content->GetWorldCorners()) {
        const Vector2 point = view.InverseTransformPoint(corner).XY();
        min = Vector2::Min(min, point);
        max = Vector2::Max(max, point);
    }
    const Overhang real{view.GetRect().Min() - min, max - view.GetRect().Max()};
    const Vector2 lacking = Vector2::Max(-real.Total(), Vector2::Zero);
    const Vector2 pivot = content->GetPivot();
    return {real.belowMin + lacking * pivot, real.aboveMax + lacking * (Vector2::One - pivot)};
}

Vector2 ScrollRect::GetContentSize() const {
    return GetViewRect().GetRect().Size() + MeasureOverhang().Total();
}

Vector2 ScrollRect::Correction(Vector2 shift) const {
    Vector2 correction;
    if (movementType == MovementType::Unrestricted) return correction;
    const Overhang overhang = MeasureOverhang();
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        const float tolerance = GapTolerance(overhang.Total()[axis]);
        // A move towards the maximum lessens the part below the minimum and adds to the other.
        // With 30 below, a shift of 50 leaves -20, and the correction of -20 makes it a net move
        // of 30.
        const float belowMin = overhang.belowMin[axis] - shift[axis];
        const float aboveMax = overhang.aboveMax[axis] + shift[axis];
        if (belowMin < -tolerance) correction[axis] = belowMin;
        if (aboveMax < -tolerance) correction[axis] = -aboveMax;
    }
    return correction;
}

void ScrollRect::MoveContent(Vector2 shift) {
    // The flags act as 0 or 1 and hold a locked axis in place. Callers check `content` first.
    content->SetAnchoredPosition(content->GetAnchoredPosition() + shift * Vector2(horizontal, vertical));
}

float ScrollRect::GetNormalized(int axis) const {
    const Overhang overhang = MeasureOverhang();
    const float range = overhang.Total()[axis];
    if (range > GapTolerance(0)) return overhang.belowMin[axis] / range;
    // Nothing to scroll, so there is no range to divide by; only the side on which the content is
    // off counts.
    return overhang.belowMin[axis] > GapTolerance(0) ? 1 : 0;
}

void ScrollRect::SetNormalized(int axis, float value) {
    // A value that isn't finite would spoil the position for good.
    if (!content || !std::isfinite(value)) return;
    const Overhang overhang = MeasureOverhang();
    Vector2 position = content->GetAnchoredPosition();
    // The part below the minimum has to become `value` times the range, and moving by d lessens it
    // by d. With 150 below and a range of 300, the value 1 moves the content by -150.
    position[axis] += overhang.belowMin[axis] - value * overhang.Total()[axis];
    content->SetAnchoredPosition(position);
    velocity[axis] = 0;
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    for (const int axis : {0, 1}) SetNormalized(axis, value[axis]);
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    if (!IsActiveAndEnabled() || !content) return;
    const auto point = RectTransformUtility::ScreenPointToLocalPointInRectangle(GetViewRect(), event.position,
                                                                                event.GetPressEventCamera());
    if (!point) return;
    pointerStart = *point;
    // Both start equal, so the first OnDrag finds no foreign move.
    contentStart = positionAfterDrag = content->GetAnchoredPosition();
    dragPointerId = event.pointerId;
    isDragging = true;
}

void ScrollRect::OnDrag(PointerEventData& event) {
    // When another pointer has begun a drag, this one's events no longer count.
    if (!isDragging || event.pointerId != dragPointerId || !content) return;
    const auto point = RectTransformUtility::ScreenPointToLocalPointInRectangle(GetViewRect(), event.position,
                                                                                event.GetPressEventCamera());
    if (!point) return;
    const Vector2 position = content->GetAnchoredPosition();
    // Whatever moved the content since the last step also moves the start, so the drag doesn't
    // undo it.
    contentStart += position - positionAfterDrag;

    // The target is reckoned from the start of the drag and not from the last step, so the stretch
    // doesn't pile up.
    Vector2 shift = contentStart - position + (*point - pointerStart);
    const Vector2 correction = Correction(shift);
    shift += correction;
    if (movementType == MovementType::Elastic) {
        // The correction has closed the gap; this opens it again by the stretched share of the
        // pull.
        for (const int axis : {0, 1}) shift[axis] -= Stretch(correction[axis], GetViewRect().GetRect().Size()[axis]);
    }
    MoveContent(shift);
    positionAfterDrag = content->GetAnchoredPosition();
    // Several drag events may come in one frame, so the steps are summed until Update takes them.
    dragged += positionAfterDrag - position;
}

void ScrollRect::OnEndDrag(PointerEventData& event) {
    if (event.pointerId == dragPointerId) isDragging = false;
}

void ScrollRect::OnScroll(PointerEventData& event) {
    if (!content) return;
    Vector2 shift = Vector2(event.scrollDelta.x, -event.scrollDelta.y) * scrollSensitivity;
    // A view that doesn't scroll vertically uses the wheel sideways; turning it up leads to the
    // left end.
    if (!vertical && shift.x == 0) shift.x = -shift.y;
    StopMovement();
    // The wheel stops at the ends even in an elastic view.
    MoveContent(shift + Correction(shift));
}

void ScrollRect::Update() {
    if (!content) return;
    FollowScrollbars();
    const float seconds = Time::GetUnscaledDeltaTime();
    // Taken before the early return, so a frame without time doesn't leave its distance to the
    // next.
    const Vector2 step = std::exchange(dragged, Vector2::Zero);
    if (seconds <= 0) return;
    // The frame of the release counts too: a flick may be over within it.
    if (inertia && (isDragging || step != Vector2::Zero))
        velocity = Vector2::Lerp(velocity, step / seconds, seconds * VelocitySmoothing);
    if (!isDragging) Coast(seconds);
}

// Moves the content on after a release. An elastic axis with a gap springs back; any other slows
// down.
void ScrollRect::Coast(float seconds) {
    const Vector2 correction = Correction();
    Vector2 shift;
    for (const int axis : {0, 1}) {
        float& speed = velocity[axis];
        if (movementType == MovementType::Elastic && correction[axis] != 0) {
            shift[axis] = math::SmoothDamp(0, correction[axis], speed, elasticity, math::Infinity, seconds);
            // The spring only creeps towards its goal, so the last unit is taken in one step.
            if (std::abs(speed) < RestSpeed && std::abs(correction[axis]) < 1) {
                shift[axis] = correction[axis];
                speed = 0;
            }
        } else {
            // The power makes the slowing independent of the frame rate: at 0.135, half a second
            // leaves 0.37 of the speed.
            speed *= inertia ? std::pow(math::Clamp01(decelerationRate), seconds) : 0;
            // Written as a negation so that a NaN speed also becomes 0.
            if (!(std::abs(speed) >= RestSpeed)) speed = 0;
            shift[axis] = speed * seconds;
        }
    }
    if (movementType == MovementType::Clamped) {
        const Vector2 excess = Correction(shift);
        shift += excess;
        // An axis that hit its end loses its speed, and the other keeps its own.
        velocity = velocity * Vector2(excess.x == 0, excess.y == 0);
    }
    MoveContent(shift);
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    const bool hasChanged = Assign(reported, MeasureOverhang());
    ShowOnScrollbars();
    // Updating the scrollbars may lead to this view being destroyed, hence the check.
    if (hasChanged && !IsDestroyed()) onValueChanged.Invoke(GetNormalizedPosition());
}

void ScrollRect::FollowScrollbars() {
    for (const int axis : {0, 1}) {
        const Scrollbar* bar = ScrollbarOf(axis);
        // Until a bar has been given a value its entry is empty, so its initial value doesn't move
        // the content.
        if (bar && barValues[axis] && bar->GetValue() != *barValues[axis]) SetNormalized(axis, bar->GetValue());
    }
}

void ScrollRect::ShowOnScrollbars() {
    for (const int axis : {0, 1}) {
        Scrollbar* bar = ScrollbarOf(axis);
        if (!bar || IsDestroyed()) continue;
        // A gap shortens the handle: a view of 200 on content of 500 gives 0.4, and 0.3 with a gap
        // of 50.
        const float shown = GetViewRect().GetRect().Size()[axis] - std::abs(Correction()[axis]);
        bar->SetSize(shown / GetContentSize()[axis]);
        bar->SetValue(GetNormalized(axis));
        // Read back, since a bar with steps rounds: given 0.3 with 5 steps it holds 0.25, and
        // comparing with 0.3 would look like the user's move.
        barValues[axis] = bar->GetValue();
    }
}

void ScrollRect::OnDisable() {
    // Otherwise the view would go on dragging or coasting when it is enabled again.
    isDragging = false;
    velocity = dragged = Vector2::Zero;
}

void ScrollRect::Describe(TypeBuilder<ScrollRect>& type) {
    type.Base<UIBehaviour>()
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar)
        .Field("verticalScrollbar", &ScrollRect::verticalScrollbar)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .Field("onValueChanged", &ScrollRect::onValueChanged)
        .Property("normalizedPosition", &ScrollRect::GetNormalizedPosition, &ScrollRect::SetNormalizedPosition)
        .Property(
            "horizontalNormalizedPosition", [](ScrollRect& self) { return self.GetNormalized(0); },
            [](ScrollRect& self, float value) { self.SetNormalized(0, value); })
        .Property(
            "verticalNormalizedPosition", [](ScrollRect& self) { return self.GetNormalized(1); },
            [](ScrollRect& self, float value) { self.SetNormalized(1, value); })
        .Method("StopMovement", &ScrollRect::StopMovement)
        .Method("OnBeginDrag", &ScrollRect::OnBeginDrag)
        .Method("OnDrag", &ScrollRect::OnDrag)
        .Method("OnEndDrag", &ScrollRect::OnEndDrag);
    type.Field("velocity", &ScrollRect::velocity).Transient();
}

}  // namespace zorva::engine
