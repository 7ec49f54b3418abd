#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/render/Texture2D.h"

namespace zorva::testing {

/// Writes, by `write(path, content)` with paths below the packaged resources, the symbols that markup can name: the
/// font "Title", the cyan picture "gem" of 40 x 20, and the cartoons "5", "12" and "123" of 50 x 50, which show red
/// and then blue for 0.1 s each.
template <class Write>
void WriteSymbolFiles(Write&& write) {
    // Squares of 64 pixels, side by side: red, blue and cyan.
    constexpr std::array colors{engine::Color::Red, engine::Color::Blue, engine::Color::Cyan};
    engine::Texture2D atlas(192, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 192; ++x) atlas.SetPixel(x, y, colors[x / 64]);
    }
    const auto cartoon = [](std::string_view name) {
        return fmt::format(R"({{"name": "{}", "width": 50, "height": 50, "frames": [
            {{"img": "./Symbols.png#red", "delay": 0.1}}, {{"img": "./Symbols.png#blue", "delay": 0.1}}]}})",
                           name);
    };
    write("Symbols.png", AsText(atlas.EncodeToPNG()));
    write("Symbols.png.import", R"({"sprites": {"red": {"rect": [4, 4, 50, 50]},
        "blue": {"rect": [68, 4, 50, 50]}, "gem": {"rect": [132, 4, 40, 20]}}})");
    write("Title.asset", R"({"type": "Engine.Font"})");
    write("SymbolTextInit.prefab",
          fmt::format(R"({{"components": [{{"type": "Zorva.UI.SymbolTextInit", "fonts": ["./Title.asset"],
              "sprites": ["./Symbols.png#gem"], "cartoons": [{}, {}, {}]}}]}})",
                      cartoon("5"), cartoon("12"), cartoon("123")));
}

}  // namespace zorva::testing
