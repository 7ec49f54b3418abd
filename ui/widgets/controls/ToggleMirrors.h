#pragma once

#include <vector>

#include "engine/ui/controls/Toggle.h"

// Components that show a toggle's state on other objects. Both skip the empty slots of their lists, and both stop
// hearing the toggle once a script calls its `Add`.
namespace zorva::ui {

/// Switches objects and colours graphics, from its start on.
class ToggleActive : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<ToggleActive>& type);

    void Refresh();

    std::vector<Handle<engine::GameObject>> Active;
    std::vector<Handle<engine::GameObject>> DeActive;
    std::vector<Handle<engine::Graphic>> SetColorObjects;
    engine::Color ActiveColor;
    engine::Color ActiveEffectColor;
    engine::Color DeActiveColor;
    engine::Color DeActiveEffectColor;
    /// By default the toggle on its own object.
    Handle<engine::Toggle> target;

protected:
    void Start() override;
    void OnDestroy() override;
};

/// Switches objects whenever the ToggleEx on its own object changes.
class ToggledObjects : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<ToggledObjects>& type);

    void Toggle(bool isOn);

    std::vector<Handle<engine::GameObject>> activate;
    std::vector<Handle<engine::GameObject>> deactivate;
    /// Stands for a list of one while both lists are empty: `deactivate` with `inverse`, else `activate`.
    Handle<engine::GameObject> target;
    bool inverse = false;

protected:
    void Awake() override;
};

}  // namespace zorva::ui
