#pragma once

#include <gmock/gmock.h>

#include "tests/engine/support/UITest.h"
#include "tests/scripting/support/ScriptTest.h"

namespace zorva::testing {

/// A running script host with the widgets, a canvas, an event system and a pointer to inject: see the two bases.
class WidgetTest : public ScriptTest, public UITest {
protected:
    WidgetTest();

    /// Like `Add`, with an image for the pointer to hit. It is the Lua global of that name.
    template <class T>
    T* AddControl(const std::string& name, engine::Rect area, engine::Component* parent = nullptr) {
        T* control = AddPanel(name, area, parent)->AddComponent<T>();
        SetGlobal(name, control);
        return control;
    }
    engine::GameObject* AddPanel(std::string name, engine::Rect area, engine::Component* parent = nullptr);

    /// Instantiates a template under the canvas. Its top object is the Lua global `root`.
    engine::GameObject* ShowJson(std::string_view json);

    /// Posts an event of one finger, and steps a frame.
    static void Touch(int fingerId, engine::PointerAction action, engine::Vector2 point);
};

}  // namespace zorva::testing
