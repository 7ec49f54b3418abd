#pragma once

#include <vector>

#include "base/Callback.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace zorva::ui {

/// Makes its object a row, a column or a grid that fits its contents, and gives the children their lengths from a
/// list. It disables itself after its first reposition.
class TableSimpleEx : public engine::UIBehaviour {
public:
    /// The order in which the children take the lengths. Their places follow the sibling order all the same.
    enum class Sorting { None, Alphabetic, Horizontal, Vertical, Custom };
    enum class Arrangement { Horizontal, Vertical, CellSnap };
    using Children = std::vector<engine::Transform*>;

    static void Describe(TypeBuilder<TableSimpleEx>& type);

    Children GetChildList();
    virtual void Reposition();
    /// True has it reposition in the next late update.
    void SetRepositionNow(bool now);
    void SetSizeList(std::vector<float> sizes) { sizeList = std::move(sizes); }

    Arrangement GetArrangement() const { return m_Arrangement; }
    void SetArrangement(Arrangement arrangement);
    float GetSpacing() const { return m_Tag; }
    void SetSpacing(float spacing);

    Sorting sorting = Sorting::None;
    bool hideInactive = true;
    Callback onReposition;
    /// Gets two transforms, and gives a negative number when the first comes first.
    Callback onCustomSort;
    std::vector<float> sizeList;
    /// The sum of the lengths that the last reposition used.
    float totalSize = 0;

protected:
    void Start() override;
    virtual void Init() { SetLayout(); }
    /// For a custom order without a function: by name.
    virtual void Sort(Children& children);

private:
    void LateUpdate() override;

    void SetLayout();
    void SetUpGroup();
    void SizeChildren(const Children& children);

    bool mReposition = false;
    Handle<engine::LayoutGroup> m_LayoutGroup;
    Arrangement m_Arrangement = Arrangement::Horizontal;
    float m_Tag = 0;
};

}  // namespace zorva::ui
