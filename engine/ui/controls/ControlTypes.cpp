#include "engine/ui/controls/ControlTypes.h"

#include "base/TypeBuilder.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"

namespace zorva::engine {

void RegisterControlTypes() {
    using Transition = Selectable::Transition;
    RegisterEnum<Transition>(
        "Engine.Selectable.Transition",
        {{"None", Transition::None}, {"ColorTint", Transition::ColorTint}, {"SpriteSwap", Transition::SpriteSwap}});
    RegisterEnum<SlideDirection>("Engine.SlideDirection", {{"LeftToRight", SlideDirection::LeftToRight},
                                                           {"RightToLeft", SlideDirection::RightToLeft},
                                                           {"BottomToTop", SlideDirection::BottomToTop},
                                                           {"TopToBottom", SlideDirection::TopToBottom}});
    Register<StateColors>("Engine.StateColors");
    Register<StateSprites>("Engine.StateSprites");
    Register<Selectable>("Engine.Selectable");
    Register<Button>("Engine.Button");
    Register<Toggle>("Engine.Toggle");
    Register<ToggleGroup>("Engine.ToggleGroup");
    Register<SlidingControl>("Engine.SlidingControl");
    Register<Slider>("Engine.Slider");
    Register<Scrollbar>("Engine.Scrollbar");
    Register<Dropdown>("Engine.Dropdown");
    Register<Dropdown::Option>("Engine.Dropdown.Option");
}

}  // namespace zorva::engine
