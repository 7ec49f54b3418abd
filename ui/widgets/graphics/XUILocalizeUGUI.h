#pragma once

#include "engine/ui/text/Text.h"
#include "ui/localization/XUILocalize.h"

namespace zorva::ui {

/// Shows a key's localized text on its object. For an image the text is the name of its sprite.
class XUILocalizeUGUI : public XUILocalize {
public:
    static void Describe(TypeBuilder<XUILocalizeUGUI>& type);

protected:
    void ShowValue(const std::string& value) override;
    void ShowText(const std::string& text) override;

private:
    /// Looked up at first use, which may be before the object has ever been active.
    Handle<engine::Text> com;
};

}  // namespace zorva::ui
