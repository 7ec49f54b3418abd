#include "ui/widgets/layout/LuaUIScroller.h"

#include "base/TypeBuilder.h"
#include "ui/widgets/RectPivot.h"
#include "ui/widgets/controls/ScrollRectEx.h"

namespace zorva::ui {

using namespace engine;

void LuaUIScrollerItem::OnDestroy() {
    if (const LuaTablePtr script = LuaCom) CallIfBound(script->GetFunction("Dispose"), script);
    LuaCom = nullptr;
}

void LuaUIScrollerItem::Describe(TypeBuilder<LuaUIScrollerItem>& type) {
    type.Base<ScrollerCell>()
        .Field("itemHeight", &LuaUIScrollerItem::itemHeight)
        .Field("itemWidth", &LuaUIScrollerItem::itemWidth)
        .Method("SetPreferredValue", &LuaUIScrollerItem::SetPreferredValue);
    type.Field("LuaCom", &LuaUIScrollerItem::LuaCom).Transient();
}

void LuaUIScroller::RegisterMethod(std::string key, LuaFunctionPtr function, LuaTablePtr owner) {
    _funcHash.insert_or_assign(std::move(key), std::move(function));
    _owner = std::move(owner);
}

LuaFunctionPtr LuaUIScroller::Function(std::string_view name) const {
    const auto found = _funcHash.find(name);
    return found == _funcHash.end() ? nullptr : found->second;
}

void LuaUIScroller::SetData(int count, bool isReposition) {
    SetDataWithRate(count, isReposition ? 0 : GetNormalizedScrollPosition());
}

void LuaUIScroller::SetDataWithRate(int count, float posRate) {
    TotalCount = count;
    ReloadData(posRate);
}

LuaUIScrollerItem* LuaUIScroller::GetActiveItem(int cellIndex) const {
    if (cellIndex >= GetActiveItemCount()) return nullptr;
    return dynamic_cast<LuaUIScrollerItem*>(At(GetActiveCells(), cellIndex).get());
}

void LuaUIScroller::CallAllActiveFunc(std::string_view name) {
    const LuaFunctionPtr function = Function(name);
    if (!function) return;
    // A copy: the function may reload the list.
    for (const Handle<ScrollerCell>& cell : std::vector(GetActiveCells())) {
        if (cell && cell->IsShown())
            CallIfBound(function, _owner, CheckedCast<LuaUIScrollerItem>(cell.get()), cell->GetDataIndex());
    }
}

float LuaUIScroller::GetCellViewSize(RecyclingScroller*, int dataIndex) {
    if (fixedHeight) return static_cast<float>(itemMinHeight);
    if (const LuaFunctionPtr getValue = Function(FuncName::GetCellValue))
        return CallIfBound(getValue, _owner, dataIndex).ToFloat();

    const LuaFunctionPtr getSize = Function(FuncName::GetCellSize);
    if (!getSize) return 0;
    const LuaTablePtr size = AsLuaTable(CallIfBound(getSize, _owner, dataIndex));
    if (!size) Throw<NullError>("GetCellSize gave no table for index {}", dataIndex);
    if (scrollDirection == ScrollDirection::Grid) return 0;
    return size->Get(scrollDirection == ScrollDirection::Vertical ? "height" : "width").ToFloat();
}

ScrollerCell& LuaUIScroller::GetCellView(RecyclingScroller* scroller, int dataIndex) {
    auto* item = CheckedCast<LuaUIScrollerItem>(&Require(scroller).TakeCell(*ItemTemplate));
    if (!item->LuaCom) CallIfBound(Function(FuncName::InitLuaCom), _owner, item);
    if (item->IsDestroyed()) return *item;

    const LuaFunctionPtr setData = Function(FuncName::SetData);
    if (!setData) Throw<KeyError>("The list {} has no function \"SetData\"", GetGameObject()->GetPath());
    CallIfBound(setData, _owner, item, dataIndex, item->LuaCom);
    return *item;
}

void LuaUIScroller::Awake() {
    RecyclingScroller::Awake();
    dataSource = this;
    const auto notify = [this](const char* name) {
        return [this, name](ScrollerCell* cell) {
            CallIfBound(Function(name), _owner, dynamic_cast<LuaUIScrollerItem*>(cell));
        };
    };
    cellViewWillRecycle = notify(FuncName::OnItemRecycle);
    scrollerSnapped = notify(FuncName::OnItemCenter);
}

void LuaUIScroller::OnBeforeLayout() {
    RecyclingScroller::OnBeforeLayout();
    if (!fixedHeight || DynamicPaddingRate < 0) return;
    if (scrollDirection != ScrollDirection::Grid) {
        const float viewSize = GetScrollRect()->GetViewRect().GetRect().Size()[GetAxis()];
        const float centring = std::trunc((viewSize - static_cast<float>(itemMinHeight)) / 2);
        for (int* side : {&padding.AtStart(GetAxis()), &padding.AtEnd(GetAxis())})
            *side = math::TruncateToInt(math::Lerp(static_cast<float>(*side), centring, DynamicPaddingRate));
    }
    GetLayoutGroup()->SetPadding(padding);
}

void LuaUIScroller::OnEnable() {
    RecyclingScroller::OnEnable();
    CallAllActiveFunc(FuncName::OnItemEnable);
    if (auto* view = dynamic_cast<ScrollRectEx*>(GetScrollRect()); view && isDynamicCell)
        dragListener = view->onDrag.AddListener([this](PointerEventData& event) { PivotAgainstDrag(event); });
}

void LuaUIScroller::OnDisable() {
    CallAllActiveFunc(FuncName::OnItemDisable);
    if (auto* view = dynamic_cast<ScrollRectEx*>(GetScrollRect())) view->onDrag.RemoveListener(dragListener);
}

void LuaUIScroller::OnDestroy() {
    _funcHash.clear();
    _owner = nullptr;
}

void LuaUIScroller::PivotAgainstDrag(const PointerEventData& event) {
    if (GetScrollSize() <= 0) return;
    Vector2 pivot = GetContainer()->GetPivot();
    pivot[GetAxis()] = event.delta[GetAxis()] > 0 ? 1 : 0;
    SetRectTransformPivotWithoutOffset(*GetContainer(), pivot);
}

void LuaUIScroller::FuncName::Describe(TypeBuilder<FuncName>& type) {
    for (const char* name : {InitLuaCom, SetData, GetCellValue, GetCellSize, OnItemOpen, OnItemClose, OnItemEnable,
                             OnItemDisable, OnItemCenter, OnItemRecycle})
        type.Constant(name, name);
}

void LuaUIScroller::Describe(TypeBuilder<LuaUIScroller>& type) {
    using Self = LuaUIScroller;
    type.Base<RecyclingScroller>()
        .Field("itemMinHeight", &Self::itemMinHeight)
        .Field("fixedHeight", &Self::fixedHeight)
        .Field("DynamicPaddingRate", &Self::DynamicPaddingRate)
        .Field("ItemTemplate", &Self::ItemTemplate)
        .Method("RegisterMethod", &Self::RegisterMethod)
        .Method("SetItemTemplate", &Self::SetItemTemplate)
        .Method("SetCount", &Self::SetCount)
        .Method("SetData", &Self::SetData)
        .Method("SetDataWithRate", &Self::SetDataWithRate)
        .Method("ResetPosition", &Self::ResetPosition)
        .Method("GetNumberOfCells", &Self::GetNumberOfCells, {Value()})
        .Method("CallAllActiveFunc", &Self::CallAllActiveFunc)
        .Method("GetActiveItemCount", &Self::GetActiveItemCount)
        .Method("GetActiveItem", &Self::GetActiveItem)
        .Method("OnOpen", &Self::OnOpen)
        .Method("OnClose", &Self::OnClose);
}

}  // namespace zorva::ui
