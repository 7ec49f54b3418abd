#include "ui/widgets/layout/LayoutTypes.h"

#include "base/TypeBuilder.h"
#include "ui/widgets/layout/CenterOnChild.h"
#include "ui/widgets/layout/ChangeChildState.h"
#include "ui/widgets/layout/LayoutGroupsEx.h"
#include "ui/widgets/layout/LuaUIScroller.h"
#include "ui/widgets/layout/TableSimpleEx.h"
#include "ui/widgets/layout/UCenterOnChild.h"
#include "ui/widgets/layout/UGUIAnchor.h"
#include "ui/widgets/layout/UGUIEx.h"
#include "ui/widgets/layout/UIContentImmediate.h"
#include "ui/widgets/layout/UIController.h"
#include "ui/widgets/layout/UIControllerItems.h"

namespace zorva::ui {
namespace {

/// For an enumeration whose users give other numbers a meaning too.
constexpr bool AnyNumber = true;

void RegisterLists() {
    using ScrollDirection = RecyclingScroller::ScrollDirection;
    RegisterEnum<ScrollDirection>("Zorva.UI.RecyclingScroller.ScrollDirection",
                                  {{"Vertical", ScrollDirection::Vertical},
                                   {"Horizontal", ScrollDirection::Horizontal},
                                   {"Grid", ScrollDirection::Grid}});
    using AxisType = UCenterOnChild::AxisType;
    RegisterEnum<AxisType>("Zorva.UI.UCenterOnChild.AxisType",
                           {{"Vertical", AxisType::Vertical}, {"Horizontal", AxisType::Horizontal}});
    using CenterMode = CenterOnChild::CenterMode;
    RegisterEnum<CenterMode>("Zorva.UI.CenterOnChild.CenterMode", {{"centerOnChild", CenterMode::centerOnChild},
                                                                   {"centerOnItem", CenterMode::centerOnItem}});
    Register<RecyclingScroller>("Zorva.UI.RecyclingScroller");
    Register<ScrollerCell>("Zorva.UI.ScrollerCell");
    Register<LuaUIScroller>("Zorva.UI.LuaUIScroller");
    Register<LuaUIScroller::FuncName>("Zorva.UI.LuaUIScroller.FuncName");
    Register<LuaUIScrollerItem>("Zorva.UI.LuaUIScrollerItem");
    Register<UCenterOnChild>("Zorva.UI.UCenterOnChild");
    Register<CenterOnChild>("Zorva.UI.CenterOnChild");
}

void RegisterGroups() {
    using Sorting = TableSimpleEx::Sorting;
    RegisterEnum<Sorting>("Zorva.UI.TableSimpleEx.Sorting",
                          {{"None", Sorting::None},
                           {"Alphabetic", Sorting::Alphabetic},
                           {"Horizontal", Sorting::Horizontal},
                           {"Vertical", Sorting::Vertical},
                           {"Custom", Sorting::Custom}},
                          AnyNumber);
    using Arrangement = TableSimpleEx::Arrangement;
    RegisterEnum<Arrangement>("Zorva.UI.TableSimpleEx.Arrangement",
                              {{"Horizontal", Arrangement::Horizontal},
                               {"Vertical", Arrangement::Vertical},
                               {"CellSnap", Arrangement::CellSnap}},
                              AnyNumber);
    Register<HorizontalLayoutGroupEx>("Zorva.UI.HorizontalLayoutGroupEx");
    Register<VerticalLayoutGroupEx>("Zorva.UI.VerticalLayoutGroupEx");
    Register<GridLayoutGroupEx>("Zorva.UI.GridLayoutGroupEx");
    Register<UIContentImmediate>("Zorva.UI.UIContentImmediate");
    Register<TableSimpleEx>("Zorva.UI.TableSimpleEx");
}

void RegisterAnchors() {
    RegisterEnum<eAnchorType>("Zorva.UI.eAnchorType", {{"None", eAnchorType::None},
                                                       {"Left", eAnchorType::Left},
                                                       {"Right", eAnchorType::Right},
                                                       {"Top", eAnchorType::Top},
                                                       {"Bottom", eAnchorType::Bottom}});
    RegisterEnum<eUIAnchor>("Zorva.UI.eUIAnchor",
                            {{"BottomLeft", eUIAnchor::BottomLeft},
                             {"Bottom", eUIAnchor::Bottom},
                             {"BottomRight", eUIAnchor::BottomRight},
                             {"Left", eUIAnchor::Left},
                             {"Center", eUIAnchor::Center},
                             {"Right", eUIAnchor::Right},
                             {"TopLeft", eUIAnchor::TopLeft},
                             {"Top", eUIAnchor::Top},
                             {"TopRight", eUIAnchor::TopRight}},
                            AnyNumber);
    Register<UGUIAnchor>("Zorva.UI.UGUIAnchor");
    Register<UGUIAnchor::UGUIAnchorData>("Zorva.UI.UGUIAnchor.UGUIAnchorData");
    Register<UGUIEx>("Zorva.UI.UGUIEx");
}

void RegisterControllers() {
    Register<UIController>("UIController");
    Register<UIControllerPiece>("UIControllerPiece");
    Register<UIControllerOper>("UIControllerOper");
    Register<UIControllerItem>("UIControllerItem");
    Register<UGUIControllerItem_Position>("Zorva.UI.UGUIControllerItem_Position");
    Register<UGUIControllerItem_Size>("Zorva.UI.UGUIControllerItem_Size");
    Register<UGUIControllerItem_SpriteName>("Zorva.UI.UGUIControllerItem_SpriteName");
    Register<UGUIControllerItem_Visiblity>("Zorva.UI.UGUIControllerItem_Visiblity");
    Register<UGUIControllerItem_WidgetColor>("Zorva.UI.UGUIControllerItem_WidgetColor");
    Register<UGUIControllerItem_XUILocalizeKeyName>("Zorva.UI.UGUIControllerItem_XUILocalizeKeyName");
    Register<ChangeChildState>("Zorva.UI.ChangeChildState");
}

}  // namespace

void RegisterLayoutWidgetTypes() {
    RegisterLists();
    RegisterGroups();
    RegisterAnchors();
    RegisterControllers();
}

}  // namespace zorva::ui
