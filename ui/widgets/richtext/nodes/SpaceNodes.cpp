/*
 * Moves the pens of both layout passes without showing anything. Rendering has to step over the
 * lines that filling opened, or later nodes would land on the wrong one.
 */
#include "ui/widgets/richtext/nodes/SpaceNodes.h"

#include "ui/widgets/richtext/FontCache.h"

namespace zorva::ui::richtext {

void XSpaceNode::render(RenderPen& pen) {
    if (!pen.IsOnLine()) return;
    pen.x += d_offset;
    // A gap that runs over the edge is not carried on to the next line.
    if (AlignedFormatting(pen) + pen.x > pen.maxWidth) pen.NextLine(NextLineX);
    if (d_bNewLine) pen.NextLine(NextLineX);
}

void YSpaceNode::render(RenderPen& pen) {
    if (d_bNewLine) pen.NextLine(NextLineX);
}

void LineNode::SetConfig(const Config& c) {
    NodeBase::SetConfig(c);
    font = c.font;
    fontSize = c.fontSize;
}

void LineNode::fill(LineFiller& filler) {
    const float scale = filler.pixelsPerUnit;
    // A line height of 48 pixels at 2 pixels per unit gives 24.
    height =
        font ? static_cast<float>(FontCache::GetLineHeight(*font, FontCache::PixelSize(fontSize, scale))) / scale : 0;
    filler.OpenLine({0, height}, filler.pen.x, 0);
}

void SetPosNode::AlterX(float& x, float maxWidth) const {
    // Filling and rendering both come here. A relative 0.25 in a width of 400 is 100.
    if (type == TypePosition::Absolute) x = d_value;
    if (type == TypePosition::Relative) x = d_value * maxWidth;
}

}  // namespace zorva::ui::richtext
