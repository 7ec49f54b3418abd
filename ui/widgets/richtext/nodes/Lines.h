#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "ui/widgets/richtext/nodes/Around.h"
#include "ui/widgets/richtext/nodes/ElementSegment.h"

// Layout space is in the label's units, from the top-left corner of its content, with y down.

namespace zorva::ui::richtext {

struct Line {
    static void Describe(TypeBuilder<Line>& type);

    float fontHeight() const { return maxY - minY; }
    std::string ToString() const;

    engine::Vector2 size;
    /// How far its glyphs reach below and above the baseline, in pixels with y up.
    float minY = 0;
    float maxY = 0;
};

/// The first pass of layout: the pen with which the nodes, one after another, fill a label's lines.
class LineFiller {
public:
    /// Markup can ask for any number of lines, for example to get below a huge picture. Filling ends at this one.
    static constexpr int MaxLines = 10'000;

    /// Makes `lines` one empty line.
    LineFiller(std::vector<Line>& lines, const Around& around, float maxWidth, float pixelsPerUnit);

    /// Puts down the elements of one node, on as many lines as they need.
    void Place(std::span<const Element> elements, float height, float nextLineX);
    /// Starts a line of that size. The pen goes to `x`, and down by `drop`.
    void OpenLine(engine::Vector2 size, float x, float drop);
    void KeepLines(int count);
    /// Whether something was dropped at the limit of lines.
    bool IsCut() const { return linesOpened > MaxLines; }

    const float maxWidth;
    const float pixelsPerUnit;
    engine::Vector2 pen;

private:
    /// The node that is being placed.
    struct Placing {
        float height;
        float nextLineX;
        bool isOnLastLine = false;
    };

    /// Moves the pen past the areas in the element's way, and tells whether it then fits in the line.
    bool FindRoom(const Element& element, const Placing& node);
    /// Puts down an element that does not fit, on the next line that has room, and splits it if it must.
    void Next(const Element& element, Placing& node);
    void CloseLine(const Placing& node);

    std::vector<Line>& lines;
    const Around& around;
    /// Those that `KeepLines` has removed count too.
    int linesOpened = 1;
};

}  // namespace zorva::ui::richtext
