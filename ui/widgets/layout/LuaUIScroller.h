#pragma once

#include <map>
#include <string>

#include "scripting/lua/LuaVar.h"
#include "ui/widgets/layout/RecyclingScroller.h"

namespace zorva::ui {

/// A cell of the scripts' list, with the script object that is made for it once.
class LuaUIScrollerItem : public ScrollerCell {
public:
    static void Describe(TypeBuilder<LuaUIScrollerItem>& type);

    void SetPreferredValue(float value) { preferredValue = value; }

    /// Its "Dispose", if it has one, is called when the cell is destroyed.
    LuaTablePtr LuaCom;
    /// For the scripts' own use.
    int itemHeight = 20;
    int itemWidth = 20;

protected:
    void OnDestroy() override;
};

/// The scripts' long list: a recycling scroller whose source is a set of Lua functions, registered by name. Each gets
/// the owner of the latest registration first.
class LuaUIScroller : public RecyclingScroller, public IScrollerSource {
public:
    struct FuncName {
        static void Describe(TypeBuilder<FuncName>& type);

        static constexpr const char* InitLuaCom = "InitLuaCom";
        static constexpr const char* SetData = "SetData";
        static constexpr const char* GetCellValue = "GetCellValue";
        static constexpr const char* GetCellSize = "GetCellSize";
        static constexpr const char* OnItemOpen = "OnItemOpen";
        static constexpr const char* OnItemClose = "OnItemClose";
        static constexpr const char* OnItemEnable = "OnItemEnable";
        static constexpr const char* OnItemDisable = "OnItemDisable";
        static constexpr const char* OnItemCenter = "OnItemCenter";
        static constexpr const char* OnItemRecycle = "OnItemRecycle";
    };

    static void Describe(TypeBuilder<LuaUIScroller>& type);

    void RegisterMethod(std::string key, LuaFunctionPtr function, LuaTablePtr owner);
    void SetItemTemplate(engine::GameObject& object) { ItemTemplate = object.GetComponent<LuaUIScrollerItem>(); }

    /// For the next reload.
    void SetCount(int count) { TotalCount = count; }
    /// Reloads: at the start, or else at the present normalized position.
    void SetData(int count, bool isReposition);
    void SetDataWithRate(int count, float posRate);
    void ResetPosition() { ReloadData(0); }

    int GetActiveItemCount() const { return static_cast<int>(GetActiveCells().size()); }
    /// Null past the last; throws for a negative index.
    LuaUIScrollerItem* GetActiveItem(int cellIndex) const;
    /// Calls that function, if it is registered, with each active cell and its data index.
    void CallAllActiveFunc(std::string_view name);
    void OnOpen() { CallAllActiveFunc(FuncName::OnItemOpen); }
    void OnClose() { CallAllActiveFunc(FuncName::OnItemClose); }

    int GetNumberOfCells(RecyclingScroller*) override { return TotalCount; }
    float GetCellViewSize(RecyclingScroller* scroller, int dataIndex) override;
    ScrollerCell& GetCellView(RecyclingScroller* scroller, int dataIndex) override;

    /// The size of every cell along the scroll axis, while `fixedHeight` is on.
    int itemMinHeight = 20;
    bool fixedHeight = false;
    /// With `fixedHeight`: how far, from 0 to 1, the padding goes towards letting the first and the last cell stand
    /// in the middle of the view. Negative for not at all.
    float DynamicPaddingRate = -1;
    Handle<LuaUIScrollerItem> ItemTemplate;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnBeforeLayout() override;

private:
    LuaFunctionPtr Function(std::string_view name) const;
    /// Keeps the edge that the drag moves away from in place when a cell changes the container's size.
    void PivotAgainstDrag(const engine::PointerEventData& event);

    int TotalCount = 0;
    std::map<std::string, LuaFunctionPtr, std::less<>> _funcHash;
    LuaTablePtr _owner;
    engine::ListenerId dragListener = 0;
};

}  // namespace zorva::ui
