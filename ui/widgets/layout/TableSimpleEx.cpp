/*
 * Sets up a layout group and a content fitter on the object, then hands the lengths in `sizeList`
 * to the children in a chosen order. The group places the children, while this class writes their
 * sizes, so the group is told not to control them. Start does both steps once and disables the
 * component; a later request sets a flag and enables it again, and LateUpdate serves that request.
 * Changing the arrangement or the spacing runs the set-up again, but does not hand out the lengths
 * anew.
 */
#include "ui/widgets/layout/TableSimpleEx.h"

#include <algorithm>

#include "base/TypeBuilder.h"
#include "ui/widgets/layout/LayoutGroupsEx.h"
#include "ui/widgets/layout/UIContentImmediate.h"

namespace zorva::ui {

using namespace engine;

namespace {

using Children = TableSimpleEx::Children;

/// Unlike the standard sorts, it stays within the list whatever the comparison answers.
template <class Less>
void MergeSort(Children& children, Less less) {
    if (children.size() < 2) return;
    const auto middle = children.begin() + std::ssize(children) / 2;
    // The halves are copies, because a merge must not write over its own input. On a tie the merge
    // takes from the front half, so children that compare equal keep their sibling order.
    Children front(children.begin(), middle);
    Children back(middle, children.end());
    MergeSort(front, less);
    MergeSort(back, less);
    std::ranges::merge(front, back, children.begin(), less);
}

void SortByName(Children& children) {
    // Case is ignored at first, and the exact name then breaks ties. Digits compare as characters,
    // so "item10" comes before "item2".
    const auto key = [](const Transform* child) { return std::pair(ToLower(child->GetName()), child->GetName()); };
    MergeSort(children, [&](Transform* a, Transform* b) { return key(a) < key(b); });
}

LayoutGroup* SetUpLine(LineLayoutGroup& line, float spacing) {
    line.SetSpacing(spacing);
    for (const int axis : {0, 1}) {
        const bool expands = line.GetChildRule(axis).forcesExpansion;
        // SizeChildren writes the sizes itself, and a group that controlled them would overwrite
        // its work. The expansion keeps whatever the group already has.
        line.SetChildRule(axis, {.controlsSize = false, .forcesExpansion = expands, .usesScale = true});
    }
    return &line;
}

}  // namespace

void TableSimpleEx::Start() {
    // The group has to be in place before the children get their lengths.
    Init();
    Reposition();
    SetEnabled(false);
}

void TableSimpleEx::LateUpdate() {
    if (mReposition) Reposition();
    // The flag is tested again because `onReposition` may have asked for another pass; the
    // component then stays enabled for the next late update.
    if (!mReposition) SetEnabled(false);
}

void TableSimpleEx::SetRepositionNow(bool now) {
    // False does not withdraw a request that is already pending.
    if (!now) return;
    mReposition = true;
    SetEnabled(true);
}

void TableSimpleEx::SetArrangement(Arrangement arrangement) {
    if (!Assign(m_Arrangement, arrangement)) return;
    // The old group goes before SetLayout fetches or adds the next, so that two groups do not
    // arrange the same children. A value outside the three keeps the old group, as SetUpGroup has
    // no case for it.
    if (arrangement >= Arrangement::Horizontal && arrangement <= Arrangement::CellSnap)
        DestroyImmediate(m_LayoutGroup.get());
    SetLayout();
}

void TableSimpleEx::SetSpacing(float spacing) {
    m_Tag = spacing;
    SetLayout();
}

void TableSimpleEx::SetUpGroup() {
    GameObject& object = *GetGameObject();
    if (m_Arrangement == Arrangement::Horizontal) {
        m_LayoutGroup = SetUpLine(*object.GetOrAddComponent<HorizontalLayoutGroupEx>(), m_Tag);
    } else if (m_Arrangement == Arrangement::Vertical) {
        m_LayoutGroup = SetUpLine(*object.GetOrAddComponent<VerticalLayoutGroupEx>(), m_Tag);
    } else if (m_Arrangement == Arrangement::CellSnap) {
        auto* grid = object.GetOrAddComponent<GridLayoutGroupEx>();
        grid->SetSpacing({m_Tag, m_Tag});
        m_LayoutGroup = grid;
    }
}

void TableSimpleEx::SetLayout() {
    SetUpGroup();
    // A content component that is already there keeps its own fit settings.
    if (!GetComponent<UIContentImmediate>()) {
        auto* content = GetGameObject()->AddComponent<UIContentImmediate>();
        content->GetFitter().SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
        content->GetFitter().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
        content->GetPreferredSize();
    }
    RectTransform& rect = *GetRectTransform();
    // The fitter resizes about the pivot, so a row grows to the right from its left edge and a
    // column grows downwards from its top. The other axis is left alone, and a grid keeps its
    // pivot.
    if (m_Arrangement == Arrangement::Horizontal) rect.SetPivot({0, rect.GetPivot().y});
    if (m_Arrangement == Arrangement::Vertical) rect.SetPivot({rect.GetPivot().x, 1});
}

void TableSimpleEx::Sort(Children& children) {
    SortByName(children);
}

Children TableSimpleEx::GetChildList() {
    Children children = GetTransform()->GetChildren();
    if (hideInactive)
        std::erase_if(children, [](Transform* child) { return !child->GetGameObject()->IsActiveInHierarchy(); });

    if (sorting == Sorting::Alphabetic) {
        SortByName(children);
    } else if (sorting == Sorting::Horizontal) {
        MergeSort(children,
                  [](Transform* a, Transform* b) { return a->GetLocalPosition().x < b->GetLocalPosition().x; });
    } else if (sorting == Sorting::Vertical) {
        // Y points up, so the greater value comes first and the order runs from top to bottom.
        MergeSort(children,
                  [](Transform* a, Transform* b) { return a->GetLocalPosition().y > b->GetLocalPosition().y; });
    } else if (sorting != Sorting::None) {
        // A copy keeps the sort on one function even if that function assigns `onCustomSort`.
        const Callback compare = onCustomSort;
        const auto less = [&](Transform* a, Transform* b) { return compare(a, b).ToDouble() < 0; };
        compare ? MergeSort(children, less) : Sort(children);
    }
    return children;
}

void TableSimpleEx::SizeChildren(const Children& children) {
    totalSize = 0;
    // The shorter of the two lists sets the end: lengths 50, 80 and 30 with two children give a
    // total of 130, and children beyond the list keep their size. The spacing is not in the total.
    for (size_t i = 0; i < children.size() && i < sizeList.size(); ++i) {
        totalSize += sizeList[i];
        RectTransform* child = RectTransform::Of(children[i]);
        // A child without a rect transform has still used up its length, so the later children
        // keep their places in the list.
        if (!child) continue;
        Vector2 size = child->GetRect().Size();
        if (m_Arrangement == Arrangement::Horizontal) size.x = sizeList[i];
        if (m_Arrangement == Arrangement::Vertical) size.y = sizeList[i];
        child->SetSizeDelta(size);
    }
    // A child without a graphic would not ask for it.
    LayoutRebuilder::MarkLayoutForRebuild(*GetRectTransform());
}

void TableSimpleEx::Reposition() {
    // Cleared before the callback runs, so that a request made there is not lost.
    mReposition = false;
    if (const Children children = GetChildList(); !children.empty()) SizeChildren(children);
    if (onReposition) onReposition();
}

void TableSimpleEx::Describe(TypeBuilder<TableSimpleEx>& type) {
    using Self = TableSimpleEx;
    type.Base<UIBehaviour>()
        .Field("sorting", &Self::sorting)
        .Field("hideInactive", &Self::hideInactive)
        .Field("sizeList", &Self::sizeList)
        .Field("totalSize", &Self::totalSize)
        .Field("onReposition", &Self::onReposition)
        .Field("onCustomSort", &Self::onCustomSort)
        .Property("arrangement", &Self::GetArrangement, &Self::SetArrangement)
        .Property("Tag", &Self::GetSpacing, &Self::SetSpacing)
        .Property(
            "repositionNow", [](Self& self) { return self.mReposition; }, &Self::SetRepositionNow)
        .Method("GetChildList", &Self::GetChildList)
        .Method("Reposition", &Self::Reposition)
        .Method("SetSizeList", &Self::SetSizeList);
    // For templates, which must not set the layout up.
    type.Field("m_Arrangement", &Self::m_Arrangement).Hidden();
    type.Field("m_Tag", &Self::m_Tag).Hidden();
}

}  // namespace zorva::ui
