/*
 * Splits the text of an animation event at its underscores and sends the result over the event bus
 * on behalf of the component's object.
 */
#include "runtime/AnimationEventDispath.h"

#include "base/TypeBuilder.h"
#include "core/events/EventManager.h"

namespace zorva {

void AnimationEventDispath::Describe(TypeBuilder<AnimationEventDispath>& type) {
    type.Base<Behaviour>().Method("AnimatorEvent", &AnimationEventDispath::AnimatorEvent);
}

void AnimationEventDispath::AnimatorEvent(std::string_view eventMsg) {
    const std::vector<std::string_view> pieces = SplitViews(eventMsg, "_");
    // The first piece is the event's name, so "HIT" alone sends an empty list.
    const auto texts = std::make_shared<List>(pieces.begin() + 1, pieces.end());
    EventManager::instance().SendEvent(pieces.front(), GetGameObject(), MakeList({texts}));
}

}  // namespace zorva
