#pragma once

#include <vector>

#include "base/Object.h"
#include "engine/math/Rect.h"

namespace zorva::ui::richtext {

/// The areas of a label that pictures at fixed places occupy, and that its text flows around. A member of the label.
class Around : public Object {
public:
    /// Every element is tested against all areas, so further ones are ignored.
    static constexpr size_t MaxAreas = 32;

    static void Describe(TypeBuilder<Around>& type);

    void Add(engine::Rect rect);
    void Clear() { m_Rects.clear(); }
    /// True when the rectangle is FREE. If it is not, `ox` is where to try again: right of the first area in its way.
    bool isContain(engine::Rect rect, float& ox) const;

private:
    std::vector<engine::Rect> m_Rects;
};

}  // namespace zorva::ui::richtext
