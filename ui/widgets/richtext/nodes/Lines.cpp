/*
 * Fills a label's lines from left to right with a pen that jumps over blocked areas and drops to a
 * new line when the width runs out. Place tries each element with FindRoom and leaves those that
 * do not fit to Next. Once the limit of lines is passed, no further line is opened or closed.
 */
#include "ui/widgets/richtext/nodes/Lines.h"

#include <algorithm>

#include "base/TypeBuilder.h"

namespace zorva::ui::richtext {

using engine::Vector2;

std::string Line::ToString() const {
    return fmt::format("w:{} h:{} minY:{} maxY:{} fh:{}", size.x, size.y, minY, maxY, fontHeight());
}

void Line::Describe(TypeBuilder<Line>& type) {
    type.Field("size", &Line::size)
        .Property("x", [](Line& self) { return self.size.x; })
        .Property("y", [](Line& self) { return self.size.y; })
        .Field("minY", &Line::minY)
        .Field("maxY", &Line::maxY)
        .Property("fontHeight", &Line::fontHeight)
        .Method("ToString", &Line::ToString);
}

LineFiller::LineFiller(std::vector<Line>& lines, const Around& around, float maxWidth, float pixelsPerUnit)
    : maxWidth(maxWidth), pixelsPerUnit(pixelsPerUnit), lines(lines), around(around) {
    lines.assign(1, Line());
}

void LineFiller::Place(std::span<const Element> elements, float height, float nextLineX) {
    Placing node{height, nextLineX};
    for (const Element& element : elements) {
        if (IsCut()) break;
        if (FindRoom(element, node)) {
            pen.x += element.totalWidth;
            node.isOnLastLine = true;
        } else {
            Next(element, node);
        }
    }
    node.isOnLastLine = true;
    CloseLine(node);
}

bool LineFiller::FindRoom(const Element& element, const Placing& node) {
    // A failed test sets `beyond` before the step uses it, and each step gets past one area, so
    // the loop ends.
    for (float beyond = 0; pen.x + element.totalWidth <= maxWidth; pen.x = beyond) {
        if (around.isContain({pen, {element.totalWidth, node.height}}, beyond)) return true;
    }
    return false;
}

void LineFiller::Next(const Element& element, Placing& node) {
    if (pen.x != 0) {
        CloseLine(node);
        node.isOnLastLine = false;
        OpenLine({node.nextLineX, 0}, node.nextLineX, lines.back().size.y);
    }
    float beyond = 0;
    // Each turn goes right of an area or down to a new line, and the limit of lines ends the
    // search if no place turns up.
    while (!IsCut() && !around.isContain({pen, {element.totalWidth, node.height}}, beyond)) {
        pen.x = beyond;
        if (pen.x + element.totalWidth > maxWidth) OpenLine({node.nextLineX, node.height}, node.nextLineX, node.height);
    }
    for (const float width : element.widthList) {
        // With a width of 100 and no indent, four characters of 30 leave three on this line, which
        // closes at 90, and the fourth opens the next.
        if (pen.x + width > maxWidth) {
            CloseLine(node);
            OpenLine({node.nextLineX + width, node.height}, node.nextLineX, node.height);
        }
        pen.x += width;
        node.isOnLastLine = true;
    }
}

void LineFiller::CloseLine(const Placing& node) {
    if (IsCut()) return;
    Vector2& size = lines.back().size;
    size.x = pen.x;
    // A line that the node leaves without having put anything on it keeps its height.
    if (node.isOnLastLine) size.y = std::max(size.y, node.height);
}

void LineFiller::OpenLine(Vector2 size, float x, float drop) {
    // The count stops at one above MaxLines, which is the state that IsCut reports.
    if (IsCut() || ++linesOpened > MaxLines) return;
    lines.push_back({size});
    pen = {x, pen.y + drop};
}

void LineFiller::KeepLines(int count) {
    if (count >= 1 && std::ssize(lines) > count) lines.resize(count);
}

}  // namespace zorva::ui::richtext
