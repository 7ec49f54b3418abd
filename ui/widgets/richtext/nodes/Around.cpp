/*
 * Stores the rectangles that text must avoid, and answers whether a given one is free of them.
 */
#include "ui/widgets/richtext/nodes/Around.h"

#include <algorithm>

#include "base/TypeBuilder.h"

namespace zorva::ui::richtext {

void Around::Add(engine::Rect rect) {
    if (m_Rects.size() < MaxAreas) m_Rects.push_back(rect);
}

bool Around::isContain(engine::Rect rect, float& ox) const {
    constexpr float Gap = 5;
    const auto blocking = std::ranges::find_if(m_Rects, [rect](engine::Rect area) { return area.Overlaps(rect); });
    const bool isFree = blocking == m_Rects.end();
    // An area from x 10 to 40 gives 45. That may lie in another area, so callers must test again.
    ox = isFree ? 0 : blocking->XMax() + Gap;
    return isFree;
}

void Around::Describe(TypeBuilder<Around>& type) {
    type.Method("Add", &Around::Add).Method("Clear", &Around::Clear).Method("isContain", &Around::isContain);
}

}  // namespace zorva::ui::richtext
