/*
 * Registers the UI's enums and classes under their "Engine." names, and hooks fonts up to the
 * asset system. The work is split into one function for each area, and RegisterUITypes calls them
 * all. Enums are given as pairs of a name and a value, while classes are given by name alone.
 */
#include "engine/ui/UITypes.h"

#include "base/TypeBuilder.h"
#include "engine/assets/Importer.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/EventTrigger.h"
#include "engine/ui/events/Raycasting.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Masks.h"
#include "engine/ui/graphics/MeshEffects.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LineLayoutGroup.h"
#include "engine/ui/text/Text.h"

namespace zorva::engine {
namespace {

// The names are written out by hand rather than taken from the C++ identifiers. Renaming an
// enumerator leaves its registered name as it was, and a new enumerator has no name here until a
// pair is added.
void RegisterCanvasTypes() {
    // An enum nested in a class carries the class in its registered name, as in
    // "Engine.RectTransform.Axis". One that stands directly in the namespace, such as RenderMode
    // below, has the prefix alone.
    RegisterEnum<RectTransform::Axis>("Engine.RectTransform.Axis", {{"Horizontal", RectTransform::Axis::Horizontal},
                                                                    {"Vertical", RectTransform::Axis::Vertical}});
    RegisterEnum<RectTransform::Edge>("Engine.RectTransform.Edge", {{"Left", RectTransform::Edge::Left},
                                                                    {"Right", RectTransform::Edge::Right},
                                                                    {"Top", RectTransform::Edge::Top},
                                                                    {"Bottom", RectTransform::Edge::Bottom}});
    RegisterEnum<RenderMode>("Engine.RenderMode", {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                                                   {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                                                   {"WorldSpace", RenderMode::WorldSpace}});
    // Lists all five phases in the order of their declaration, which is also the order in which a
    // canvas update runs them. A phase added to the enum needs a pair here as well.
    RegisterEnum<CanvasUpdate>("Engine.CanvasUpdate", {{"Prelayout", CanvasUpdate::Prelayout},
                                                       {"Layout", CanvasUpdate::Layout},
                                                       {"PostLayout", CanvasUpdate::PostLayout},
                                                       {"PreRender", CanvasUpdate::PreRender},
                                                       {"LatePreRender", CanvasUpdate::LatePreRender}});
    RegisterEnum<CanvasScaler::ScaleMode>("Engine.CanvasScaler.ScaleMode",
                                          {{"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
                                           {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize}});
    RegisterEnum<CanvasScaler::ScreenMatchMode>(
        "Engine.CanvasScaler.ScreenMatchMode",
        {{"MatchWidthOrHeight", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight},
         {"Expand", CanvasScaler::ScreenMatchMode::Expand},
         {"Shrink", CanvasScaler::ScreenMatchMode::Shrink}});
    // The common base of the UI components. Since RegisterUITypes starts with this function, it is
    // registered before the classes of the graphic, text, layout and event groups.
    Register<UIBehaviour>("Engine.UIBehaviour");
    Register<RectTransform>("Engine.RectTransform");
    Register<RectTransformUtility>("Engine.RectTransformUtility");
    Register<Canvas>("Engine.Canvas");
    Register<CanvasScaler>("Engine.CanvasScaler");
    Register<CanvasGroup>("Engine.CanvasGroup");
    Register<CanvasRenderer>("Engine.CanvasRenderer");
}

// The aliases only shorten the C++ side. The registered names keep the owning class, so Corner
// becomes "Engine.GridLayoutGroup.Corner" and not "Engine.Corner".
void RegisterLayoutTypes() {
    using Corner = GridLayoutGroup::Corner;
    using Constraint = GridLayoutGroup::Constraint;
    using FitMode = ContentSizeFitter::FitMode;
    RegisterEnum<Corner>("Engine.GridLayoutGroup.Corner", {{"UpperLeft", Corner::UpperLeft},
                                                           {"UpperRight", Corner::UpperRight},
                                                           {"LowerLeft", Corner::LowerLeft},
                                                           {"LowerRight", Corner::LowerRight}});
    // Both fixed constraints have a name of their own, for columns and for rows, so the value
    // alone tells which of the two counts is meant.
    RegisterEnum<Constraint>("Engine.GridLayoutGroup.Constraint", {{"Flexible", Constraint::Flexible},
                                                                   {"FixedColumnCount", Constraint::FixedColumnCount},
                                                                   {"FixedRowCount", Constraint::FixedRowCount}});
    RegisterEnum<FitMode>("Engine.ContentSizeFitter.FitMode", {{"Unconstrained", FitMode::Unconstrained},
                                                               {"MinSize", FitMode::MinSize},
                                                               {"PreferredSize", FitMode::PreferredSize}});
    Register<LayoutRebuilder>("Engine.LayoutRebuilder");
    Register<RectOffset>("Engine.RectOffset");
    Register<LayoutElement>("Engine.LayoutElement");
    Register<ContentSizeFitter>("Engine.ContentSizeFitter");
    Register<LayoutGroup>("Engine.LayoutGroup");
    // Registered under its own name besides the horizontal and vertical groups that follow, so all
    // three can be told apart by name.
    Register<LineLayoutGroup>("Engine.LineLayoutGroup");
    Register<HorizontalLayoutGroup>("Engine.HorizontalLayoutGroup");
    Register<VerticalLayoutGroup>("Engine.VerticalLayoutGroup");
    Register<GridLayoutGroup>("Engine.GridLayoutGroup");
}

// Unlike the layout enums, ImageType and FillMethod are not nested in a class. Their names
// therefore mention no owner: "Engine.ImageType" rather than one that starts with "Engine.Image.".
void RegisterGraphicTypes() {
    RegisterEnum<ImageType>("Engine.ImageType", {{"Simple", ImageType::Simple},
                                                 {"Sliced", ImageType::Sliced},
                                                 {"Tiled", ImageType::Tiled},
                                                 {"Filled", ImageType::Filled}});
    RegisterEnum<FillMethod>("Engine.FillMethod", {{"Horizontal", FillMethod::Horizontal},
                                                   {"Vertical", FillMethod::Vertical},
                                                   {"Radial90", FillMethod::Radial90},
                                                   {"Radial180", FillMethod::Radial180},
                                                   {"Radial360", FillMethod::Radial360}});
    Register<Graphic>("Engine.Graphic");
    Register<MaskableGraphic>("Engine.MaskableGraphic");
    Register<Image>("Engine.Image");
    Register<RawImage>("Engine.RawImage");
    Register<Mask>("Engine.Mask");
    Register<RectMask2D>("Engine.RectMask2D");
    Register<BaseMeshEffect>("Engine.BaseMeshEffect");
    Register<Shadow>("Engine.Shadow");
    Register<Outline>("Engine.Outline");
}

// Adds one Font for each file, named after the file. The string is only a container for the raw
// bytes: it makes a copy to hand to FontFace, so the face is not built on a view of the import
// buffer.
void ImportFont(ImportContext& file) {
    file.Add<Font>(file.GetName(), FontFace::FromBytes(std::string(AsText(file.GetBytes()))));
}

// The comparison is exact and heeds case, so "Default" finds the font while "default" gives null.
// It is the same font that Gui::Label draws with.
Asset* FindBuiltInFont(std::string_view name) {
    return name == "Default" ? Font::Default() : nullptr;
}

void RegisterTextTypes() {
    RegisterEnum<FontStyle>("Engine.FontStyle", {{"Normal", FontStyle::Normal},
                                                 {"Bold", FontStyle::Bold},
                                                 {"Italic", FontStyle::Italic},
                                                 {"BoldAndItalic", FontStyle::BoldAndItalic}});
    // Three rows by three columns, with the row first in each name. The default style of Gui uses
    // UpperLeft for labels and MiddleCenter for buttons.
    RegisterEnum<TextAnchor>("Engine.TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                                   {"UpperCenter", TextAnchor::UpperCenter},
                                                   {"UpperRight", TextAnchor::UpperRight},
                                                   {"MiddleLeft", TextAnchor::MiddleLeft},
                                                   {"MiddleCenter", TextAnchor::MiddleCenter},
                                                   {"MiddleRight", TextAnchor::MiddleRight},
                                                   {"LowerLeft", TextAnchor::LowerLeft},
                                                   {"LowerCenter", TextAnchor::LowerCenter},
                                                   {"LowerRight", TextAnchor::LowerRight}});
    // The two wrap modes are separate enums that share only the name "Overflow". The alternative
    // is a line break across the width, but a cut along the height. Gui::Label asks for Overflow
    // in both directions.
    RegisterEnum<HorizontalWrapMode>("Engine.HorizontalWrapMode",
                                     {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}});
    RegisterEnum<VerticalWrapMode>("Engine.VerticalWrapMode", {{"Truncate", VerticalWrapMode::Truncate},
                                                               {"Overflow", VerticalWrapMode::Overflow}});
    Register<Text>("Engine.Text");
    // The inner call runs first and its result is passed on, so Font is already registered when
    // its built-in lookup is attached.
    RegisterBuiltInAssets(Register<Font>("Engine.Font"), FindBuiltInFont);
    // The three suffixes, each with its dot, share one importer. Another font format that FontFace
    // can read would need just its suffix in this list.
    for (const char* suffix : {".ttf", ".otf", ".ttc"}) RegisterImporter(suffix, ImportFont);
}

void RegisterEventTypes() {
    // Fourteen kinds of event: five for the pointer, five for dragging and dropping, one for
    // scrolling and three for selection. Each name equals its enumerator, so a kind added to the
    // enum needs a pair here too.
    RegisterEnum<EventTriggerType>("Engine.EventTriggerType",
                                   {{"PointerEnter", EventTriggerType::PointerEnter},
                                    {"PointerExit", EventTriggerType::PointerExit},
                                    {"PointerDown", EventTriggerType::PointerDown},
                                    {"PointerUp", EventTriggerType::PointerUp},
                                    {"PointerClick", EventTriggerType::PointerClick},
                                    {"InitializePotentialDrag", EventTriggerType::InitializePotentialDrag},
                                    {"BeginDrag", EventTriggerType::BeginDrag},
                                    {"Drag", EventTriggerType::Drag},
                                    {"EndDrag", EventTriggerType::EndDrag},
                                    {"Drop", EventTriggerType::Drop},
                                    {"Scroll", EventTriggerType::Scroll},
                                    {"Select", EventTriggerType::Select},
                                    {"Deselect", EventTriggerType::Deselect},
                                    {"UpdateSelected", EventTriggerType::UpdateSelected}});
    Register<ListenerList>("Engine.ListenerList");
    // Results and event data are registered alongside the components in this group, by the same
    // call and with the same prefix.
    Register<RaycastResult>("Engine.RaycastResult");
    Register<BaseEventData>("Engine.BaseEventData");
    Register<PointerEventData>("Engine.PointerEventData");
    Register<EventSystem>("Engine.EventSystem");
    Register<GraphicRaycaster>("Engine.GraphicRaycaster");
    Register<EventTrigger>("Engine.EventTrigger");
    // A nested class is named like a nested enum, with its owner in front, which keeps the very
    // general word "Entry" from standing alone.
    Register<EventTrigger::Entry>("Engine.EventTrigger.Entry");
}

}  // namespace

// The one way into this code from outside, as the functions above are local to it. A new group
// function has no effect until it is called here.
void RegisterUITypes() {
    RegisterCanvasTypes();
    RegisterGraphicTypes();
    RegisterTextTypes();
    RegisterLayoutTypes();
    RegisterEventTypes();
}

}  // namespace zorva::engine
