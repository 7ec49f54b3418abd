/*
 * Answers what a replay needs to know about an object that a step names: why its path leads to
 * nothing, what lies over it, how to name it in a message and what text it shows. The answers come
 * from the world's roots, the event system and the text components at the time of the call. The
 * only state kept here is the text reader, which `ShownText` asks before it falls back on the
 * component's own text.
 */
#include "engine/player/ReplayTarget.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>
#include <vector>

#include "base/Text.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/text/Text.h"

namespace zorva::engine {
namespace {

/// Past these, a list of children says only how many more there are.
constexpr size_t ShownChildren = 12;

// Not owned. It must be set to null or to another reader before this one is destroyed, or
// `ShownText` would call a dead object.
const ShownTextReader* textReader = nullptr;

// Visits a parent before its children. The visitor must not add or remove children, as the loop
// runs over the live list.
template <class Visitor>
void VisitAll(const std::vector<Transform*>& transforms, const Visitor& visit) {
    for (Transform* transform : transforms) {
        visit(*transform);
        VisitAll(transform->GetChildren(), visit);
    }
}

std::string ChildrenOf(const Transform& parent) {
    const std::vector<Transform*>& children = parent.GetChildren();
    if (children.empty()) return "it has no children";
    std::vector<std::string> names;
    for (const Transform* child : children | std::views::take(ShownChildren)) {
        const bool isHidden = !child->GetGameObject()->IsActiveSelf();
        names.push_back(fmt::format("\"{}\"{}", child->GetName(), isHidden ? " (hidden)" : ""));
    }
    if (children.size() == 1) return "its only child is " + names.front();
    // Of 14 children, 12 are named and the last entry becomes "2 more", which then follows the
    // "and".
    if (children.size() > names.size()) names.push_back(fmt::format("{} more", children.size() - names.size()));
    const std::string last = names.back();
    names.pop_back();
    return fmt::format("its children are {} and {}", Join(names, ", "), last);
}

}  // namespace

// Goes down one name at a time and keeps all objects that match so far, since several may share a
// path and only one of them may have the next child. Without a leading slash the first name may
// lie at any depth.
std::string ExplainMissingPath(std::string_view path) {
    const bool isFromTop = path.starts_with('/');
    const std::vector<std::string_view> names = SplitViews(isFromTop ? path.substr(1) : path, "/");
    std::vector<Transform*> found;
    const std::vector<Transform*> roots = Engine::Get<World>().GetAllRoots();
    if (isFromTop) {
        std::ranges::copy_if(roots, std::back_inserter(found),
                             [&](Transform* root) { return root->GetName() == names[0]; });
    } else {
        VisitAll(roots, [&](Transform& each) {
            if (each.GetName() == names[0]) found.push_back(&each);
        });
    }
    if (found.empty()) return fmt::format("no {}object is named \"{}\"", isFromTop ? "top-level " : "", names[0]);

    for (size_t depth = 1; depth < names.size(); ++depth) {
        std::vector<Transform*> children;
        for (const Transform* parent : found) {
            std::ranges::copy_if(parent->GetChildren(), std::back_inserter(children),
                                 [&](Transform* child) { return child->GetName() == names[depth]; });
        }
        if (children.empty()) {
            // Of several objects with this path, the one that shows is the one meant.
            const auto shown = std::ranges::find_if(
                found, [](const Transform* each) { return each->GetGameObject()->IsActiveInHierarchy(); });
            // The names are views into `path`, so their addresses give offsets. For "/Menu/Buy"
            // the name "Buy" starts at 6, and the 5 characters before its slash are "/Menu".
            const std::string_view parentPath = path.substr(0, names[depth].data() - 1 - path.data());
            return fmt::format("\"{}\" has no child \"{}\"; {}", parentPath, names[depth],
                               ChildrenOf(**(shown != found.end() ? shown : found.begin())));
        }
        found = std::move(children);
    }
    return "";
}

GameObject* FindWhatCovers(const GameObject& object, Vector2 screenPoint) {
    EventSystem* events = EventSystem::Current();
    if (!events) return nullptr;
    const std::vector<RaycastResult> hits = events->RaycastAll(screenPoint);
    if (hits.empty() || !hits.front().gameObject) return nullptr;
    GameObject* topmost = hits.front().gameObject.get();
    const Transform* own = object.GetTransform();
    const Transform* hit = topmost->GetTransform();
    // Kinship is checked apart from the canvas because a child or parent may lie on a nested
    // canvas of its own.
    const bool isOnItsWay = hit->IsChildOf(own) || own->IsChildOf(hit);
    const bool isOfItsCanvas = topmost->GetComponentInParent<Canvas>() == object.GetComponentInParent<Canvas>();
    return isOnItsWay || isOfItsCanvas ? nullptr : topmost;
}

std::string DescribeObject(const GameObject& object) {
    for (const Text* text : object.GetComponentsInChildren<Text>()) {
        if (!text->GetText().empty()) return fmt::format("\"{}\" (\"{}\")", object.GetPath(), text->GetText());
    }
    return fmt::format("\"{}\"", object.GetPath());
}

void ShownTextReader::Set(const ShownTextReader* reader) {
    textReader = reader;
}

// None means that there is no text component, while an empty string means one that shows nothing.
// A reader that doesn't know the text gives none, and the text as set is used.
std::optional<std::string> ShownText(const GameObject& object) {
    const Text* text = object.GetComponent<Text>();
    if (!text) return std::nullopt;
    if (std::optional<std::string> shown = textReader ? textReader->Read(*text) : std::nullopt) return shown;
    return text->GetText();
}

}  // namespace zorva::engine
