/*
 * Lays out small hierarchies and compares the resulting rectangles with figures worked out by
 * hand. Rows, grids and tables arrange children, anchors follow a target, controllers switch
 * stored pages, and the centring components bring a card to the middle of a scroll view. Most
 * checks follow a Step(), because layout is carried out with the frame; the few without one test
 * calls that act at once. Rectangles are given in world space with y pointing up, so a first row
 * has the larger y.
 */
#include "engine/ui/layout/LayoutElement.h"
#include "tests/ui/widgets/support/WidgetTest.h"
#include "ui/widgets/layout/CenterOnChild.h"
#include "ui/widgets/layout/LayoutGroupsEx.h"
#include "ui/widgets/layout/TableSimpleEx.h"
#include "ui/widgets/layout/UCenterOnChild.h"
#include "ui/widgets/layout/UGUIEx.h"
#include "ui/widgets/layout/UIContentImmediate.h"
#include "ui/widgets/layout/UIControllerItems.h"

namespace zorva::ui {
namespace {

using namespace engine;
using ::testing::ElementsAre;

class LayoutTest : public testing::WidgetTest {
protected:
    static Rect AreaOf(Transform* rect) {
        // Corners run clockwise from the bottom left, so 0 and 2 span the rectangle.
        const auto corners = RectTransform::Of(rect)->GetWorldCorners();
        return Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    }
    static Rect ChildArea(Component* parent, int index) { return AreaOf(parent->GetTransform()->GetChild(index)); }

    void AddChildren(Component* parent, int count) {
        for (int i = 0; i < count; ++i) AddPanel(std::to_string(i), {0, 0, 40, 40}, parent);
    }

    /// A view of 300 x 100 over five cards of 100 with gaps of 20, and the given component.
    void ShowCards(const std::string& snapper) {
        // The snapper is spliced in as the last component of the view, after the scroll view it
        // works with. The content's width is 5 * 100 + 4 * 20 = 580. What is kept is the content,
        // the view's first child, so tests index the cards directly and look for the snapper in
        // the parents.
        cards = ShowJson(R"({"components": [
            {"type": "Engine.RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "offsetMin": [0, 0], "offsetMax": [300, 100]},
            {"type": "Engine.Image"}, {"type": "Zorva.UI.ScrollRectEx", "content": "@Content", "vertical": false}, )" +
                         snapper + R"(], "children": [{"name": "Content", "components": [
                {"type": "Engine.RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                 "sizeDelta": [580, 100], "anchoredPosition": [0, 0]},
                {"type": "Zorva.UI.GridLayoutGroupEx", "spacing": [20, 0]}], "children": [
                {"name": "a", "components": [{"type": "Engine.Image"}]}, {"name": "b", "components": [{"type": "Engine.Image"}]},
                {"name": "c", "components": [{"type": "Engine.Image"}]}, {"name": "d", "components": [{"type": "Engine.Image"}]},
                {"name": "e", "components": [{"type": "Engine.Image"}]}]}]})")
                    ->GetTransform()
                    ->GetChild(0);
        Step();
    }

    Transform* cards = nullptr;
};

TEST_F(LayoutTest, ARowGivesMinimumThenPreferredThenFlexibleSizes) {
    auto* row = Add<HorizontalLayoutGroupEx>("Row", {0, 0, 100, 50});
    row->SetPadding({5, 5, 2, 8});
    row->SetSpacing(10);
    // Without forced expansion along the x axis, only the children's own flexible sizes share out
    // spare room.
    row->SetChildRule(0, {.forcesExpansion = false});
    for (const auto [min, preferred, flexible] : {std::array<float, 3>{20, 60, 1}, {40, 80, 3}}) {
        auto* element = Add<LayoutElement>("Child", {}, row);
        element->SetMinSize(0, min);
        element->SetPreferredSize(0, preferred);
        element->SetFlexibleSize(0, flexible);
    }
    Add<LayoutElement>("Ignored", {1, 2, 3, 4}, row)->SetIgnoreLayout(true);

    // Padding and spacing take 20. A width of 50 leaves 30, less than the minimums, so these are
    // kept and the row overflows. A width of 120 leaves 100, halfway between the minimum sum 60
    // and the preferred sum 140, giving 40 and 60. A width of 200 leaves 40 beyond the preferred
    // sizes, split 1 to 3 into 70 and 110.
    for (const auto [width, first, second] : {std::array<float, 3>{50, 20, 40}, {120, 40, 60}, {200, 70, 110}}) {
        row->GetRectTransform()->SetOffsets({0, 0}, {width, 50});
        Step();
        EXPECT_EQ(ChildArea(row, 0), Rect(5, 8, first, 40));
        EXPECT_EQ(ChildArea(row, 1), Rect(15 + first, 8, second, 40));
        // A child that ignores the layout keeps its own rectangle and takes no share.
        EXPECT_EQ(ChildArea(row, 2), Rect(1, 2, 3, 4));
    }
}

TEST_F(LayoutTest, AGridFillsFromItsCornerAndAlignsTheWhole) {
    using Grid = GridLayoutGroup;
    auto* grid = AddControl<GridLayoutGroupEx>("grid", {0, 0, 400, 400});
    AddChildren(grid, 7);
    // Settings pile up from case to case, so the order matters. By default four cells of 100 fit
    // in a line and the seventh is third in the second. Filling from the lower right with three
    // columns, the seventh is alone in the top line at the right. With columns filled first and
    // the 300 x 300 block centred, everything is inset by 50. In the last case the spacing cancels
    // the cell's width; the pitch is 0, and the count of columns must not be divided by it.
    const struct {
        const char* settings;
        Rect first, last;
    } cases[] = {
        {"", {0, 300, 100, 100}, {200, 200, 100, 100}},
        {"grid.constraint = 1 grid.maxPerLine = 3 grid.startCorner = 3", {200, 100, 100, 100}, {200, 300, 100, 100}},
        {"grid.startCorner = 0 grid.startAxis = 1 grid.childAlignment = 4", {50, 250, 100, 100}, {250, 250, 100, 100}},
        {"grid.constraint = 0 grid.startAxis = 0 grid.childAlignment = 0 grid.spacing = Engine.Vector2(-100, 0)",
         {0, 300, 100, 100},
         {0, 300, 100, 100}},
    };
    for (const auto& each : cases) {
        RunLua(each.settings);
        Step();
        EXPECT_EQ(ChildArea(grid, 0), each.first) << each.settings;
        EXPECT_EQ(ChildArea(grid, 6), each.last) << each.settings;
    }

    auto* loose = AddControl<GridLayoutGroupEx>("loose", {0, 0, 400, 300});
    RunLua("loose.IsSetChildSize = false loose:Add({}, function() note(loose.cellWidth, loose.cellHeight) end)");
    loose->SetStartAxis(Grid::Axis::Vertical);
    Step();
    // The listener is called even for a grid without children, and here the sizes it reads are the
    // grid's own.
    EXPECT_THAT(TakeNotes(), ElementsAre("400 300"));
    AddChildren(loose, 1);
    Step();
    // The child keeps its 40 x 40 and is centred in its 100 x 100 cell: 30 from the left, and 300
    // - 100 + 30 = 230 up.
    EXPECT_EQ(ChildArea(loose, 0), Rect(30, 230, 40, 40));
}

TEST_F(LayoutTest, ATableSizesItsChildrenInSortedOrderAndFitsThem) {
    auto* table = Add<TableSimpleEx>("Table", {0, 0, 100, 100});
    SetGlobal("tableEx", table);
    for (const char* name : {"b", "C", "a"}) AddPanel(name, {0, 0, 40, 40}, table);
    RunLua("tableEx.sorting = 1 tableEx.Tag = 5 tableEx:SetSizeList({10, 20})");
    Step();
    // The table switches itself off once it has arranged its children; setting repositionNow below
    // makes it work again.
    EXPECT_FALSE(table->IsEnabled());
    EXPECT_EQ(table->totalSize, 30);
    // The list gives sizes to the first two children in sorted order, and the third keeps its 40.
    // With two gaps of 5 the width is 10 + 20 + 40 + 10 = 80, while totalSize counts only the
    // listed 30.
    EXPECT_EQ(table->GetRectTransform()->GetSizeDelta(), Vector2(80, 40));
    EXPECT_EQ(ChildArea(table, 2), Rect(120, 30, 10, 40));

    RunLua("tableEx.arrangement = 1 tableEx.onReposition = function() note('done') end tableEx.repositionNow = true");
    Step(2);
    EXPECT_THAT(TakeNotes(), ElementsAre("done"));
    // A change of arrangement has to remove the old layout group, as two of them would fight over
    // the children.
    EXPECT_EQ(table->GetComponent<HorizontalLayoutGroupEx>(), nullptr);
    AddPanel("wide", {0, 0, 90, 15}, table);
    // Read without a frame in between, so the size must be worked out on request: the widest child
    // gives 90, and 10 + 20 + 40 + 15 with three gaps of 5 gives 100.
    EXPECT_EQ(table->GetComponent<UIContentImmediate>()->GetPreferredSize(), Vector2(90, 100));

    AddChildren(table, 40);
    // A comparison that always answers -1 contradicts itself. The sort must still come to an end
    // and return each of the 44 children exactly once; only their order is left open.
    RunLua("tableEx.sorting = 4 tableEx.onCustomSort = function() return -1 end");
    EXPECT_THAT(table->GetChildList(), ::testing::UnorderedElementsAreArray(table->GetTransform()->GetChildren()));
}

TEST_F(LayoutTest, AnAnchorFollowsItsTargetSideBySide) {
    GameObject* root = ShowJson(R"({"children": [
        {"name": "Target", "components": [{"type": "Engine.Image"}]},
        {"name": "Follower", "components": [
            {"type": "Zorva.UI.UGUIAnchor", "rightAnchor":
                {"AnchorType": "Right", "target": "@../Target", "relative": 2, "absolute": 30}}]}]})");
    auto* target = RectTransform::Of(root->GetTransform()->GetChild(0));
    Transform* follower = root->GetTransform()->GetChild(1);
    target->SetPosition({200, 200, 0});
    follower->SetPosition({100, 100, 0});
    Step();
    // Only the right edge is anchored, so the left stays at 50. The target's right edge is 200 +
    // 50 = 250, and 30 more gives 280, a width of 230. The relative value of 2 has no effect
    // beside a named anchor type.
    EXPECT_EQ(AreaOf(follower), Rect(50, 50, 230, 100));

    UGUIEx::SetAbsAnchor(*follower, *target->GetGameObject(), 10, 10, -10, -10);
    target->SetLocalScale({2, 2, 1});
    Step();
    // The target now spans 100 to 300. The insets of 10 are scaled with it to 20, which leaves 120
    // to 280.
    EXPECT_EQ(AreaOf(follower), Rect(120, 120, 160, 160));
}

TEST_F(LayoutTest, ARectangleShrinksAroundChildrenThatStayInPlace) {
    RectTransform* box = AddRect("Box", {0, 0, 500, 500});
    AddRect("One", {10, 20, 30, 30}, box);
    AddRect("Two", {100, 100, 50, 60}, box)->GetGameObject()->SetActive(false);
    UGUIEx::SetToChildBounds(*box);
    // The inactive child counts as well: the bounds run from (10, 20) to (150, 160). Moving the
    // box must not drag the children along, which the next check confirms.
    EXPECT_EQ(AreaOf(box), Rect(10, 20, 140, 140));
    EXPECT_EQ(ChildArea(box, 1), Rect(100, 100, 50, 60));
    EXPECT_EQ(RunLua("local ex = Zorva.UI.UGUIEx return ex.GetAnchorPoint(5).y + ex.GetAnchorPoint(9).y").ToFloat(),
              0.5f);
}

TEST_F(LayoutTest, AControllerAndItsHandleKeepSeparatePagesOverTheSameItems) {
    GameObject* original = ShowJson(R"({"components": [{"type": "UIController", "controllerList": [
            {"name": "state", "desc": ["shut", "open"], "itemList": ["@Door#Zorva.UI.UGUIControllerItem_Position"]}]}],
        "children": [{"name": "Door", "components": [{"type": "Engine.Image"},
            {"type": "Zorva.UI.UGUIControllerItem_Position", "controller": "@..", "controllerName": "state",
             "dataList": [[1, 2, 0], [30, 40, 0]]},
            {"type": "Zorva.UI.UGUIControllerItem_WidgetColor", "controller": "@..", "controllerName": "lost"},
            {"type": "Zorva.UI.UGUIControllerItem_Visiblity", "controller": "@..", "controllerName": "state",
             "chosenIndexs": [0, 1]}]}]})");
    // The references have to be mapped to the copy's own door, so the original's stays at zero
    // while the copy changes pages.
    GameObject* copy = Instantiate(original);
    Transform* door = copy->GetTransform()->GetChild(0);
    SetGlobal("controller", copy->GetComponent<UIController>());
    RunLua("handle = controller:GetController('state') controller:SetControllerIndex('state', 1)");
    EXPECT_EQ(door->GetLocalPosition(), Vector3(30, 40, 0));
    EXPECT_EQ(original->GetTransform()->GetChild(0)->GetLocalPosition(), Vector3::Zero);
    // The handle has its own page, still 0 although the controller is on 1, so choosing 0 changes
    // nothing. Page -1 moves nothing either, but it makes the next choice of 0 a change, which is
    // then applied.
    RunLua("handle.selectedIndex = 0 handle.selectedIndex = -1");
    EXPECT_EQ(door->GetLocalPosition(), Vector3(30, 40, 0));
    RunLua("handle.selectedIndex = 0");
    EXPECT_EQ(door->GetLocalPosition(), Vector3(1, 2, 0));

    RunLua("controller:PrepareAll() assert(controller:GetController('none') == nil)");
    EXPECT_THAT(TakeErrors(), ElementsAre(::testing::EndsWith("/Door]'s controller name[lost] not found.")));
    // Preparing applies the controller's own page 1 again over what the handle had set, and
    // reports the item whose controller name is unknown.
    EXPECT_EQ(door->GetLocalPosition(), Vector3(30, 40, 0));
    RunLua("handle.selectedIndex = 7");
    // Page 7 is not among the chosen pages 0 and 1, so the visibility item hides the door.
    EXPECT_FALSE(door->GetGameObject()->IsActiveSelf());

    auto* item = door->GetComponent<UGUIControllerItem_Position>();
    // The highest chosen page is 3, so saving has to grow the list from two entries to four. The
    // door still stands at (30, 40), which also replaces the (1, 2) stored for page 0.
    item->chosenIndexs = {0, 3};
    EXPECT_TRUE(item->IsChanged());
    item->SaveChange();
    EXPECT_THAT(item->dataList, ::testing::AllOf(::testing::SizeIs(4), ::testing::Each(Vector3(30, 40, 0))));
}

TEST_F(LayoutTest, AGridOfCardsComesToRestOnTheNearestOrOneFurther) {
    ShowCards(R"({"type": "Zorva.UI.UCenterOnChild", "m_SrollRect": "@", "m_Grid": "@Content"})");
    SetGlobal("snap", cards->GetComponentInParent<UCenterOnChild>());
    RunLua("snap:Add({}, function(_, card, index) note(card.name, index) end)");
    Drag({280, 50}, {80, 50});
    Advance(3);
    EXPECT_THAT(TakeNotes(), ElementsAre("c 2"));
    // The view's middle is at 150.
    EXPECT_NEAR(ChildArea(cards, 2).Center().x, 150, 0.1);

    RunLua("snap.moveImmed = true");
    // A drag of at most 40 leaves c the nearest, and it is reported first; the snapper then goes
    // one further in the drag's direction, to d. With moveImmed set, the reports are there without
    // any time passing.
    Drag({200, 50}, {160, 50});
    EXPECT_THAT(TakeNotes(), ElementsAre("c 2", "d 3"));
    // All three calls run without a frame in between. Index 5 is past the last card and only
    // logged. MoveToNext counts from d, the card centred last, and not from card 0, so the view
    // ends on 4.
    RunLua("snap:MoveToIndex(0) snap:MoveToIndex(5) snap:MoveToNext()");
    Advance(3);
    EXPECT_NEAR(ChildArea(cards, 4).Center().x, 150, 0.1);
    EXPECT_TRUE(WasLogged("UCenterOnChild: Index Invalid"));

    // Deletes from the back, so that index 3 still means the same card. The snapper's index now
    // points past the remaining three, which must end as a script error.
    for (const int index : {4, 3}) DestroyImmediate(cards->GetChild(index)->GetGameObject());
    EXPECT_FALSE(ErrorOf("snap:MoveToPrevious()").empty());
}

TEST_F(LayoutTest, CenterOnChildStartsOnItsDefaultAndPassesOverInactiveChildren) {
    ShowCards(R"({"type": "Zorva.UI.CenterOnChild", "defaultFirstCenteredObject": "@Content/e"})");
    SetGlobal("snap", cards->GetComponentInParent<CenterOnChild>());
    RunLua(R"(snap.parmSelf = "me"
              snap.onCenterCallBack = function(me, card) note(me, "to", card.name) end
              snap.onCenterFinished = function(me, card) note(me, "at", card.name) end)");
    // The default card is centred without any input, and both calls are made: one when the card is
    // chosen, one when it has arrived.
    Advance(2);
    cards->GetChild(4)->GetGameObject()->SetActive(false);
    Drag({200, 50}, {160, 90});
    Advance(2);
    // The deactivated e is passed over, so d is the nearest. parmSelf comes first in both calls.
    EXPECT_THAT(TakeNotes(), ElementsAre("me to e", "me at e", "me to d", "me at d"));
    EXPECT_EQ(ChildArea(cards, 3).Center(), Vector2(150, 50));
}

}  // namespace
}  // namespace zorva::ui
