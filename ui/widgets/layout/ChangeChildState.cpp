/*
 * Keeps a list of the transforms on and below the object, and gives the texts and images on them
 * one colour with the requested alpha. The list is a snapshot, taken at the start and again on
 * request.
 */
#include "ui/widgets/layout/ChangeChildState.h"

#include "base/TypeBuilder.h"
#include "ui/widgets/graphics/ImageEx.h"
#include "ui/widgets/graphics/TextEx.h"

namespace zorva::ui {

void ChangeChildState::CollectChildren() {
    const std::vector<engine::Transform*> found = GetComponentsInChildren<engine::Transform>();
    childList.assign(found.begin(), found.end());
}

void ChangeChildState::SetChildAlpha(float alpha, bool reset) {
    // Without this, children that were added or activated since the last search are left out.
    if (reset) CollectChildren();
    const engine::Color color = engine::Color::White.WithAlpha(alpha);
    for (const Handle<engine::Transform>& child : childList) {
        // A child may have been destroyed since the list was made.
        if (!child) continue;
        if (auto* text = child->GetComponent<TextEx>()) text->SetColor(color);
        if (auto* image = child->GetComponent<ImageEx>()) image->SetColor(color);
    }
}

void ChangeChildState::Describe(TypeBuilder<ChangeChildState>& type) {
    type.Base<Behaviour>().Method("SetChildAlpha", &ChangeChildState::SetChildAlpha);
}

}  // namespace zorva::ui
