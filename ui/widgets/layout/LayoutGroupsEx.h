#pragma once

#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LineLayoutGroup.h"
#include "ui/widgets/controls/IEvent.h"

// The scripts' row, column and grid.
namespace zorva::ui {

class HorizontalLayoutGroupEx : public engine::HorizontalLayoutGroup {
public:
    static void Describe(TypeBuilder<HorizontalLayoutGroupEx>& type);
};

class VerticalLayoutGroupEx : public engine::VerticalLayoutGroup {
public:
    static void Describe(TypeBuilder<VerticalLayoutGroupEx>& type);
};

/// A grid that can leave its children their own sizes. Its function gets the owner after every layout.
class GridLayoutGroupEx : public engine::GridLayoutGroup, public IEvent {
public:
    static void Describe(TypeBuilder<GridLayoutGroupEx>& type);

    void Add(LuaTablePtr owner, LuaFunctionPtr call) override { _callOnLayout.Bind(std::move(owner), std::move(call)); }
    void SetLayoutVertical() override;

    bool ResizesChildren() const override { return _isSetCellSize; }
    void SetResizesChildren(bool value) { Change(_isSetCellSize, value); }

protected:
    void OnDestroy() override { _callOnLayout.Bind(nullptr, nullptr); }

private:
    ScriptListener _callOnLayout;
    bool _isSetCellSize = true;
};

}  // namespace zorva::ui
