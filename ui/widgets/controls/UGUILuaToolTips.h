#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace zorva::ui {

/// Opens the scripts' common tooltip when its object is clicked. The text is localized once, at the first click.
class UGUILuaToolTips : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<UGUILuaToolTips>& type);

    std::string titleFile;
    std::string titleKey;
    std::string contentFile;
    std::string contentKey;

protected:
    void Start() override;

private:
    void OnClick(engine::GameObject* go);

    std::string _targetValue;
};

}  // namespace zorva::ui
