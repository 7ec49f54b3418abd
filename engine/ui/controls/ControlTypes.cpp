/*
 * Registers the UI controls, with the enumerations and value types that they use, under names that
 * start with "Engine.". Enumerations come with a table of names and values, the other types with a
 * name alone. Nested types carry the name of their owner in the middle, as in
 * "Engine.Dropdown.Option".
 */
#include "engine/ui/controls/ControlTypes.h"

#include "base/TypeBuilder.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"

namespace zorva::engine {

void RegisterControlTypes() {
    using Transition = Selectable::Transition;
    // The names are plain strings, apart from the C++ identifiers: renaming an enumerator leaves
    // its registered name as it was, and a new enumerator has no name until it gets an entry here.
    RegisterEnum<Transition>(
        "Engine.Selectable.Transition",
        {{"None", Transition::None}, {"ColorTint", Transition::ColorTint}, {"SpriteSwap", Transition::SpriteSwap}});
    RegisterEnum<SlideDirection>("Engine.SlideDirection", {{"LeftToRight", SlideDirection::LeftToRight},
                                                           {"RightToLeft", SlideDirection::RightToLeft},
                                                           {"BottomToTop", SlideDirection::BottomToTop},
                                                           {"TopToBottom", SlideDirection::TopToBottom}});
    using MovementType = ScrollRect::MovementType;
    RegisterEnum<MovementType>("Engine.ScrollRect.MovementType", {{"Unrestricted", MovementType::Unrestricted},
                                                                  {"Elastic", MovementType::Elastic},
                                                                  {"Clamped", MovementType::Clamped}});
    using ContentType = InputField::ContentType;
    RegisterEnum<ContentType>("Engine.InputField.ContentType", {{"Standard", ContentType::Standard},
                                                                {"IntegerNumber", ContentType::IntegerNumber},
                                                                {"DecimalNumber", ContentType::DecimalNumber},
                                                                {"Alphanumeric", ContentType::Alphanumeric},
                                                                {"Password", ContentType::Password}});
    using LineType = InputField::LineType;
    RegisterEnum<LineType>("Engine.InputField.LineType", {{"SingleLine", LineType::SingleLine},
                                                          {"MultiLineSubmit", LineType::MultiLineSubmit},
                                                          {"MultiLineNewline", LineType::MultiLineNewline}});
    Register<StateColors>("Engine.StateColors");
    Register<StateSprites>("Engine.StateSprites");
    // Stands ahead of Button, Dropdown and InputField, whose Describe methods name it as their
    // base.
    Register<Selectable>("Engine.Selectable");
    Register<Button>("Engine.Button");
    Register<Toggle>("Engine.Toggle");
    Register<ToggleGroup>("Engine.ToggleGroup");
    Register<SlidingControl>("Engine.SlidingControl");
    Register<Slider>("Engine.Slider");
    Register<Scrollbar>("Engine.Scrollbar");
    Register<Dropdown>("Engine.Dropdown");
    // A type of its own, since AddOptions in the drop-down accepts ready options beside texts and
    // sprites. Its described constructor has defaults for both arguments, so one can be made from
    // nothing.
    Register<Dropdown::Option>("Engine.Dropdown.Option");
    Register<ScrollRect>("Engine.ScrollRect");
    Register<InputField>("Engine.InputField");
}

}  // namespace zorva::engine
