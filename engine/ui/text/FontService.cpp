#include "engine/ui/text/FontService.h"

#include <algorithm>

#include "engine/Engine.h"

namespace zorva::engine {
namespace {

/// A refill may make the atlas grow once more, or fill it up. This is enough to go from the smallest to a full one.
constexpr int MaxRounds = 4;

}  // namespace

FontService::FontService() {
    // For glyphs that are requested after the canvases were rebuilt, or without any canvas.
    Engine::Current().At(FramePhase::EndOfFrame).Add([this] { DeliverRebuilds([] {}); });
}

Font* FontService::GetDefaultFont() {
    if (!defaultFont) {
        defaultFont = NewAsset<Font>();
        defaultFont->SetName("Default");
    }
    return defaultFont.get();
}

void FontService::ScheduleRebuild(Font& font) {
    if (std::ranges::none_of(due, [&](const Handle<Font>& each) { return each.get() == &font; }))
        due.emplace_back(&font);
}

void FontService::DeliverRebuilds(const std::function<void()>& refill) {
    for (int round = 0; round < MaxRounds && !due.empty(); ++round) {
        const std::vector<Handle<Font>> fonts = std::exchange(due, {});
        for (const Handle<Font>& font : fonts) {
            if (!font) continue;
            font->BeginRefill();
            textureRebuilt.Raise(font.get());
        }
        refill();
        for (const Handle<Font>& font : fonts) {
            if (font) font->EndRefill();
        }
    }
}

}  // namespace zorva::engine
