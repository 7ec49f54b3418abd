#include "bench/engine/Growth.h"
#include "bench/support/Ratio.h"
#include "engine/Engine.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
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
            for (RectTransform* image : images) image->SetAnchoredPosition(Vector2::One - image->GetAnchoredPosition());
        }
        engine.Step(1.0 / 30);
    });
}

double LayoutSeconds(int repeats) {
    Engine engine;
    std::string texts[2];
    for (int i = 0; i < repeats; ++i) texts[0] += "some <b>words</b> 和汉字 <<<<size=";
    texts[1] = texts[0] + ".";
    const TextGenerationSettings settings{
        .font = Font::Default(), .verticalOverflow = VerticalWrapMode::Overflow, .generationExtents = {300, 100}};
    TextGenerator generator;
    return bench::CpuSeconds([&] {
        for (const std::string& text : texts) generator.Populate(text, settings);
    });
}

const bench::Ratio moving("engine: 10,000 moving images against 1,000", bench::AtMost(12),
                          [] { return bench::FrameGrowth([](int count) { return FrameSeconds(count, true); }); });

const bench::Ratio idle("engine: 1,000 idle images against moving ones", bench::AtMost(0.2),
                        [] { return FrameSeconds(1'000, false) / FrameSeconds(1'000, true); });

const bench::Ratio layout("engine: laying out ten times the text", bench::AtMost(12),
                          [] { return LayoutSeconds(240) / LayoutSeconds(24); });

}  // namespace
}  // namespace zorva::engine
