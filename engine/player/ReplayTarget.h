#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"

namespace zorva::engine {

class GameObject;
class Text;

// What a step of an input file needs to know of the object that it names, and to say when it cannot reach it.

/// Why no active object has this path as `GameObject::Find` reads it: the first name on the way down that the
/// objects of the names before it do not have as a child, and the children that they do have. Empty when every name
/// is there, so that the object exists but it or one above it is hidden.
std::string ExplainMissingPath(std::string_view path);

/// What takes the pointer at a point of the screen from `object`, as the event system's hit test finds it: the
/// topmost graphic there, if it lies on another canvas, such as another window's. Null when that graphic is the
/// object's own, one of its children's or one of its parents', or another of the object's canvas: what a window shows
/// over its own parts, such as a guide, is part of its design, and takes the click as it would from a player. Null
/// too when nothing is hit there.
GameObject* FindWhatCovers(const GameObject& object, Vector2 screenPoint);

/// An object as a line for the user names it: its whole path, and the first text that it or its children show.
std::string DescribeObject(const GameObject& object);

/// What a text of the layers above the engine shows, where that is not the text as it was set: a rich label's holds
/// markup. The start-up code sets the one reader, for as long as its engine lasts.
class ShownTextReader {
public:
    static void Set(const ShownTextReader* reader);

    virtual ~ShownTextReader() = default;
    /// None for a text of a kind that it does not know.
    virtual std::optional<std::string> Read(const Text& text) const = 0;
};

/// What the object's own text component shows, as a `wait-text` reads it; none when it has no text component.
std::optional<std::string> ShownText(const GameObject& object);

}  // namespace zorva::engine
