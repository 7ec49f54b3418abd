/*
 * Works out one scale from the screen's aspect and applies it to both sides of the object's
 * rectangle.
 */
#include "ui/widgets/graphics/ComScaleToFillScreen.h"

#include "base/TypeBuilder.h"
#include "engine/device/Screen.h"
#include "engine/ui/canvas/RectTransform.h"

namespace zorva::ui {

void ComScaleToFillScreen::Start() {
    engine::RectTransform* rect = engine::RectTransform::Of(GetTransform());
    if (!rect) return;
    const engine::Vector2 screen = engine::Screen::GetSize();
    const float aspect = screen.x / screen.y;
    // With a RateStandard of 1.5 and a RateMax of 2, aspects of 2.5 and 1.2 both give 1.25, and
    // 1.8 gives 1.
    const float scale = aspect > RateMax ? aspect / RateMax : std::max(RateStandard / aspect, 1.0f);
    rect->SetLocalScale({scale, scale, 1});
}

void ComScaleToFillScreen::Describe(TypeBuilder<ComScaleToFillScreen>& type) {
    type.Base<Behaviour>()
        .Field("RateStandard", &ComScaleToFillScreen::RateStandard)
        .Field("RateMax", &ComScaleToFillScreen::RateMax);
}

}  // namespace zorva::ui
