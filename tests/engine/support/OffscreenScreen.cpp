/*
 * Reads back what the engine has drawn so that tests can compare its colours. The `Pixel`
 * overloads and `Count` go through `Read`, which makes the texture, or the screen when it is null,
 * the render target and copies an area into memory. `LooksLike` supplies the matcher for the
 * pixels.
 */
#include "tests/engine/support/OffscreenScreen.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/render/Graphics.h"
#include "tests/support/Folders.h"

// Lives in the namespace of the colour, where GoogleTest finds it by argument-dependent lookup.
void zorva::engine::PrintTo(Color32 color, std::ostream* stream) {
    *stream << fmt::format("({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

namespace zorva::testing {

using namespace engine;

namespace {

MATCHER_P2(IsNearColor, color, tolerance, "looks like " + ::testing::PrintToString(color)) {
    // The largest difference of a channel decides, and alpha is ignored: (250, 0, 3) against (255,
    // 0, 0) differs by 5 and fails a tolerance of 3.
    return std::max({std::abs(arg.r - color.r), std::abs(arg.g - color.g), std::abs(arg.b - color.b)}) <= tolerance;
}

std::vector<Color32> Read(RenderTexture* texture, PixelRect area) {
    std::vector<Color32> pixels(static_cast<size_t>(area.width) * area.height);
    Graphics::SetTarget(texture);
    Graphics::ReadPixels(area, {&pixels.data()->r, pixels.size() * sizeof(Color32)});
    return pixels;
}

}  // namespace

::testing::Matcher<Color32> LooksLike(Color color, int tolerance) {
    return IsNearColor(Color32(color), tolerance);
}

OffscreenScreen::OffscreenScreen(int width, int height)
    : window({.width = width, .height = height, .headless = true}) {}

OffscreenScreen::~OffscreenScreen() {
    // Runs while the window still exists, since members are destroyed after this body.
    Screen::Reset();
}

Color32 OffscreenScreen::Pixel(int x, int y) const {
    return Pixel(nullptr, x, y);
}

Color32 OffscreenScreen::Pixel(Vector2 point) const {
    return Pixel(math::FloorToInt(point.x), math::FloorToInt(point.y));
}

Color32 OffscreenScreen::Pixel(RenderTexture* texture, int x, int y) const {
    return Read(texture, {x, y, 1, 1}).front();
}

int OffscreenScreen::Count(Rect area, const ::testing::Matcher<Color32>& matcher) const {
    const auto matches = [&](Color32 pixel) { return matcher.Matches(pixel); };
    // Reads the area once, rather than once for each pixel.
    return static_cast<int>(std::ranges::count_if(Read(nullptr, PixelRect::Of(area)), matches));
}

void OffscreenScreen::Save(std::string_view name) const {
    Graphics::CaptureScreenshot(BuildPath(fmt::format("screenshots/{}.png", name)));
}

}  // namespace zorva::testing
