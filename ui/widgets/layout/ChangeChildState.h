#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace zorva::ui {

/// Fades the texts and images on and below its object that were active at its start.
class ChangeChildState : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<ChangeChildState>& type);

    /// They also turn white. With `reset` it looks for them again first.
    void SetChildAlpha(float alpha, bool reset);

protected:
    void Start() override { CollectChildren(); }

private:
    void CollectChildren();

    std::vector<Handle<engine::Transform>> childList;
};

}  // namespace zorva::ui
