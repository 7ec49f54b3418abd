/*
 * Places rectangular things on the filled lines. RectNode::render finds a free rectangle and
 * leaves showing it to OnRectRender, which the subclasses supply. The sprite at a fixed place
 * skips the lines and passes its own rectangle to the cache.
 */
#include "ui/widgets/richtext/nodes/RectNodes.h"

#include <cmath>

#include "base/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "ui/widgets/richtext/drawing/RenderCache.h"

namespace zorva::ui::richtext {

using engine::Rect;

void RectNode::render(RenderPen& pen) {
    const engine::Vector2 size(getWidth(), getHeight());
    if (pen.x + size.x > pen.maxWidth) pen.NextLine(NextLineX);
    // Must come before AlignedFormatting, which may read the pen's line.
    if (!pen.IsOnLine()) return;

    const float alignedX = AlignedFormatting(pen);
    Rect rect({alignedX + pen.x, pen.tops[pen.yline]}, size);
    while (true) {
        float beyond = 0;
        if (owner->around().isContain(rect, beyond)) break;
        rect.x = beyond;
        // The pen counts from the unaligned start of the line: with alignedX 40 and a free place
        // at 95, it stands at 55.
        pen.x = beyond - alignedX;
        if (pen.x + size.x <= pen.maxWidth) continue;
        pen.NextLine(NextLineX);
        if (!pen.IsOnLine()) return;
        rect = {{alignedX + pen.x, rect.y + pen.lines[pen.yline].size.y}, size};
    }
    OnRectRender(pen.cache, pen.yline, rect);
    pen.x += size.x;
    if (d_bNewLine) pen.NextLine(0);
}

void SpriteNode::OnRectRender(RenderCache& cache, size_t line, Rect rect) {
    cache.cacheISprite(line, *this, sprite, rect);
}

float CartoonNode::getWidth() const {
    // A width of 24.5 and a space of 4 make 28. The cartoon must be set before the node is filled.
    return std::trunc(RectNode::getWidth() + cartoon->space);
}

void CartoonNode::OnRectRender(RenderCache& cache, size_t line, Rect rect) {
    // Half of the space goes to either side: 28 wide at x 10 with a space of 4 becomes 24 wide at
    // 12.
    rect.x += cartoon->space * 0.5f;
    rect.width -= cartoon->space;
    cache.cacheCartoon(line, *this, cartoon, rect);
}

void IExternalNode::Describe(TypeBuilder<IExternalNode>& type) {
    type.Property("width", &IExternalNode::width).Property("height", &IExternalNode::height);
}

RectTransformNode::RectTransformNode(engine::RectTransform& rect) : root(&rect) {
    constexpr engine::Vector2 TopLeft(0, 1);
    // With pivot and anchors in the same corner, OnRender can pass on layout coordinates and need
    // only flip y.
    rect.SetPivot(TopLeft);
    rect.SetAnchors(TopLeft, TopLeft);
    rect.GetGameObject()->SetActive(true);
}

void RectTransformNode::OnRender(Owner&, Rect rect) {
    if (root) root->SetAnchoredPosition({rect.x, -rect.y});
}

void RectTransformNode::OnDestroy() {
    // Cleared before the object is destroyed, so a second call does nothing and the size then
    // reads 0.
    if (const auto last = std::exchange(root, nullptr)) engine::Destroy(last->GetGameObject());
}

void RectTransformNode::Describe(TypeBuilder<RectTransformNode>& type) {
    type.Base<IExternalNode>().Factory(
        [](engine::RectTransform& rect) { return std::make_shared<RectTransformNode>(rect); });
}

void ExternalNode::ReleaseSelf() {
    if (const auto last = std::exchange(node, nullptr)) last->OnDestroy();
}

void RectSpriteNode::render(RenderPen& pen) {
    pen.cache.cacheISprite(std::nullopt, *this, sprite, rect);
}

}  // namespace zorva::ui::richtext
