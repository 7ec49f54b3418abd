/*
 * Holds what the kinds of node share in the two passes of layout. Filling hands elements to the
 * line filler, which settles the number and size of the lines; rendering then walks a RenderPen
 * over them, so it must come second.
 */
#include "ui/widgets/richtext/nodes/NodeBase.h"

#include "base/TypeBuilder.h"

namespace zorva::ui::richtext {

RenderPen::RenderPen(RenderCache& cache, std::span<const Line> lines, float maxWidth, bool isCut)
    : cache(cache), lines(lines), tops(lines.size() + 1), maxWidth(maxWidth), isCut(isCut) {
    // Heights of 20 and 30 give 0, 20 and 50, so a pen just past the last line still finds an
    // entry.
    for (size_t i = 0; i < lines.size(); ++i) tops[i + 1] = tops[i] + lines[i].size.y;
}

void NodeBase::Reset(Owner& label, Anchor anchor) {
    owner = &label;
    formatting = anchor;
}

void NodeBase::SetConfig(const Config& c) {
    d_nextLineX = static_cast<float>(c.nextLineX);
    d_bBlink = c.isBlink;
    lineAlignment = c.lineAlignment;
    d_color = c.fontColor;
    d_bOffset = c.isOffset;
    d_rectOffset = c.isOffset ? c.offsetRect : engine::Rect();
}

void NodeBase::Release() {
    // The owner is cleared first, so a second call, such as the one on return to the pool, does
    // nothing.
    if (std::exchange(owner, nullptr)) ReleaseSelf();
}

void NodeBase::fill(LineFiller& filler) {
    const float width = getWidth();
    // The element points at the local width, which is enough because Place keeps no element.
    const Element whole({&width, 1});
    FillWith(filler, {&whole, 1});
}

void NodeBase::FillWith(LineFiller& filler, std::span<const Element> elements) {
    NextLineX = d_nextLineX * filler.pixelsPerUnit;
    AlterX(filler.pen.x, filler.maxWidth);
    if (elements.empty()) return;
    const float height = getHeight();
    filler.Place(elements, height, NextLineX);
    if (d_bNewLine) filler.OpenLine({}, NextLineX, height);
    // Comes last, so that the line opened above counts towards the limit too.
    filler.KeepLines(lineCount);
}

float NodeBase::AlignedFormatting(const RenderPen& pen, float lineX) const {
    const Anchor anchor = formatting == Anchor::Null ? owner->anchor() : formatting;
    const float share = engine::ShareLeft(static_cast<engine::TextAnchor>(anchor));
    // In a label 200 wide, a line of 120 with a share of 0.5 starts at 40. Unless the share is 0,
    // the pen must be on a line.
    return share == 0 ? lineX : (pen.maxWidth - pen.lines[pen.yline].size.x) * share;
}

void NodeBase::Describe(TypeBuilder<NodeBase>& type) {
    type.Method("getWidth", &NodeBase::getWidth)
        .Method("getHeight", &NodeBase::getHeight)
        .Method("isNewLine", [](NodeBase& self) { return self.d_bNewLine; })
        .Property("d_color", [](NodeBase& self) { return self.d_color; })
        .Property("userdata", [](NodeBase& self) { return self.userdata; });
}

}  // namespace zorva::ui::richtext
