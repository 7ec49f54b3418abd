#include "tests/ui/widgets/richtext/RichTextTest.h"

#include "engine/render/Texture2D.h"

namespace zorva::testing {

using engine::Color;

namespace {

/// Squares of 64 pixels, side by side: red, blue and cyan.
ByteArray SymbolAtlas() {
    constexpr std::array colors{Color::Red, Color::Blue, Color::Cyan};
    engine::Texture2D texture(192, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 192; ++x) texture.SetPixel(x, y, colors[x / 64]);
    }
    return texture.EncodeToPNG();
}

std::string CartoonJson(std::string_view name) {
    return fmt::format(R"({{"name": "{}", "width": 50, "height": 50, "frames": [
        {{"img": "./Symbols.png#red", "delay": 0.1}}, {{"img": "./Symbols.png#blue", "delay": 0.1}}]}})",
                       name);
}

}  // namespace

void RichTextTest::SetUp() {
    WidgetTest::SetUp();
    WriteResource("Symbols.png", AsText(SymbolAtlas()));
    WriteResource("Symbols.png.import", R"({"sprites": {"red": {"rect": [4, 4, 50, 50]},
        "blue": {"rect": [68, 4, 50, 50]}, "gem": {"rect": [132, 4, 40, 20]}}})");
    WriteResource("Title.asset", R"({"type": "Engine.Font"})");
    WriteResource("SymbolTextInit.prefab",
                  fmt::format(R"({{"components": [{{"type": "Zorva.UI.SymbolTextInit", "fonts": ["./Title.asset"],
                      "sprites": ["./Symbols.png#gem"], "cartoons": [{}, {}, {}]}}]}})",
                              CartoonJson("5"), CartoonJson("12"), CartoonJson("123")));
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
