/*
 * Registers the UI's layer and text effect enumerations, then the classes of texts, images and
 * their helpers, each under a fixed name. RegisterGraphicWidgetTypes is the single way in, and
 * runs the enumerations before the classes.
 */
#include "ui/widgets/graphics/GraphicTypes.h"

#include "base/TypeBuilder.h"
#include "ui/widgets/UGUITools.h"
#include "ui/widgets/eUILayer.h"
#include "ui/widgets/graphics/ComScaleToFillScreen.h"
#include "ui/widgets/graphics/GuideMask.h"
#include "ui/widgets/graphics/HSVImageEx.h"
#include "ui/widgets/graphics/RawImageEx.h"
#include "ui/widgets/graphics/RichLabelManager.h"
#include "ui/widgets/graphics/TypewriterEffect.h"
#include "ui/widgets/graphics/UGUIFontGradient.h"
#include "ui/widgets/graphics/UGUITypewriterEffect.h"
#include "ui/widgets/graphics/UIClipProxy.h"
#include "ui/widgets/graphics/UIClipable.h"
#include "ui/widgets/graphics/UISpriteAnimationEx.h"
#include "ui/widgets/graphics/UISpriteLoader.h"
#include "ui/widgets/graphics/XUILocalizeUGUI.h"

namespace zorva::ui {

namespace {

void RegisterEnumerations() {
    {
        using enum eUILayer;
        // The names are written out by hand beside the enumerators, so a layer added to eUILayer
        // needs its pair here too. The block around this call keeps the layers' names out of the
        // scope of the text effects below.
        RegisterEnum<eUILayer>("eUILayer", {{"Layer_Pool", Layer_Pool},
                                            {"Layer_SCENE", Layer_SCENE},
                                            {"Layer_HUD", Layer_HUD},
                                            {"Layer_MENU", Layer_MENU},
                                            {"Layer_UI", Layer_UI},
                                            {"Layer_POPUP", Layer_POPUP},
                                            {"Layer_TOP_UI", Layer_TOP_UI},
                                            {"Layer_EFFECT", Layer_EFFECT},
                                            {"Layer_GUIDE", Layer_GUIDE},
                                            {"Layer_LOADING", Layer_LOADING},
                                            {"Layer_TIPS", Layer_TIPS}});
    }
    using enum TextEffectType;
    RegisterEnum<TextEffectType>("Zorva.UI.TextEffectType", {{"None", None},
                                                             {"OutLine", OutLine},
                                                             {"Shadow", Shadow},
                                                             {"Gradient", Gradient},
                                                             {"GradientShadow", GradientShadow},
                                                             {"GradientOutLine", GradientOutLine}});
}

}  // namespace

void RegisterGraphicWidgetTypes() {
    RegisterEnumerations();
    // The string is the registered name and is independent of the C++ one: renaming a class leaves
    // it as it is, and changing it changes what a lookup by name has to ask for.
    Register<UGUITools>("UGUITools");
    Register<RichLabelManager>("GameFrameWork.RichLabelManager");

    Register<TextEx>("Zorva.UI.TextEx");
    Register<UGUIFontGradient>("Zorva.UI.UGUIFontGradient");
    Register<XUILocalizeUGUI>("Zorva.UI.XUILocalizeUGUI");
    Register<TypewriterEffect>("Zorva.UI.TypewriterEffect");
    Register<UGUITypewriterEffect>("Zorva.UI.UGUITypewriterEffect");

    Register<SpriteSheetData>("Zorva.UI.SpriteSheetData");
    Register<UISpriteLoader>("Zorva.UI.UISpriteLoader");
    // HSVImageEx names this class as its base in its Describe, and is registered after it. Its
    // header also brings in those of ImageEx and SpriteSheetData.
    Register<ImageEx>("Zorva.UI.ImageEx");
    Register<RawImageEx>("Zorva.UI.RawImageEx");
    Register<HSVImageEx>("Zorva.UI.HSVImageEx");
    Register<UISpriteAnimationEx>("Zorva.UI.UISpriteAnimationEx");

    // Classes such as this one list their members in a static Describe, so a new member goes there
    // and only a new class needs a line here.
    Register<EmptyMarkable>("Zorva.UI.EmptyMarkable");
    Register<UIClipProxy>("Zorva.UI.UIClipProxy");
    Register<UIClipable>("Zorva.UI.UIClipable");
    // These two go without the Zorva.UI prefix of their neighbours.
    Register<GuideMask>("GuideMask");
    Register<ComScaleToFillScreen>("ComScaleToFillScreen");
}

}  // namespace zorva::ui
