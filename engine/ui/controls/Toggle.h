#pragma once

#include <vector>

#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/UIEvent.h"

namespace zorva::engine {

class ToggleGroup;

/// A control that a click switches on and off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<Toggle>& type);

    bool IsOn() const { return isOn; }
    /// Listeners run when the state changes. The one toggle that is on in a group that allows no switching off stays
    /// on.
    void SetIsOn(bool value) { Switch(value, true); }
    void SetIsOnWithoutNotify(bool value) { Switch(value, false); }

    /// The mark, which shows while the toggle is on.
    Graphic* GetGraphic() const;
    void SetGraphic(Graphic* value);
    ToggleGroup* GetGroup() const;
    void SetGroup(ToggleGroup* value);

    void OnPointerClick(PointerEventData& event) override;

    UIEvent<bool> onValueChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;

    void Switch(bool value, bool notify);
    void Store(bool value, bool notify);
    void ShowMark();
    void JoinGroup();
    void LeaveGroup();

    Handle<Graphic> graphic;
    Handle<ToggleGroup> group;
    bool isOn = false;
};

/// Keeps at most one of its toggles on. A toggle counts as a member while it is enabled.
class ToggleGroup : public Behaviour {
public:
    static void Describe(TypeBuilder<ToggleGroup>& type);

    /// In the order in which they joined.
    const std::vector<Handle<Toggle>>& GetToggles() const { return toggles; }
    /// Null when all are off.
    Toggle* GetActiveToggle() const;
    bool AnyTogglesOn() const { return GetActiveToggle() != nullptr; }
    void SetAllTogglesOff(bool sendCallback = true) { SwitchOffAllBut(nullptr, sendCallback); }

    /// Whether the toggle that is on can be switched off by itself.
    bool allowSwitchOff = false;

private:
    friend class Toggle;

    void SwitchOffAllBut(const Toggle* kept, bool notify);

    std::vector<Handle<Toggle>> toggles;
};

}  // namespace zorva::engine
