/*
 * Works out the picture's size and orientation from the display's size, the resolution and the
 * requested orientation. The resolution is stored as it was given, and only the getters decide
 * which side is the width, so a change of orientation or of the autorotate flags shows at the next
 * call with nothing to recompute. A ratio of pixels carries a set resolution over to later sizes
 * of the window.
 */
#include "engine/device/Screen.h"

#include <algorithm>

#include "base/Errors.h"
#include "base/TypeBuilder.h"
#include "engine/math/FloatMath.h"

namespace zorva::engine {
namespace {

struct Size {
    int width = Screen::DefaultWidth;
    int height = Screen::DefaultHeight;

    int LongSide() const { return std::max(width, height); }
    int ShortSide() const { return std::min(width, height); }
};

Size display;
Size resolution;
float pixelsPerDisplayPixel = 1;
ScreenOrientation requested = ScreenOrientation::AutoRotation;

bool IsLandscape() {
    using enum ScreenOrientation;
    if (requested != AutoRotation) return requested == LandscapeLeft || requested == LandscapeRight;
    const bool mayLie = Screen::autorotateToLandscapeLeft || Screen::autorotateToLandscapeRight;
    const bool mayStand = Screen::autorotateToPortrait || Screen::autorotateToPortraitUpsideDown;
    // When the flags allow both kinds or neither, the shape of the resolution decides, and a
    // square counts as landscape. Otherwise the one allowed kind wins: with only the portrait
    // flags on, 1334 x 750 is drawn as 750 x 1334.
    return mayLie == mayStand ? resolution.width >= resolution.height : mayLie;
}

}  // namespace

int Screen::GetWidth() {
    return IsLandscape() ? resolution.LongSide() : resolution.ShortSide();
}

int Screen::GetHeight() {
    return IsLandscape() ? resolution.ShortSide() : resolution.LongSide();
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    const Size wanted{width, height};
    if (wanted.ShortSide() < 1 || wanted.LongSide() > MaxSide) {
        Throw<ArgumentError>("The screen can't be {} x {} pixels", width, height);
    }
    resolution = wanted;
    // Long sides are compared, so it doesn't matter which way either one lies: 667 x 375 on a
    // display of 1334 x 750 gives 0.5. The display's sides are at least 1, so the division holds.
    pixelsPerDisplayPixel = static_cast<float>(wanted.LongSide()) / static_cast<float>(display.LongSide());
    Screen::fullScreen = fullScreen;
}

ScreenOrientation Screen::GetOrientation() {
    using enum ScreenOrientation;
    if (requested != AutoRotation) return requested;
    // Left is the answer unless right alone is allowed, so it also stands when neither flag is
    // set. Portrait is preferred over upside down in the same way.
    if (IsLandscape()) return autorotateToLandscapeRight && !autorotateToLandscapeLeft ? LandscapeRight : LandscapeLeft;
    return autorotateToPortraitUpsideDown && !autorotateToPortrait ? PortraitUpsideDown : Portrait;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
    requested = orientation;
}

void Screen::SetDisplaySize(int width, int height) {
    const auto scaled = [](int side) {
        // At a ratio of 0.5, a window of 1000 x 600 gives 500 x 300. The clamp keeps each side
        // within what SetResolution accepts, even for a window of size 0, and leaves the ratio
        // alone, so that a later size is not affected.
        return math::Clamp(math::RoundToInt(static_cast<float>(side) * pixelsPerDisplayPixel), 1, MaxSide);
    };
    display = {std::max(width, 1), std::max(height, 1)};
    resolution = {scaled(width), scaled(height)};
}

void Screen::Reset(int width, int height) {
    // Must come before SetDisplaySize, which multiplies by it.
    pixelsPerDisplayPixel = 1;
    SetDisplaySize(width, height);
    requested = ScreenOrientation::AutoRotation;
    autorotateToPortrait = autorotateToPortraitUpsideDown = true;
    autorotateToLandscapeLeft = autorotateToLandscapeRight = true;
    fullScreen = false;
    sleepTimeout = SystemSetting;
}

void Screen::Describe(TypeBuilder<Screen>& type) {
    type.StaticProperty("width", &GetWidth)
        .StaticProperty("height", &GetHeight)
        .StaticProperty("orientation", &GetOrientation, &SetOrientation)
        .StaticMethod("SetResolution", &SetResolution)
        .StaticField("autorotateToPortrait", &autorotateToPortrait)
        .StaticField("autorotateToPortraitUpsideDown", &autorotateToPortraitUpsideDown)
        .StaticField("autorotateToLandscapeLeft", &autorotateToLandscapeLeft)
        .StaticField("autorotateToLandscapeRight", &autorotateToLandscapeRight)
        .StaticField("fullScreen", &fullScreen)
        .StaticField("sleepTimeout", &sleepTimeout);
}

}  // namespace zorva::engine
