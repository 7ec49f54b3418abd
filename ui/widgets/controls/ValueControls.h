/*
 * Gives the slider, scrollbar and dropdown an Add that ties a script function, with its owner
 * table, to the control's value event. The listener holds that tie until OnDestroy releases it.
 */
#pragma once

#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Slider.h"
#include "ui/widgets/controls/IEvent.h"

namespace zorva::ui {

/// An engine control whose script function gets the owner and each new value.
template <class Control>
class ValueControlEx : public Control, public IEvent {
public:
    static void Describe(TypeBuilder<ValueControlEx>& type) {
        type.template Base<Control>().Method("Add", &ValueControlEx::Add);
    }

    void Add(LuaTablePtr owner, LuaFunctionPtr call) override {
        // `this->` is needed because onValueChanged comes from a base that depends on the template
        // parameter.
        listener.Listen(this->onValueChanged, std::move(owner), std::move(call));
    }

protected:
    void OnDestroy() override { listener.Release(this->onValueChanged); }

private:
    ScriptListener listener;
};

using SliderEx = ValueControlEx<engine::Slider>;
using ScrollbarEx = ValueControlEx<engine::Scrollbar>;
using DropdownEx = ValueControlEx<engine::Dropdown>;

}  // namespace zorva::ui
