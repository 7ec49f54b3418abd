#pragma once

#include "engine/scene/Behaviour.h"
#include "ui/widgets/DesignScreen.h"

namespace zorva::ui {

/// Enlarges a full-screen picture, once when it starts, so that it also covers screens outside the range of aspects
/// that it was drawn for.
class ComScaleToFillScreen : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<ComScaleToFillScreen>& type);

    float RateStandard = DesignScreenSize.x / DesignScreenSize.y;
    float RateMax = 1630 / DesignScreenSize.y;

protected:
    void Start() override;
};

}  // namespace zorva::ui
