#pragma once

#include <iosfwd>

#include "engine/input/Input.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "tests/engine/support/EngineTest.h"

namespace zorva::engine {

void PrintTo(Vector2 vector, std::ostream* stream);
void PrintTo(Vector3 vector, std::ostream* stream);
void PrintTo(Rect rect, std::ostream* stream);

}  // namespace zorva::engine

namespace zorva::testing {

/// An engine with an event system and an overlay canvas that takes the pointer. A unit is a pixel of the screen.
class UITest : public virtual EngineTest {
protected:
    UITest();

    /// A new object with one UI component. `area` counts from the bottom-left corner of the parent, by default the
    /// canvas.
    template <class T>
    T* Add(std::string name, engine::Rect area, engine::Component* parent = nullptr) {
        return AddRect(std::move(name), area, parent)->GetGameObject()->AddComponent<T>();
    }
    engine::RectTransform* AddRect(std::string name, engine::Rect area, engine::Component* parent = nullptr);

    /// Each of these moves the mouse and steps a frame for each thing that it does.
    static void MouseMove(engine::Vector2 point);
    static void MouseDown(engine::Vector2 point);
    static void MouseUp(engine::Vector2 point);
    static void Click(engine::Vector2 point);
    static void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 4);

    engine::Canvas* canvas;
    engine::EventSystem* eventSystem;
};

}  // namespace zorva::testing
