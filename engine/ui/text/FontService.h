#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "base/Handle.h"
#include "engine/scene/Notification.h"
#include "engine/ui/text/Font.h"

namespace zorva::engine {

/// Keeps the default font and announces changed atlases. An engine service.
class FontService {
public:
    FontService();

    Font* GetDefaultFont();

    /// A font's texture coordinates have changed. Never raised from inside a request, nor while a canvas rebuilds, so
    /// a listener may mark its graphics dirty; they are rebuilt before the frame is drawn.
    Notification<Font*>& TextureRebuilt() { return textureRebuilt; }
    /// Raises `TextureRebuilt` for the fonts that are due, and has `refill` request their glyphs again.
    void DeliverRebuilds(const std::function<void()>& refill);

    /// The pixels of all glyphs requested so far. What a text adds to it tells how much of an atlas the text wants.
    uint64_t GetRequestedArea() const { return requestedArea; }

private:
    friend class Font;

    void ScheduleRebuild(Font& font);
    void CountRequest(const GlyphMetrics& box) { requestedArea += static_cast<uint64_t>(box.Width() * box.Height()); }

    Handle<Font> defaultFont;
    Notification<Font*> textureRebuilt;
    std::vector<Handle<Font>> due;
    uint64_t requestedArea = 0;
};

}  // namespace zorva::engine
