#pragma once

#include <gmock/gmock.h>

#include <iosfwd>
#include <string_view>

#include "engine/device/Window.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace zorva::engine {

class RenderTexture;

void PrintTo(Color32 color, std::ostream* stream);

}  // namespace zorva::engine

namespace zorva::testing {

/// Matches a pixel whose red, green and blue are each within `tolerance` of the colour's.
::testing::Matcher<engine::Color32> LooksLike(engine::Color color, int tolerance = 3);

/// While one exists, the engine's frames are really drawn, off screen. Without it they are culled, sorted and counted
/// only. Pixels count from the bottom-left corner, and are those of the frame drawn last.
class OffscreenScreen {
public:
    explicit OffscreenScreen(int width = engine::Screen::DefaultWidth, int height = engine::Screen::DefaultHeight);
    ~OffscreenScreen();

    engine::Color32 Pixel(int x, int y) const;
    engine::Color32 Pixel(engine::Vector2 point) const;
    engine::Color32 Pixel(engine::RenderTexture* texture, int x, int y) const;
    /// How many pixels of an area of the screen match.
    int Count(engine::Rect area, const ::testing::Matcher<engine::Color32>& matcher) const;

    /// Writes "screenshots/<name>.png" in the build folder, for a person to look at.
    void Save(std::string_view name) const;

private:
    engine::Window window;
};

}  // namespace zorva::testing
