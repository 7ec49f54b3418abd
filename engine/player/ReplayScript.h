#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace zorva::engine {

/// A point of the screen as an input file names it: `pixels` plus `share` of the screen's size, or else the middle
/// of an object.
struct ReplayPlace {
    Vector2 pixels;
    Vector2 share;
    std::string objectPath;
};

/// One line of an input file. docs/player.md gives the format.
struct ReplayStep {
    enum class Action {
        Down,
        Move,
        Up,
        Click,
        Drag,
        Wheel,
        Key,
        KeyDown,
        KeyUp,
        Text,
        Pause,
        Resume,
        Wait,
        WaitGone,
        WaitText,
        Screenshot,
        Quit
    };

    int line = 0;
    /// In seconds from the start, or from the end of the last wait.
    double time = 0;
    Action action = Action::Quit;

    ReplayPlace place;
    ReplayPlace destination;
    /// Without one, the pointer is the mouse.
    std::optional<int> finger;
    /// The wheel's notches, a drag's seconds, or how long a wait, or a click on an object, may wait.
    double amount = 0;
    KeyCode key = KeyCode::None;
    /// The text to type, an object's path or a file name.
    std::string text;
    /// What a `wait-text` waits for its object to show.
    std::string expectedText;
};

/// Throws FormatError, naming the line, for a step that makes no sense.
std::vector<ReplayStep> ParseReplayScript(std::string_view text);

}  // namespace zorva::engine
