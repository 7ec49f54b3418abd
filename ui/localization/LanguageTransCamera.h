#pragma once

#include "engine/scene/Behaviour.h"

namespace zorva {

namespace engine {
class Camera;
}

/// Swaps left and right in what the camera draws; doing it again undoes it.
void MirrorProjection(engine::Camera& camera);

/// Keeps the camera on its object mirrored while the language runs from right to left.
class LanguageTransCamera final : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<LanguageTransCamera>& type);

private:
    void Start() override;
    void Update() override;

    bool isImageOpt = false;
    Handle<engine::Camera> camea;
};

}  // namespace zorva
