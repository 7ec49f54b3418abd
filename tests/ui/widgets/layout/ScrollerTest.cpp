/*
 * Exercises a virtual list, which shows thousands of rows with only about as many cells as fit
 * into the view and reuses them while scrolling. Lua functions registered on the list create, size
 * and fill the cells, and each cell's script remembers the index it was last given. The tests can
 * thus compare what a cell holds with where it stands. Show() has to run first, as it builds the
 * list and registers the functions; a test may then replace single ones with on(). Places count
 * the active cells from the first in view, while indices count the data.
 */
#include "tests/support/AllocationCounter.h"
#include "tests/ui/widgets/support/WidgetTest.h"
#include "ui/widgets/layout/LuaUIScroller.h"

namespace zorva::ui {
namespace {

using namespace engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// A list of 300 x 400 in the screen's bottom-left corner, whose rows are 40, 50 and 60 high in turn.
class ScrollerTest : public testing::WidgetTest {
protected:
    void Show(const std::string& settings = "", const std::string& viewSettings = "") {
        // Both settings are spliced in front of a "type" entry, so a fragment that is not empty
        // has to end with a comma. The row is an inactive template, which the list copies for its
        // cells.
        list = ShowJson(R"({"components": [
            {"type": "Engine.RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
             "sizeDelta": [300, 400], "anchoredPosition": [0, 0]},
            {"type": "Engine.Image"}, {"type": "Engine.RectMask2D"}, {)" +
                        viewSettings + R"("type": "Zorva.UI.ScrollRectEx"}, {)" + settings +
                        R"("type": "Zorva.UI.LuaUIScroller", "ItemTemplate": "@Row"}],
            "children": [{"name": "Row", "active": false, "components": [
                {"type": "Engine.Image"}, {"type": "Zorva.UI.LuaUIScrollerItem"}]}]})")
                   ->GetComponent<LuaUIScroller>();
        SetGlobal("list", list);
        // on() wraps each function to check that the list passes the registered owner back. made
        // and disposed count the cells' scripts, and SetData stores the index that IndexOf() reads
        // later.
        RunLua(R"(
            made, disposed, owner = 0, 0, {}
            function on(name, call) list:RegisterMethod(name, function(self, ...)
                assert(self == owner)
                return call(...)
            end, owner) end
            on("InitLuaCom", function(cell)
                made = made + 1
                cell.LuaCom = {Dispose = function() disposed = disposed + 1 end}
            end)
            on("SetData", function(cell, index, script) script.index = index end)
            on("GetCellValue", function(index) return 40 + index % 3 * 10 end))");
    }

    /// On the screen.
    Rect AreaOf(int place) {
        const auto corners = list->GetActiveItem(place)->GetRectTransform()->GetWorldCorners();
        return Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    }

    int IndexOf(int place) { return list->GetActiveItem(place)->LuaCom->Get("index").ToInt32(); }
    int LastPlace() { return list->GetActiveItemCount() - 1; }

    LuaUIScroller* list = nullptr;
};

TEST_F(ScrollerTest, TenThousandRowsAreDraggedEndToEndWithOneScreenfulOfCells) {
    Show();
    RunLua("list:SetData(10000, true)");
    Step();
    for (int drag = 0; drag < 200 && list->GetScrollPosition() < list->GetScrollSize(); ++drag) {
        MouseDown({150, 10});
        // The move to 30 begins the drag, 157 shifts by a few rows, and 3000 jumps several views
        // in one frame, so that all cells in view must be replaced. A drag covers 2970 of about
        // 499,590, so some 169 are needed and the bound of 200 only stops a list that hangs.
        for (const float y : {30.0f, 157.0f, 3000.0f}) MouseMove({150, y});
        for (int place = 0; place <= LastPlace(); ++place) {
            const int index = IndexOf(place);
            ASSERT_EQ(index, IndexOf(0) + place);
            // Three rows make 150, and within a group they start at 0, 40 and 90. Row 7, for
            // instance, starts at 2 * 150 + 40 = 340.
            const float start = static_cast<float>(index / 3 * 150 + std::array{0, 40, 90}[index % 3]);
            ASSERT_NEAR(AreaOf(place).YMax(), 400 + list->GetScrollPosition() - start, 0.1);
            ASSERT_NEAR(AreaOf(place).height, 40 + index % 3 * 10, 0.1);
        }
        MouseUp({150, 3000});
    }
    Advance(3);
    EXPECT_EQ(IndexOf(LastPlace()), 9999);
    EXPECT_NEAR(AreaOf(LastPlace()).y, 0, 0.2);
    const int made = RunLua("return made").ToInt32();
    // Rows average 50, so about eight fill the 400 of the view, plus those cut off at its edges.
    EXPECT_LE(made, 10);

    DestroyImmediate(list->GetGameObject());
    // Destroying the list must dispose of each script once, including those of cells not in use.
    EXPECT_EQ(RunLua("return disposed").ToInt32(), made);
}

TEST_F(ScrollerTest, AReloadRecyclesBackwardsAndKeepsOrResetsThePosition) {
    Show(R"("fixedHeight": true, "itemMinHeight": 150, "spacing": 10, "padding": [0, 0, 5, 5],)");
    RunLua("list:SetDataWithRate(10, 0.5)");
    // Ten rows need 10 * 150 + 9 * 10 + 10 = 1600, of which 1200 are hidden; half of that is 600.
    EXPECT_EQ(list->GetScrollPosition(), 600);
    RunLua(R"(on("OnItemRecycle", function(cell) note(cell.dataIndex) end) list:SetData(20, false))");
    // Cells are given back from the last to the first. Without a reset the list keeps its rate,
    // not its distance: twenty rows hide 2800, and half of that is 1400.
    EXPECT_THAT(TakeNotes(), ElementsAre("6", "5", "4", "3"));
    EXPECT_EQ(list->GetScrollPosition(), 1400);

    RunLua("list:SetData(20, true) list:SetCount(0)");
    Step();
    // A new count alone leaves the cells in view where they are; resetting the position is what
    // applies it. Row 1 starts at 5 + 160 = 165, so its lower edge is at 400 - 165 - 150 = 85.
    EXPECT_EQ(AreaOf(1), Rect(0, 85, 300, 150));
    RunLua("list:ResetPosition()");
    EXPECT_EQ(list->GetActiveItemCount(), 0);
}

TEST_F(ScrollerTest, AReloadAsksEachSizeOnceAndFillsOnlyTheCellsInView) {
    Show();
    RunLua(R"(
        asked, filled = 0, 0
        on("GetCellValue", function(index) asked = asked + 1 return 40 + index % 3 * 10 end)
        on("SetData", function(cell, index, script) filled, script.index = filled + 1, index end)
        list:SetDataWithRate(10000, 1))");
    Advance(1);
    // The sizes are needed to find the end, but asking again would double the calls into Lua. Only
    // the cells at the end are filled, none on the way there.
    EXPECT_EQ(RunLua("return asked").ToInt32(), 10'000);
    EXPECT_EQ(RunLua("return filled").ToInt32(), list->GetActiveItemCount());
    EXPECT_GT(list->GetActiveItemCount(), 0);
    EXPECT_LE(list->GetActiveItemCount(), 10);
    EXPECT_EQ(IndexOf(LastPlace()), 9999);
}

TEST_F(ScrollerTest, ActiveCellsHearOfOpeningAndDisabling) {
    Show();
    RunLua(R"(
        for _, name in ipairs {"OnItemOpen", "OnItemDisable", "OnItemEnable"} do
            on(name, function(cell, index) note(name, index) end)
        end
        list:SetData(2, true)
        list:OnOpen()
        list:OnClose()
        root:SetActive(false)
        list:SetData(1, true)
        root:SetActive(true))");
    // Closing the list and then hiding its root report each cell as disabled only once between
    // them. The reload while hidden says nothing, and on showing it again only the one remaining
    // cell is heard.
    EXPECT_THAT(TakeNotes(),
                ElementsAre("OnItemOpen 0", "OnItemOpen 1", "OnItemDisable 0", "OnItemDisable 1", "OnItemEnable 0"));
}

TEST_F(ScrollerTest, AReversedListStartsAtTheBottom) {
    Show(R"("isReversed": true,)");
    // Two rows do not fill the view and a hundred overflow it; in both cases row 0 sits on the
    // bottom edge and row 1 above it.
    for (const int count : {2, 100}) {
        list->SetData(count, true);
        Advance(1);
        EXPECT_EQ(AreaOf(0), Rect(0, 0, 300, 40));
        EXPECT_EQ(AreaOf(1), Rect(0, 40, 300, 50));
    }
    list->SetDataWithRate(100, 1);
    Step();
    EXPECT_EQ(IndexOf(LastPlace()), 99);
    // Rate 1 is the far end, which is the top here. Row 99 is 40 high, as 99 % 3 is 0.
    EXPECT_EQ(AreaOf(LastPlace()), Rect(0, 360, 300, 40));
}

TEST_F(ScrollerTest, AGridRecyclesWholeLinesFromItsCorner) {
    const std::string grid = R"("scrollDirection": "Grid", "GridSize": [90, 90], "GridSpacing": [10, 10],)";
    Show(grid, R"("horizontal": false,)");
    RunLua("list:SetData(1000, true) list.ScrollPosition = 1050");
    Step();
    EXPECT_EQ(list->GetActiveItemCount(), 15);
    EXPECT_EQ(IndexOf(4), 34);
    EXPECT_EQ(AreaOf(4), Rect(100, 260, 90, 90));

    Show(grid + R"("GridCorner": "UpperRight",)", R"("vertical": false,)");
    RunLua("list:SetData(1000, true) list.ScrollPosition = 1050");
    Step();
    // Scrolling sideways, four cells make a column and column 10 begins at index 40. Index 45 is
    // second in column 11, counted from the right: x = 300 - 50 - 90 = 160 and y = 400 - 100 - 90
    // = 210.
    EXPECT_EQ(IndexOf(5), 45);
    EXPECT_EQ(AreaOf(5), Rect(160, 210, 90, 90));
}

TEST_F(ScrollerTest, WithDynamicPaddingItSnapsAnyCellToTheMiddleAndJumps) {
    Show(R"("scrollDirection": "Horizontal", "fixedHeight": true, "itemMinHeight": 101, "DynamicPaddingRate": 2,
            "snapping": true,)");
    // Half of what one cell leaves free, (300 - 101) / 2 = 99.5, cut to a whole number. This room
    // lets even the first and last cells reach the middle.
    EXPECT_EQ(list->GetLayoutGroup()->GetPadding(), (RectOffset{99, 99, 0, 0}));
    RunLua(R"(on("OnItemCenter", function(cell) note("centre", cell.dataIndex) end) list:SetData(50, true))");
    list->GetScrollRect()->inertia = false;
    Step();
    Drag({290, 200}, {50, 200});
    Advance(2);
    EXPECT_THAT(TakeNotes(), ElementsAre("centre 2"));
    // The centre of cell 2 is at 99 + 2 * 101 + 50.5 = 351.5, less the view's half of 150.
    EXPECT_EQ(list->GetScrollPosition(), 201.5f);

    RunLua(R"(list:JumpToDataIndex(30, 0, 0, 0.5, Engine.Ease.Linear, function() note("there") end))");
    Advance(0.3);
    // The jump takes 0.5 s, and its function may run only on arrival.
    EXPECT_TRUE(TakeNotes().empty());
    Advance(1);
    EXPECT_THAT(TakeNotes(), ElementsAre("there"));
    EXPECT_EQ(IndexOf(0), 30);
    // The jump's own alignment holds: cell 30 rests with its left edge on the view's and is not
    // snapped to the middle afterwards.
    EXPECT_EQ(AreaOf(0), Rect(0, 0, 101, 400));
}

TEST_F(ScrollerTest, DynamicCellsGrowWithoutMovingWhatIsInView) {
    Show(R"("isDynamicCell": true, "fixedHeight": true, "itemMinHeight": 50,)");
    RunLua(R"(on("SetData", function(cell, index, script) script.index = index cell:SetPreferredValue(80) end)
              list:SetDataWithRate(100, 1))");
    Step(2);
    EXPECT_EQ(IndexOf(LastPlace()), 99);
    // Filling a cell raises it from the assumed 50 to 80, yet the last row still ends exactly on
    // the bottom edge.
    EXPECT_EQ(AreaOf(LastPlace()), Rect(0, 0, 300, 80));

    MouseDown({150, 390});
    for (float y = 370; y >= 10; y -= 20) MouseMove({150, y});
    EXPECT_EQ(IndexOf(LastPlace()), 95);
    // The drag begins at 370 and goes down by 360, bringing in rows above that grow as they are
    // filled. Four rows and a half of 80 have left below, so row 95 ends at -360 + 4 * 80 = -40.
    // Growth that pushed the others along would show up here.
    EXPECT_EQ(AreaOf(LastPlace()), Rect(0, -40, 300, 80));
}

TEST_F(ScrollerTest, ItsFunctionsMayReloadOrDestroyIt) {
    Show();
    RunLua(R"(on("SetData", function(cell, index, script)
                  script.index = index
                  if index == 3 then list:SetData(2, true) end
              end)
              list:SetData(100, true))");
    // The reload from inside SetData wins: the outer one must stop and not go on to fill its 100
    // rows over the new two.
    EXPECT_EQ(list->GetActiveItemCount(), 2);
    for (const std::string name : {"GetCellValue", "InitLuaCom", "SetData", "OnItemRecycle"}) {
        Show();
        // Two rows are loaded first, so that there are cells to recycle, and 100 then need more
        // cells than exist, so that InitLuaCom runs too. Each function destroys the list in the
        // middle of the reload, which may not touch its cells again; the step afterwards would
        // bring out work left behind.
        RunLua("list:SetData(2, true) on('" + name + "', function() Engine.Object.DestroyImmediate(root) end)" +
               "list:SetData(100, true)");
        EXPECT_TRUE(list->IsDestroyed()) << name;
        Step();
    }
}

TEST_F(ScrollerTest, MisuseIsAScriptError) {
    Show();
    EXPECT_FALSE(ErrorOf("list:GetActiveItem(-1)").empty());
    // A place beyond the active cells is merely absent, while a negative one is an error.
    EXPECT_TRUE(RunLua("return list:GetActiveItem(0)").IsAbsent());
    EXPECT_THAT(ErrorOf("list:RegisterMethod('SetData', nil, owner) list:SetData(3, true)"), HasSubstr("SetData"));
    EXPECT_EQ(list->GetActiveItemCount(), 0);
    // Without GetCellValue the list asks GetCellSize instead, so the error for a missing result
    // has to name that function.
    EXPECT_THAT(ErrorOf("list:RegisterMethod('GetCellValue', nil, owner) on('GetCellSize', function() end)"
                        "list:SetData(3, true)"),
                HasSubstr("GetCellSize"));
    Step();
}

TEST_F(ScrollerTest, ScrollingAllocatesNothingOnceTheCellsExist) {
    Show();
    list->SetData(1000, true);
    const auto scroll = [&] {
        for (int frame = 0; frame < 100; ++frame) {
            // Set anew each frame, as inertia would otherwise slow the list down.
            list->GetScrollRect()->velocity = {0, 1000};
            Step();
        }
    };
    // The first round creates the cells and lets buffers grow to their size; only the second is
    // counted.
    scroll();
    const testing::AllocationCounter allocations;
    scroll();
    EXPECT_EQ(allocations.Count(), 0u);
    // Shows that the list really moved and that the count of zero does not come from standing
    // still.
    EXPECT_GT(IndexOf(0), 100);
}

}  // namespace
}  // namespace zorva::ui
