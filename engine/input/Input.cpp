/*
 * Queues the input that is posted and replays it once a frame into the state that the getters
 * read. In the Input phase BeginFrame clears the one-frame flags and applies the queue in order
 * until an event has to wait, so that a click or a touch shorter than a frame is still seen to
 * begin and to end. Real touches also count as the left mouse button, and the held left button is
 * listed as a finger after them.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <variant>
#include <vector>

#include "base/Errors.h"
#include "base/TypeBuilder.h"
#include "engine/Engine.h"
#include "engine/math/Vector3.h"

namespace zorva::engine {
namespace {

constexpr int MouseButtonCount = 3;
constexpr float WheelAxisPerNotch = 0.1f;

// `held` lasts, while the other two flags mark a change in the current frame. A key that goes down
// and up within one frame ends with both of them set and `held` false.
struct Button {
    bool held = false;
    bool pressed = false;
    bool released = false;

    bool Changed() const { return pressed || released; }
    void BeginFrame() { pressed = released = false; }
    void Set(bool down) {
        // A repeated key-down stops here, so `pressed` is not set again.
        if (down == held) return;
        held = down;
        (down ? pressed : released) = true;
    }
};

struct TouchEvent {
    int fingerId;
    PointerAction action;
    Vector2 position;
};
struct MouseEvent {
    int button;
    PointerAction action;
    Vector2 position;
};
struct WheelEvent {
    Vector2 notches;
};
struct KeyEvent {
    KeyCode key;
    bool down;
};
struct TextEvent {
    std::string text;
    bool isComposing;
};
using Event = std::variant<TouchEvent, MouseEvent, WheelEvent, KeyEvent, TextEvent>;

/// Each `Apply` answers false when the event has to wait for the next frame.
struct InputState {
    std::vector<Event> posted;

    std::vector<Touch> fingers;  // The real ones, then the mouse.
    // How many real touches `fingers` starts with. The mouse finger, if there is one, is at this
    // index.
    size_t touchCount = 0;
    Vector2 mousePosition;
    Vector2 wheel;
    std::array<Button, MouseButtonCount> mouseButtons;
    // Down while at least one real finger is. MouseButton reads it as button 0.
    Button anyFinger;

    std::array<Button, KeyCodeCount> keys;
    std::vector<Keystroke> keystrokes;
    std::string composition;
    bool textInputActive = false;
    Vector2 compositionCursor;

    void BeginFrame() {
        const Vector2 lastMousePosition = mousePosition;
        ForgetLastFrame();
        // One refused event holds up all that follow it, which keeps the order across devices. A
        // finger's Down and Up from one poll thus give Began in this frame and Ended in the next.
        auto next = posted.begin();
        while (next != posted.end() && std::visit([this](auto& event) { return Apply(event); }, *next)) ++next;
        posted.erase(posted.begin(), next);

        touchCount = fingers.size();
        anyFinger.Set(std::ranges::any_of(fingers, [](const Touch& touch) { return !touch.IsOver(); }));
        AddMouseFinger(mousePosition - lastMousePosition);
        // Comes after AddMouseFinger, which needs the position that the mouse events left.
        if (touchCount > 0) mousePosition = fingers.front().position;
    }

    void ForgetLastFrame() {
        // Cuts off the mouse finger, which AddMouseFinger makes anew. It has to come first, as
        // touchCount still includes the lifted fingers that the next line erases.
        fingers.resize(touchCount);
        std::erase_if(fingers, [](const Touch& touch) { return touch.IsOver(); });
        for (Touch& touch : fingers) touch = {touch.fingerId, TouchPhase::Stationary, touch.position, {}};
        for (Button& button : mouseButtons) button.BeginFrame();
        for (Button& key : keys) key.BeginFrame();
        anyFinger.BeginFrame();
        keystrokes.clear();
        wheel = {};
    }

    void AddMouseFinger(Vector2 movement) {
        const Button& left = mouseButtons[0];
        // The button cannot also have been released in this frame, since Apply makes mouse events
        // wait after a change.
        if (left.pressed) {
            fingers.push_back({Input::MouseFinger, TouchPhase::Began, mousePosition, {}});
        } else if (left.held || left.released) {
            const TouchPhase heldPhase = movement.Equals({}) ? TouchPhase::Stationary : TouchPhase::Moved;
            fingers.push_back({Input::MouseFinger, left.held ? heldPhase : TouchPhase::Ended, mousePosition, movement});
        }
    }

    bool Apply(const TouchEvent& event) {
        const auto touch = std::ranges::find(fingers, event.fingerId, &Touch::fingerId);
        if (touch == fingers.end()) {
            if (event.action == PointerAction::Down)
                fingers.push_back({event.fingerId, TouchPhase::Began, event.position, {}});
            // A stray Move or Up is used up as well; if it waited, it would block the queue.
            return true;
        }
        // The start and the end of a touch each get a frame of their own, so even a Move waits
        // until the frame after the press.
        if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;
        // Several moves in one frame add up: x going from 10 to 14 and on to 20 gives 4 + 6 = 10.
        touch->deltaPosition += event.position - touch->position;
        touch->position = event.position;
        switch (event.action) {
            case PointerAction::Up: touch->phase = TouchPhase::Ended; break;
            case PointerAction::Cancel: touch->phase = TouchPhase::Canceled; break;
            default: touch->phase = TouchPhase::Moved;
        }
        return true;
    }

    bool Apply(const MouseEvent& event) {
        // Once a button has changed, later mouse events wait, so they cannot shift the position of
        // the click. A press at (10, 10) and a move to (50, 50) take two frames.
        if (std::ranges::any_of(mouseButtons, &Button::Changed)) return false;
        mousePosition = event.position;
        if (event.action != PointerAction::Move) mouseButtons[event.button].Set(event.action == PointerAction::Down);
        return true;
    }

    bool Apply(const WheelEvent& event) {
        wheel += event.notches;
        return true;
    }

    bool Apply(const KeyEvent& event) {
        using enum KeyCode;
        // Set before the modifiers are read, so pressing Shift itself gives a keystroke with
        // `shift` true.
        Key(event.key).Set(event.down);
        const bool shift = Key(LeftShift).held || Key(RightShift).held;
        const bool control = Key(LeftControl).held || Key(RightControl).held;
        if (event.down) keystrokes.push_back({event.key, shift, control, {}});
        return true;
    }

    bool Apply(TextEvent& event) {
        composition = event.isComposing ? event.text : "";
        // The text can be moved out because a text event never waits: it is erased at the end of
        // this pass.
        if (!event.isComposing) keystrokes.push_back({.text = std::move(event.text)});
        return true;
    }

    Button& Key(KeyCode key) { return At(keys, static_cast<int>(key)); }

    bool MouseButton(int button, bool Button::*flag) const {
        return At(mouseButtons, button).*flag || (button == 0 && anyFinger.*flag);
    }
};

/// The engine service that holds the state and advances it.
struct InputService : InputState {
    InputService() {
        // The callback keeps `this`, so the service must stay at its address for as long as the
        // phase can run.
        Engine::Current().At(FramePhase::Input).Add([this] { BeginFrame(); });
    }
};

InputState& State() {
    return Engine::Get<InputService>();
}

}  // namespace

Vector2 Input::GetMousePosition() {
    return State().mousePosition;
}

bool Input::GetMouseButton(int button) {
    return State().MouseButton(button, &Button::held);
}

bool Input::GetMouseButtonDown(int button) {
    return State().MouseButton(button, &Button::pressed);
}

bool Input::GetMouseButtonUp(int button) {
    return State().MouseButton(button, &Button::released);
}

Vector2 Input::GetMouseScrollDelta() {
    return State().wheel;
}

float Input::GetAxis(std::string_view name) {
    if (name != "Mouse ScrollWheel") Throw<ArgumentError>("There is no input axis \"{}\"", name);
    // Two notches give 0.2 here, but 2 in GetMouseScrollDelta.
    return State().wheel.y * WheelAxisPerNotch;
}

std::span<const Touch> Input::GetTouches() {
    return GetFingers().first(State().touchCount);
}

int Input::GetTouchCount() {
    return static_cast<int>(State().touchCount);
}

Touch Input::GetTouch(int index) {
    return At(GetTouches(), index);
}

// A view into the state, not a copy. BeginFrame resizes the vector, so the span must not be kept
// beyond the frame.
std::span<const Touch> Input::GetFingers() {
    return State().fingers;
}

bool Input::GetKey(KeyCode key) {
    return State().Key(key).held;
}

bool Input::GetKeyDown(KeyCode key) {
    return State().Key(key).pressed;
}

bool Input::GetKeyUp(KeyCode key) {
    return State().Key(key).released;
}

std::span<const Keystroke> Input::GetKeystrokes() {
    return State().keystrokes;
}

std::string Input::GetInputString() {
    std::string text;
    for (const Keystroke& keystroke : State().keystrokes) text += keystroke.text;
    return text;
}

const std::string& Input::GetCompositionString() {
    return State().composition;
}

bool Input::IsTextInputActive() {
    return State().textInputActive;
}

void Input::SetTextInputActive(bool active) {
    State().textInputActive = active;
    // Otherwise an unfinished composition would stay until the next text event.
    if (!active) State().composition.clear();
}

Vector2 Input::GetCompositionCursorPosition() {
    return State().compositionCursor;
}

void Input::SetCompositionCursorPosition(Vector2 position) {
    State().compositionCursor = position;
}

void Input::PostTouch(int fingerId, PointerAction action, Vector2 position) {
    State().posted.emplace_back(TouchEvent{fingerId, action, position});
}

void Input::PostMouse(PointerAction action, Vector2 position, int button) {
    // Checked when posted, so that a bad index shows up at its caller and not in the Input phase,
    // where Apply uses it as it is.
    CheckIndex(button, MouseButtonCount);
    State().posted.emplace_back(MouseEvent{button, action, position});
}

void Input::PostWheel(Vector2 notches) {
    State().posted.emplace_back(WheelEvent{notches});
}

void Input::PostKey(KeyCode key, bool down) {
    CheckIndex(static_cast<int>(key), KeyCodeCount);
    State().posted.emplace_back(KeyEvent{key, down});
}

void Input::PostText(std::string text) {
    State().posted.emplace_back(TextEvent{std::move(text), false});
}

void Input::PostComposition(std::string text) {
    State().posted.emplace_back(TextEvent{std::move(text), true});
}

void Touch::Describe(TypeBuilder<Touch>& type) {
    type.Field("fingerId", &Touch::fingerId)
        .Field("phase", &Touch::phase)
        .Field("position", &Touch::position)
        .Field("deltaPosition", &Touch::deltaPosition);
}

// GetFingers and the Post functions are left out, so touchCount and GetTouch show scripts just the
// real touches, without the mouse finger.
void Input::Describe(TypeBuilder<Input>& type) {
    // With a z, so that scripts can hand it to a camera as it is.
    type.StaticProperty("mousePosition", [] { return Vector3(GetMousePosition()); })
        .StaticProperty("mouseScrollDelta", &GetMouseScrollDelta)
        .StaticProperty("touchCount", &GetTouchCount)
        .StaticProperty("inputString", &GetInputString)
        .StaticProperty("compositionString", &GetCompositionString)
        .StaticMethod("GetMouseButton", &GetMouseButton)
        .StaticMethod("GetMouseButtonDown", &GetMouseButtonDown)
        .StaticMethod("GetMouseButtonUp", &GetMouseButtonUp)
        .StaticMethod("GetAxis", &GetAxis)
        .StaticMethod("GetTouch", &GetTouch)
        .StaticMethod("GetKey", &GetKey)
        .StaticMethod("GetKeyDown", &GetKeyDown)
        .StaticMethod("GetKeyUp", &GetKeyUp);
}

}  // namespace zorva::engine
