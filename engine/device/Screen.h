#pragma once

#include "engine/math/Vector2.h"

namespace zorva {
template <class T>
class TypeBuilder;
}

namespace zorva::engine {

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

/// The picture that the game draws. It starts at the size of the window, and is scaled to fit into it.
/// Main thread only.
class Screen {
public:
    static constexpr int DefaultWidth = 1334;
    static constexpr int DefaultHeight = 750;
    static constexpr int MaxSide = 8192;

    /// Values of `sleepTimeout` beside a number of seconds.
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    static void Describe(TypeBuilder<Screen>& type);

    static int GetWidth();
    static int GetHeight();
    static Vector2 GetSize() { return {static_cast<float>(GetWidth()), static_cast<float>(GetHeight())}; }
    /// Changes the number of pixels drawn, at once; the window keeps its size. Throws for a side outside 1..MaxSide.
    static void SetResolution(int width, int height, bool fullScreen);

    /// The orientation that the picture has now, which is never `AutoRotation`.
    static ScreenOrientation GetOrientation();
    /// The picture's sides are swapped when the window's shape is not one that the orientation allows.
    static void SetOrientation(ScreenOrientation orientation);

    /// The window calls this when its size changes. A resolution that was set keeps its share of the window's pixels.
    static void SetDisplaySize(int width, int height);
    /// Back to a fresh screen of this size.
    static void Reset(int width = DefaultWidth, int height = DefaultHeight);

    /// The orientations that `AutoRotation` may take.
    static inline bool autorotateToPortrait = true;
    static inline bool autorotateToPortraitUpsideDown = true;
    static inline bool autorotateToLandscapeLeft = true;
    static inline bool autorotateToLandscapeRight = true;

    static inline bool fullScreen = false;
    static inline int sleepTimeout = SystemSetting;
};

}  // namespace zorva::engine
