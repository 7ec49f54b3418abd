#include "bench/support/Ratio.h"
#include "engine/Engine.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/text/TextBounds.h"
#include "ui/widgets/richtext/URichLabel.h"

namespace zorva::ui {

namespace {

/// From setting the text to the finished mesh. Two texts take turns, so that each is new: they differ at their start,
/// as what lies past a text's bound is not read.
template <class Label>
double SecondsToShow(std::string_view piece, int times) {
    engine::Engine engine;
    auto* canvas = engine::GameObject::Create()->AddComponent<engine::Canvas>();
    Label& label = *engine::GameObject::Create("Label", canvas->GetTransform())->template AddComponent<Label>();
    label.GetRectTransform()->SetSizeDelta({600, 100});
    label.SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return bench::CpuSeconds([&] {
        for (const char* end : {".", "!"}) {
            label.SetText(end + text);
            label.Rebuild(engine::CanvasUpdate::PreRender);
        }
    });
}

double TenTimes(std::string_view piece, int times) {
    return SecondsToShow<richtext::URichLabel>(piece, 10 * times) / SecondsToShow<richtext::URichLabel>(piece, times);
}

const bench::Ratio plain("richtext: a plain chat line against TextEx", bench::AtMost(2), [] {
    constexpr std::string_view Line = "Ann: rally at the north gate, 所有人请立即到城门集合 and bring the catapults";
    return SecondsToShow<richtext::URichLabel>(Line, 1) / SecondsToShow<TextEx>(Line, 1);
});

const bench::Ratio styled("richtext: 10 times the styled text", bench::AtMost(12), [] {
    return TenTimes("#RAnn#n: <grsh t=red>rally</grsh> #uat#u <ol x=1>集合</ol> #hgate{1}#h\n", 10);
});

const bench::Ratio hostile("richtext: 10 times the unclosed tags and brackets", bench::AtMost(12),
                           [] { return TenTimes("<#[<b #c[{", 40); });

/// A peer's text of 1 MiB is laid out only as far as the bound: what the rest costs is reading it. A label reads up
/// to 16 characters of markup for each glyph it may show, and converts them before it lays out: most of the ratio.
const bench::Ratio bounded("richtext: a 1 MiB line without spaces against the 8,192 characters shown of it",
                           bench::AtMost(6), [] {
                               return SecondsToShow<richtext::URichLabel>("a", 1 << 20) /
                                      SecondsToShow<richtext::URichLabel>("a",
                                                                          engine::TextBounds::DefaultMaxGlyphs - 1);
                           });

}  // namespace

}  // namespace zorva::ui
