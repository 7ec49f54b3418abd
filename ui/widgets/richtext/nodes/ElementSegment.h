#pragma once

#include <memory>
#include <numeric>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Object.h"

namespace zorva::ui::richtext {

/// A unit of layout, such as a word. A line breaks inside one only when it is too wide for a line of its own.
struct Element {
    explicit Element(std::span<const float> widths)
        : widthList(widths), totalWidth(std::accumulate(widths.begin(), widths.end(), 0.0f)) {}

    size_t count() const { return widthList.size(); }

    /// One for each character. The node keeps them.
    std::span<const float> widthList;
    float totalWidth;
};

/// Decides where the lines of a text may break.
class ElementSegment : public Object {
public:
    static void Describe(TypeBuilder<ElementSegment>&) {}

    /// Appends elements that cover `charWidths`, which has an entry for each unit of the text, in order.
    virtual void Segment(std::u16string_view text, std::span<const float> charWidths,
                         std::vector<Element>& out) const = 0;
};

/// Keeps narrow characters together as words, which end behind a space or a punctuation mark, and breaks between any
/// two wide ones.
class DefaultES final : public ElementSegment {
public:
    void Segment(std::u16string_view text, std::span<const float> charWidths, std::vector<Element>& out) const override;
};

/// The segmenters by name, for the whole process. "Default" is there from the start.
struct ESFactory {
    /// Throws KeyError for a name that is taken.
    static void Add(std::string name, std::shared_ptr<ElementSegment> segmenter);
    static bool Remove(std::string_view name);
    /// Null for an unknown name.
    static std::shared_ptr<ElementSegment> Get(std::string_view name);
    static std::vector<std::string> GetAllName();
};

}  // namespace zorva::ui::richtext
