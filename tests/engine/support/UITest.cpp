/*
 * Sets up a canvas and an event system, and plays the mouse by posting an input event and stepping
 * one frame for it. Longer gestures are made of the single ones, so presses, moves and releases
 * fall in separate frames.
 */
#include "tests/engine/support/UITest.h"

#include <ostream>

#include "engine/ui/events/Raycasting.h"

namespace zorva::engine {

void PrintTo(Vector2 vector, std::ostream* stream) {
    *stream << '(' << vector.x << ", " << vector.y << ')';
}

void PrintTo(Vector3 vector, std::ostream* stream) {
    *stream << '(' << vector.x << ", " << vector.y << ", " << vector.z << ')';
}

void PrintTo(Rect rect, std::ostream* stream) {
    *stream << rect.width << " x " << rect.height << " at (" << rect.x << ", " << rect.y << ')';
}

}  // namespace zorva::engine

namespace zorva::testing {

using namespace engine;

// The virtual base is constructed first, so the engine already runs when these objects are
// spawned.
UITest::UITest() : canvas(Spawn<Canvas>("Canvas")), eventSystem(Spawn<EventSystem>("EventSystem")) {
    canvas->GetGameObject()->AddComponent<GraphicRaycaster>();
}

RectTransform* UITest::AddRect(std::string name, Rect area, Component* parent) {
    auto* rect = Spawn<RectTransform>(std::move(name), (parent ? parent : canvas)->GetTransform());
    // With both anchors in the parent's bottom-left corner, the offsets are simply the corners of
    // the area: {100, 50, 400, 200} gives (100, 50) and (500, 250).
    rect->SetAnchors(Vector2::Zero, Vector2::Zero);
    rect->SetOffsets(area.Min(), area.Max());
    return rect;
}

void UITest::MouseMove(Vector2 point) {
    Input::PostMouse(PointerAction::Move, point);
    Step();
}

void UITest::MouseDown(Vector2 point) {
    Input::PostMouse(PointerAction::Down, point);
    Step();
}

void UITest::MouseUp(Vector2 point) {
    Input::PostMouse(PointerAction::Up, point);
    Step();
}

void UITest::Click(Vector2 point) {
    MouseDown(point);
    MouseUp(point);
}

// Four steps from x 0 to 100 move to 25, 50, 75 and 100; with the press and the release that makes
// six frames.
void UITest::Drag(Vector2 from, Vector2 to, int steps) {
    MouseDown(from);
    for (int step = 1; step <= steps; ++step)
        MouseMove(Vector2::Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    MouseUp(to);
}

}  // namespace zorva::testing
