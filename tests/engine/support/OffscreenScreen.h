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

/// Matches a pixel whose red, green and blue are each within `tolerance` of the colour's.
::testing::Matcher<Color32> LooksLike(Color color, int tolerance = 3);

/// While one exists, the engine's frames are really drawn, off screen. Without it they are culled, sorted and counted
/// only. Pixels count from the bottom-left corner, and are those of the frame drawn last.
class OffscreenScreen {
public:
    explicit OffscreenScreen(int width = Screen::DefaultWidth, int height = Screen::DefaultHeight);
    ~OffscreenScreen();

    Color32 Pixel(int x, int y) const;
    Color32 Pixel(Vector2 point) const;
    Color32 Pixel(RenderTexture* texture, int x, int y) const;
    /// How many pixels of an area of the screen match.
    int Count(Rect area, const ::testing::Matcher<Color32>& matcher) const;

    /// Writes "screenshots/<name>.png" in the build folder, for a person to look at.
    void Save(std::string_view name) const;

private:
    Window window;
};

}  // namespace zorva::engine
