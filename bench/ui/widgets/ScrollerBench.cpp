/*
 * Measures what scrolling a recycled list costs, and checks that time does not grow with the row
 * count and that nothing is allocated on the way. Each run builds its own engine, canvas and list,
 * scrolls once under a CPU clock and once more under an allocation counter, and returns both
 * figures. The list is its own data source: the scroller calls back into it for the row count, the
 * heights and the cells.
 */
#include "bench/support/Ratio.h"
#include "engine/Engine.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "tests/support/AllocationCounter.h"
#include "ui/widgets/WidgetTypes.h"
#include "ui/widgets/layout/RecyclingScroller.h"

namespace zorva::ui {
namespace {

using namespace engine;

/// Rows of three heights in a view of about twelve.
class RowList : public RecyclingScroller, public IScrollerSource {
public:
    void Fill(int rowCount) {
        GetRectTransform()->SetSizeDelta({400, 600});
        // The template from which cells are taken: one object that carries both the image and the
        // cell component.
        row = GameObject::Create("Row")->AddComponent<Image>()->GetGameObject()->AddComponent<ScrollerCell>();
        count = rowCount;
        dataSource = this;
        // Comes last, because the callbacks below read the row and the count set above.
        ReloadData(0.5f);
    }

    int GetNumberOfCells(RecyclingScroller*) override { return count; }
    // Heights repeat as 40, 50, 60: row 4 gives 40 + 1 * 10 = 50. They average 50, so the 600
    // units of the view hold about twelve rows.
    float GetCellViewSize(RecyclingScroller*, int index) override { return static_cast<float>(40 + index % 3 * 10); }
    ScrollerCell& GetCellView(RecyclingScroller*, int) override { return TakeCell(*row); }

private:
    Handle<ScrollerCell> row;
    int count = 0;
};

struct Cost {
    double seconds;
    double allocations;
};

/// Of scrolling to and fro in the middle of the list, by most of a row each frame.
Cost MeasureScrolling(int rowCount) {
    RegisterWidgetTypes();
    Engine engine;
    auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    auto* list = GameObject::Create("List", canvas->GetTransform())->AddComponent<RowList>();
    list->Fill(rowCount);
    const auto scroll = [&] {
        for (int frame = 0; frame < 80; ++frame) {
            // Set anew each frame, so the speed does not hang on what the last step left of it.
            // 1200 a second is 40 units in a frame of 1/30 s, and 40 frames each way bring the
            // list back to about where it began.
            list->GetScrollRect()->velocity = {0, frame < 40 ? 1200.0f : -1200.0f};
            engine.Step(1.0 / 30);
        }
    };
    // The timed pass also warms up the list: what it allocates on first use is not counted in the
    // second pass.
    const double seconds = bench::CpuSeconds(scroll);
    const testing::AllocationCounter counter(testing::AllocationCounter::Expects::Some);
    scroll();
    return {seconds, static_cast<double>(counter.Count())};
}

// Dividing two runs on the same machine cancels its speed, so the bound holds on slow and fast
// ones alike.
const bench::Ratio length("widgets: scrolling 100,000 rows against 100", bench::AtMost(1.2),
                          [] { return MeasureScrolling(100'000).seconds / MeasureScrolling(100).seconds; });
const bench::Ratio allocations("widgets: allocations while scrolling 100,000 rows", bench::AtMost(0),
                               [] { return MeasureScrolling(100'000).allocations; });

}  // namespace
}  // namespace zorva::ui
