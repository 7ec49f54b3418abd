/*
 * Sends a localized string to whatever graphic is on the object: a label gets it as text, an image
 * as a sprite name. ShowValue picks the target by the graphic's type and ignores other types,
 * while ShowText serves labels alone.
 */
#include "ui/widgets/graphics/XUILocalizeUGUI.h"

#include "base/TypeBuilder.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/TextEditor.h"
#include "ui/widgets/graphics/ImageEx.h"

namespace zorva::ui {

namespace {

void ShowOnLabel(engine::Text& label, const std::string& value) {
    // An input field writes its own text to its label, so a value set on that label directly would
    // be lost. Other labels below the field, such as a placeholder, are set themselves.
    auto* field = label.GetComponentInParent<engine::ITextEditor>(true);
    field && field->GetTextComponent() == &label ? field->SetText(value) : label.SetText(value);
}

void ShowOnImage(ImageEx& image, const std::string& value) {
    image.SetSpriteName(value);
    image.MakePixelPerfect();

    engine::Sprite* sprite = image.GetSprite();
    auto* button = image.GetComponentInParent<engine::Button>(true);
    // When the button's selected sprite is the one just set, all four state sprites become it, so
    // a change of state does not bring back another language's picture.
    if (sprite && button && button->GetSpriteState().selectedSprite == sprite)
        button->SetSpriteState({sprite, sprite, sprite, sprite});
}

}  // namespace

void XUILocalizeUGUI::ShowValue(const std::string& value) {
    auto* graphic = GetComponent<engine::MaskableGraphic>();
    if (auto* label = dynamic_cast<engine::Text*>(graphic)) {
        ShowOnLabel(*label, value);
    } else if (auto* image = dynamic_cast<ImageEx*>(graphic)) {
        ShowOnImage(*image, value);
    }
}

void XUILocalizeUGUI::ShowText(const std::string& text) {
    if (!com) com = GetComponent<engine::Text>();
    if (com) com->SetText(text);
}

void XUILocalizeUGUI::Describe(TypeBuilder<XUILocalizeUGUI>& type) {
    type.Base<XUILocalize>();
}

}  // namespace zorva::ui
