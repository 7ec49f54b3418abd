/*
 * Prepares the label and the symbols that rich text tests share, and reads back what the label
 * built. Show sets markup and steps one frame, after which Entries gathers the cached data of the
 * nodes in order.
 */
#include "tests/ui/widgets/richtext/RichTextTest.h"

#include "tests/ui/widgets/richtext/SymbolFiles.h"

namespace zorva::testing {

void RichTextTest::SetUp() {
    WidgetTest::SetUp();
    WriteSymbolFiles([&](std::string_view path, std::string_view content) { WriteResource(path, content); });
    // Stands in for the chat colour table: only the colour type "#C5" finds a row.
    RunLua(R"(Data.BaseDataManager = {getSingleBaseDataByAttr = function(self, name, query)
        return query.colorType == "#C5" and {color = "#FF8000"} or nil
    end})");

    label = Add<ui::richtext::URichLabel>("label", {100, 100, 400, 300});
    label->SetFontSize(20);
    SetGlobal("label", label);
}

void RichTextTest::Show(std::string markup) {
    label->SetText(std::move(markup));
    Step();
}

std::vector<const ui::richtext::BaseData*> RichTextTest::Entries() const {
    std::vector<const ui::richtext::BaseData*> entries;
    for (const auto& node : label->Nodes()) std::ranges::copy(label->renderCache().Get(*node), back_inserter(entries));
    return entries;
}

}  // namespace zorva::testing
