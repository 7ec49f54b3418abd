/*
 * Checks that three conversions of chat markup take time in proportion to the text. Ten times the
 * lines give about 10 if they do, which the bound of 12 allows with some room for noise.
 */
#include "bench/support/Ratio.h"
#include "engine/Engine.h"
#include "ui/widgets/graphics/RichLabelManager.h"
#include "ui/widgets/graphics/TextEx.h"

namespace zorva::ui {

namespace {

double SecondsToConvert(const TextEx& label, int lines) {
    std::string text;
    for (int i = 0; i < lines; ++i)
        text += fmt::format("[#C{}]Rally 集合[#CEND] at [{:06X}][b]the gate[/b][-] ＃1\n", i % 999, i);
    RichLabelManager& chat = RichLabelManager::intance();
    return bench::CpuSeconds([&] {
        // Otherwise later calls could be answered from the cache, and the row would time look-ups
        // instead of conversions.
        chat.ClearAllCache();
        benchmark::DoNotOptimize(label.HandleOriginString(text));
        benchmark::DoNotOptimize(chat.FormatColorCode(text));
        benchmark::DoNotOptimize(chat.FormatOldBracketCode(text));
    });
}

const bench::Ratio linear("widgets: chat markup, 10 times the text", bench::AtMost(12), [] {
    engine::Engine engine;
    const TextEx& label = *engine::GameObject::Create()->AddComponent<TextEx>();
    return SecondsToConvert(label, 1000) / SecondsToConvert(label, 100);
});

}  // namespace

}  // namespace zorva::ui
