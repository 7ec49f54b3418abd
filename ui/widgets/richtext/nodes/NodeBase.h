#pragma once

#include <memory>
#include <vector>

#include "ui/widgets/Pools.h"
#include "ui/widgets/richtext/Owner.h"
#include "ui/widgets/richtext/nodes/Lines.h"

namespace zorva::ui::richtext {

class RenderCache;

/// The second pass of layout: where the nodes have got to on the filled lines, as they add their entries to the cache.
struct RenderPen {
    RenderPen(RenderCache& cache, std::span<const Line> lines, float maxWidth, bool isCut);

    /// Nothing may be added past the last line.
    bool IsOnLine() const { return yline < lines.size(); }
    void NextLine(float startX) {
        ++yline;
        x = startX;
    }

    RenderCache& cache;
    const std::span<const Line> lines;
    /// The top of each line, and then the bottom of the last.
    std::vector<float> tops;
    const float maxWidth;
    /// Whether filling stopped at its limit.
    const bool isCut;
    /// Before the line is aligned.
    float x = 0;
    size_t yline = 0;
};

/// One piece of a rich text with one style. Shared by its label, the label's render cache and scripts.
class NodeBase : public Object {
public:
    static void Describe(TypeBuilder<NodeBase>& type);

    void Reset(Owner& label, Anchor anchor);
    virtual void SetConfig(const Config& c);
    /// Parts it from its label, and lets go of what it shows. It returns to its pool when nobody holds it any more.
    void Release();

    /// In the label's units; those of a text are known once it has been filled.
    virtual float getWidth() const = 0;
    virtual float getHeight() const = 0;
    virtual void fill(LineFiller& filler);
    virtual void render(RenderPen& pen) = 0;

    virtual void onMouseEnter() {}
    virtual void onMouseLeave() {}

    /// Null once released.
    Owner* owner = nullptr;
    /// Where continuation lines start: as the markup gave it, and times the pixels per unit.
    float d_nextLineX = 0;
    float NextLineX = 0;
    /// The most lines that the label keeps; 0 for no limit.
    int lineCount = 0;
    Anchor formatting = Anchor::Null;
    LineAlignment lineAlignment = LineAlignment::Default;
    /// Whether it ends its line.
    bool d_bNewLine = false;
    bool d_bBlink = false;
    bool d_bOffset = false;
    /// The range of its swing; all zero when it has none.
    engine::Rect d_rectOffset;
    engine::Color d_color = engine::Color::White;
    /// For the label: the number of the message that it belongs to.
    int userdata = 0;

protected:
    virtual void AlterX(float& /*x*/, float /*maxWidth*/) const {}
    virtual void ReleaseSelf() {}

    void FillWith(LineFiller& filler, std::span<const Element> elements);
    /// Where the pen's line starts; `lineX` when it is aligned left.
    float AlignedFormatting(const RenderPen& pen, float lineX = 0) const;
};

using NodePtr = std::shared_ptr<NodeBase>;
using NodeList = std::vector<NodePtr>;

/// A node from the pool of its class, as new.
template <class Node>
std::shared_ptr<Node> TakeNode() {
    const auto free = [](Node* node) {
        node->Release();
        *node = Node();
        NodePools<Node>::Free(std::unique_ptr<Node>(node));
    };
    return {NodePools<Node>::Get().release(), free};
}

}  // namespace zorva::ui::richtext
