/*
 * Publishes the element's settings as named, stored properties. Sizes that the class keeps per
 * axis appear as separate width and height properties, and writing one goes through the normal
 * setter, so a changed value also marks the layout.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "base/TypeBuilder.h"

namespace zorva::engine {
namespace {

// The accessors are template arguments, so the lambdas capture nothing; the first name stands for
// axis 0 and the second for axis 1.
template <auto get, auto set>
void DescribeSizes(TypeBuilder<LayoutElement>& type, std::string_view width, std::string_view height) {
    type.Property(
            width, [](LayoutElement& self) { return (self.*get)(0); },
            [](LayoutElement& self, float size) { (self.*set)(0, size); })
        .Stored();
    type.Property(
            height, [](LayoutElement& self) { return (self.*get)(1); },
            [](LayoutElement& self, float size) { (self.*set)(1, size); })
        .Stored();
}

}  // namespace

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type) {
    using Self = LayoutElement;
    // LayoutBehaviour has no description of its own, so the chain continues at UIBehaviour.
    type.Base<UIBehaviour>();
    DescribeSizes<&Self::GetMinSize, &Self::SetMinSize>(type, "minWidth", "minHeight");
    DescribeSizes<&Self::GetPreferredSize, &Self::SetPreferredSize>(type, "preferredWidth", "preferredHeight");
    DescribeSizes<&Self::GetFlexibleSize, &Self::SetFlexibleSize>(type, "flexibleWidth", "flexibleHeight");
    type.Property("layoutPriority", &Self::GetLayoutPriority, &Self::SetLayoutPriority).Stored();
    type.Property("ignoreLayout", &Self::GetIgnoreLayout, &Self::SetIgnoreLayout).Stored();
}

}  // namespace zorva::engine
