#pragma once

#include "engine/ui/graphics/MaskableGraphic.h"

namespace zorva::ui {

/// Draws nothing, but lets the pointer hit its rectangle.
class EmptyMarkable : public engine::MaskableGraphic {
public:
    static void Describe(TypeBuilder<EmptyMarkable>& type);

protected:
    void OnPopulateMesh(engine::MeshBuilder&) override {}
};

}  // namespace zorva::ui
