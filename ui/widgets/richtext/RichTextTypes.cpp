/*
 * Registers the rich text enumerations and classes under their "Zorva.UI" names. One call does it
 * all: first the enumerations, then the components, the markup and node types, and last the types
 * of layout and drawing. A new type of this kind needs its own line here to be registered along
 * with them.
 */
#include "ui/widgets/richtext/RichTextTypes.h"

#include "base/TypeBuilder.h"
#include "ui/widgets/richtext/SymbolLabel.h"
#include "ui/widgets/richtext/SymbolTextEvent.h"
#include "ui/widgets/richtext/SymbolTextInit.h"
#include "ui/widgets/richtext/drawing/AnimatedDraws.h"
#include "ui/widgets/richtext/markup/TagAttributes.h"
#include "ui/widgets/richtext/nodes/RectNodes.h"

namespace zorva::ui::richtext {

namespace {

// The strings repeat the enumerators' names. They are written out by hand, so a renamed or added
// enumerator has to be changed here as well.
void RegisterEnumerations() {
    RegisterEnum<LineAlignment>("Zorva.UI.LineAlignment", {{"Top", LineAlignment::Top},
                                                           {"Center", LineAlignment::Center},
                                                           {"Bottom", LineAlignment::Bottom},
                                                           {"Default", LineAlignment::Default}});
    RegisterEnum<DrawType>("Zorva.UI.DrawType", {{"Default", DrawType::Default},
                                                 {"Alpha", DrawType::Alpha},
                                                 {"Offset", DrawType::Offset},
                                                 {"Outline", DrawType::Outline},
                                                 {"OffsetAndAlpha", DrawType::OffsetAndAlpha},
                                                 {"Cartoon", DrawType::Cartoon},
                                                 {"ISprite", DrawType::ISprite}});
}

/// A label's draw objects are among what is copied with it.
template <class Draw>
void RegisterDraw(std::string_view name) {
    // The description names the base and nothing else, so a field that a draw class adds itself is
    // not listed by it. A class that needs one listed has to be registered with a description of
    // its own.
    Register<Draw>(name, [](TypeBuilder<Draw>& type) { type.template Base<DrawObject>(); });
}

}  // namespace

void RegisterRichTextTypes() {
    RegisterEnumerations();
    Register<URichLabel>("Zorva.UI.URichLabel");
    Register<SymbolLabel>("Zorva.UI.SymbolLabel");
    Register<SymbolTextEvent>("Zorva.UI.SymbolTextEvent");
    Register<SymbolTextInit>("Zorva.UI.SymbolTextInit");
    Register<Cartoon>("Zorva.UI.Cartoon");
    // The nested type gets a flat name, without a trace of Cartoon as its scope.
    Register<Cartoon::Frame>("Zorva.UI.CartoonFrame");

    Register<TagAttributes>("Zorva.UI.TagAttributes");
    Register<IExternalNode>("Zorva.UI.IExternalNode");
    Register<RectTransformNode>("Zorva.UI.RectTransformNode");
    Register<NodeBase>("Zorva.UI.NodeBase");
    Register<TextNode>("Zorva.UI.TextNode");
    Register<HyperlinkNode>("Zorva.UI.HyperlinkNode");

    Register<Line>("Zorva.UI.Line");
    Register<Around>("Zorva.UI.Around");
    Register<ElementSegment>("Zorva.UI.ElementSegment");
    Register<RenderCache>("Zorva.UI.RenderCache");
    Register<RenderObject>("Zorva.UI.RenderObject");
    // The base that RegisterDraw names for each of the kinds below.
    Register<DrawObject>("Zorva.UI.DrawObject");
    RegisterDraw<AlphaDraw>("Zorva.UI.AlphaDraw");
    RegisterDraw<OffsetDraw>("Zorva.UI.OffsetDraw");
    RegisterDraw<AlphaOffsetDraw>("Zorva.UI.AlphaOffsetDraw");
    RegisterDraw<OutlineDraw>("Zorva.UI.OutlineDraw");
    RegisterDraw<CartoonDraw>("Zorva.UI.CartoonDraw");
    RegisterDraw<ISpriteDraw>("Zorva.UI.ISpriteDraw");
}

}  // namespace zorva::ui::richtext
