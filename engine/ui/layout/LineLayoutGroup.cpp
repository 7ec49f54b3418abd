/*
 * Lays children out along a main axis and aligns them across it. Measure adds the children's sizes
 * up along the main axis and takes the largest across it; the base class keeps the result.
 * PlaceAlong reads those totals back to divide the actual length, so measuring must come first on
 * that axis. Both placing methods end in Fill, which applies the size rule and the scale.
 */
#include "engine/ui/layout/LineLayoutGroup.h"

#include "base/TypeBuilder.h"

namespace zorva::engine {
namespace {

using ChildRule = LineLayoutGroup::ChildRule;

template <int axis, bool ChildRule::*flag>
void DescribeRule(TypeBuilder<LineLayoutGroup>& type, std::string_view name) {
    const auto get = [](LineLayoutGroup& self) { return self.GetChildRule(axis).*flag; };
    const auto set = [](LineLayoutGroup& self, bool value) {
        // Changes one flag in a copy of the rule, so the other flags stay and the setter can
        // compare the whole rule.
        ChildRule rule = self.GetChildRule(axis);
        rule.*flag = value;
        self.SetChildRule(axis, rule);
    };
    type.Property(name, get, set).Stored();
}

}  // namespace

LayoutGroup::Sizes LineLayoutGroup::SizesOf(const RectTransform& child, int axis) const {
    const float ownSize = child.GetSizeDelta()[axis];
    Sizes sizes{ownSize, ownSize, 0};
    if (rules[axis].controlsSize) {
        sizes = {LayoutUtility::GetMinSize(child, axis), LayoutUtility::GetPreferredSize(child, axis),
                 LayoutUtility::GetFlexibleSize(child, axis)};
    }
    // Raises a weight of 0 to 1 and leaves a larger one alone.
    if (rules[axis].forcesExpansion) sizes.flexible = math::Max(sizes.flexible, 1);
    return sizes;
}

float LineLayoutGroup::ScaleOf(const RectTransform& child, int axis) const {
    return rules[axis].usesScale ? child.GetLocalScale().XY()[axis] : 1;
}

LayoutGroup::Sizes LineLayoutGroup::Measure(int axis) {
    Sizes total;
    // Zero before the first child, so spacing falls only between children: 50 and 30 with spacing
    // 10 measure 90 along the main axis, and 50 across it.
    float gap = 0;
    ForEachChild([&](const RectTransform& child) {
        const Sizes sizes = SizesOf(child, axis);
        const float scale = ScaleOf(child, axis);
        const auto add = [&](float& sum, float size, float before) {
            sum = axis == mainAxis ? sum + before + size * scale : math::Max(sum, size * scale);
        };
        add(total.min, sizes.min, gap);
        add(total.preferred, sizes.preferred, gap);
        // Weights are not lengths, so they get no gap and, below, no padding.
        add(total.flexible, sizes.flexible, 0);
        gap = spacing;
    });
    const float padded = GetPadding().Along(axis);
    return {total.min + padded, total.preferred + padded, total.flexible};
}

void LineLayoutGroup::PlaceAlong(int axis) {
    const Sizes total{GetMinSize(axis), GetPreferredSize(axis), GetFlexibleSize(axis)};
    const float padded = GetPadding().Along(axis);
    // The totals include the padding, so it is added back before comparing.
    const float size = InnerSize(axis) + padded;
    // How far the children get from minimum to preferred: totals of 100 and 200 in a size of 150
    // give 0.5.
    const float towardsPreferred = math::InverseLerp(total.min, total.preferred, size);
    const float surplus = math::Max(size - total.preferred, 0);
    // A surplus of 100 over weights 1 and 3 is 25 per weight, so the children gain 25 and 75.
    // Without weights it stays unused and shifts the line by its alignment.
    const float surplusPerWeight = total.flexible > 0 ? surplus / total.flexible : 0;
    const float unused = total.flexible > 0 ? 0 : surplus;

    const float lead = static_cast<float>(GetPadding().AtStart(axis)) + unused * Alignment(axis);
    // The stretch that the children cover, from which a reversed line counts back. It is never
    // less than the minimum needs, even if that overflows the group.
    const float length = math::Max(size - unused, total.min) - padded;
    float done = 0;
    ForEachChild([&](RectTransform& child) {
        const Sizes sizes = SizesOf(child, axis);
        const float room = math::Lerp(sizes.min, sizes.preferred, towardsPreferred) + sizes.flexible * surplusPerWeight;
        const float extent = room * ScaleOf(child, axis);
        // Reversed, with a length of 100 and a first extent of 30, the first child starts at 70.
        Fill(child, axis, lead + (reverseArrangement ? length - done - extent : done), room);
        done += extent + spacing;
    });
}

void LineLayoutGroup::PlaceAcross(int axis) {
    const float inner = InnerSize(axis);
    ForEachChild([&](RectTransform& child) {
        const Sizes sizes = SizesOf(child, axis);
        // In 200 units a preferred 120 gets 120, a flexible child gets 200, and a minimum of 250
        // gets 250 and overflows.
        const float room = math::Max(sizes.min, sizes.flexible > 0 ? inner : math::Min(inner, sizes.preferred));
        Fill(child, axis, StartOffset(axis, room * ScaleOf(child, axis)), room);
    });
}

void LineLayoutGroup::Fill(RectTransform& child, int axis, float start, float room) const {
    const float size = rules[axis].controlsSize ? room : child.GetSizeDelta()[axis];
    const float scale = ScaleOf(child, axis);
    // A child that keeps its size is aligned in the slack: 60 in a room of 100, centred at scale
    // 1, moves by 20. The position uses the scaled size, while ResizeChild gets the unscaled one.
    PlaceChild(child, axis, start + (room - size) * scale * Alignment(axis), size * scale);
    ResizeChild(child, axis, size);
}

void LineLayoutGroup::Describe(TypeBuilder<LineLayoutGroup>& type) {
    type.Base<LayoutGroup>();
    type.Property("spacing", &LineLayoutGroup::GetSpacing, &LineLayoutGroup::SetSpacing).Stored();
    type.Property("reverseArrangement", &LineLayoutGroup::IsReversed, &LineLayoutGroup::SetReversed).Stored();
    // The flags of both axes become separate properties.
    DescribeRule<0, &ChildRule::controlsSize>(type, "childControlWidth");
    DescribeRule<1, &ChildRule::controlsSize>(type, "childControlHeight");
    DescribeRule<0, &ChildRule::forcesExpansion>(type, "childForceExpandWidth");
    DescribeRule<1, &ChildRule::forcesExpansion>(type, "childForceExpandHeight");
    DescribeRule<0, &ChildRule::usesScale>(type, "childScaleWidth");
    DescribeRule<1, &ChildRule::usesScale>(type, "childScaleHeight");
}

void HorizontalLayoutGroup::Describe(TypeBuilder<HorizontalLayoutGroup>& type) {
    type.Base<LineLayoutGroup>();
}

void VerticalLayoutGroup::Describe(TypeBuilder<VerticalLayoutGroup>& type) {
    type.Base<LineLayoutGroup>();
}

}  // namespace zorva::engine
