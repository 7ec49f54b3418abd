/*
 * Measures three costs of the UI: a frame of a canvas of images, the layout of text, and the
 * rebuilding of an outlined title. Most bounds compare two sizes of the same work, so they hold on
 * slow and fast machines alike. The mesh's vertex bound is a setting shared by the whole process,
 * which the title benches depend on.
 */
#include "bench/engine/Growth.h"
#include "bench/support/Ratio.h"
#include "engine/Engine.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/MeshEffects.h"
#include "engine/ui/mesh/MeshBuilder.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextGenerator.h"

namespace zorva::engine {
namespace {

/// One frame of a canvas of images, without rasterising.
double FrameSeconds(int imageCount, bool isMoving) {
    Engine engine;
    Transform* canvas = GameObject::Create()->AddComponent<Canvas>()->GetTransform();
    std::vector<RectTransform*> images;
    for (int i = 0; i < imageCount; ++i)
        images.push_back(GameObject::Create("Image", canvas)->AddComponent<Image>()->GetRectTransform());
    return bench::CpuSeconds([&] {
        if (isMoving) {
            // Switches between two places: an image at (0, 0) goes to (1, 1) and then back, so
            // there is a change in each frame.
            for (RectTransform* image : images) image->SetAnchoredPosition(Vector2::One - image->GetAnchoredPosition());
        }
        engine.Step(1.0 / 30);
    });
}

double LayoutSeconds(int repeats) {
    Engine engine;
    std::string texts[2];
    // Each repeat mixes a complete tag, Chinese characters and a run of opening brackets with an
    // unfinished tag, so the markup parser has to deal with text that only looks like a tag.
    for (int i = 0; i < repeats; ++i) texts[0] += "some <b>words</b> 和汉字 <<<<size=";
    // The final dot makes the two texts differ, so the generator is never given the same text
    // twice running.
    texts[1] = texts[0] + ".";
    const TextGenerationSettings settings{
        .font = Font::Default(), .verticalOverflow = VerticalWrapMode::Overflow, .generationExtents = {300, 100}};
    TextGenerator generator;
    return bench::CpuSeconds([&] {
        for (const std::string& text : texts) generator.Populate(text, settings);
    });
}

/// A title with two outlines, as the game's windows have, from setting its text to the finished mesh. Two texts take
/// turns, so that each is new.
class OutlinedTitle {
public:
    OutlinedTitle() {
        Transform* canvas = GameObject::Create()->AddComponent<Canvas>()->GetTransform();
        title = GameObject::Create("Title", canvas)->AddComponent<Text>();
        title->GetRectTransform()->SetSizeDelta({600, 100});
        title->SetVerticalOverflow(VerticalWrapMode::Overflow);
        // Two separate components: the second outlines what the first has made, which is how one
        // glyph comes to 5 * 5 = 25 copies.
        title->GetGameObject()->AddComponent<Outline>();
        title->GetGameObject()->AddComponent<Outline>();
    }

    void Show(const std::string& text) {
        for (const char* start : {".", "!"}) {
            title->SetText(start + text);
            // Rebuilt directly, so the time holds no engine step.
            title->Rebuild(CanvasUpdate::PreRender);
        }
    }

private:
    // Declared first, so that it exists before the constructor creates objects. The title is a
    // plain pointer to a component of the scene.
    Engine engine;
    Text* title;
};

/// The glyphs whose quads, in 25 copies, just fit the mesh's bound.
const std::string AtTheBound(MeshBounds::DefaultMaxVertices / (25 * 6) - 1, 'a');

const bench::Ratio meshBound("engine: a title at the mesh bound with two outlines, against no bound",
                             bench::AtMost(1.15), [] {
                                 OutlinedTitle title;
                                 const double ratio = bench::CpuRatio(
                                     [&] {
                                         // The two sides share this setting, so each sets its own
                                         // value before it draws.
                                         MeshBounds::maxVertices = MeshBounds::DefaultMaxVertices;
                                         title.Show(AtTheBound);
                                     },
                                     [&] {
                                         // 16,777,216 vertices, far beyond the title's need of 25
                                         // * 6 = 150 for each glyph. The starting character fills
                                         // the place that the text's length leaves free, so
                                         // neither side is cut and only the cost of having a bound
                                         // shows.
                                         MeshBounds::maxVertices = 1 << 24;
                                         title.Show(AtTheBound);
                                     });
                                 // Set back for the benches that run later in the process.
                                 MeshBounds::maxVertices = MeshBounds::DefaultMaxVertices;
                                 return ratio;
                             });

/// What is cut still is laid out up to the glyph bound; only the mesh stops at its own.
const bench::Ratio pastMeshBound("engine: a 1 MiB title of words with two outlines, against one at the mesh bound",
                                 bench::AtMost(6), [] {
                                     std::string words;
                                     while (words.size() < (1 << 20)) words += "hive ";
                                     // The same title serves both sides, so the engine and the
                                     // canvas are set up outside the measured time.
                                     OutlinedTitle title;
                                     return bench::CpuRatio([&] { title.Show(words); },
                                                            [&] { title.Show(AtTheBound); });
                                 });

const bench::Ratio moving("engine: 10,000 moving images against 1,000", bench::AtMost(12),
                          [] { return bench::FrameGrowth([](int count) { return FrameSeconds(count, true); }); });

// Images that stay put may cost at most a fifth of a frame in which all of them move.
const bench::Ratio idle("engine: 1,000 idle images against moving ones", bench::AtMost(0.2),
                        [] { return FrameSeconds(1'000, false) / FrameSeconds(1'000, true); });

// 240 repeats against 24. Layout that went over the text again for each unfinished tag would grow
// far faster than the bound of 12 allows.
const bench::Ratio layout("engine: laying out ten times the text", bench::AtMost(12),
                          [] { return LayoutSeconds(240) / LayoutSeconds(24); });

}  // namespace
}  // namespace zorva::engine
