#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace zorva {
template <class T>
class TypeBuilder;
}

namespace zorva::engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen. It is listed from the frame in which it began to the frame in which it ended.
struct Touch {
    static void Describe(TypeBuilder<Touch>& type);

    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 deltaPosition;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// One thing that a text field acts on: a key that was pressed or repeated, or else typed text.
struct Keystroke {
    KeyCode key = KeyCode::None;
    bool shift = false;
    bool control = false;
    std::string text;
};

enum class PointerAction { Down, Move, Up, Cancel };

/// The state of the mouse, the fingers and the keys in this frame. Positions are screen pixels from the bottom-left
/// corner. The window, a replay or a test posts events, which show from the next frame on. Main thread only.
class Input {
public:
    /// The finger id of the mouse's left button.
    static constexpr int MouseFinger = -1;

    static void Describe(TypeBuilder<Input>& type);

    /// While a finger is down, it stands in for the mouse: the first finger gives the position and button 0.
    static Vector2 GetMousePosition();
    /// Button 0 is left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    /// In notches; y is positive away from the user.
    static Vector2 GetMouseScrollDelta();
    /// The only axis is "Mouse ScrollWheel", a tenth per notch. Any other name throws.
    static float GetAxis(std::string_view name);

    /// The real fingers, oldest first.
    static std::span<const Touch> GetTouches();
    static int GetTouchCount();
    static Touch GetTouch(int index);
    /// The real fingers, then the mouse as `MouseFinger` while its left button is down.
    static std::span<const Touch> GetFingers();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    /// This frame's keys and text, in the order in which they came.
    static std::span<const Keystroke> GetKeystrokes();
    /// This frame's text alone.
    static std::string GetInputString();
    /// The text that an input method is still composing.
    static const std::string& GetCompositionString();

    /// A text field turns this on while it is edited, which brings up the input method or the on-screen keyboard.
    static bool IsTextInputActive();
    static void SetTextInputActive(bool active);
    /// Where the input method shows its candidates. Unlike other positions, it counts from the top-left corner.
    static Vector2 GetCompositionCursorPosition();
    static void SetCompositionCursorPosition(Vector2 position);

    /// A pointer goes down or up at most once a frame, and where that happened is its position in that frame; its
    /// later events wait, so that even the quickest tap is seen as a press and then a release.
    static void PostTouch(int fingerId, PointerAction action, Vector2 position);
    static void PostMouse(PointerAction action, Vector2 position, int button = 0);
    static void PostWheel(Vector2 notches);
    static void PostKey(KeyCode key, bool down);
    static void PostText(std::string text);
    static void PostComposition(std::string text);
};

}  // namespace zorva::engine
