#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/device/Screen.h"
#include "engine/math/Vector2.h"

union SDL_Event;

namespace zorva::engine {

class GraphicsDevice;
struct PixelRect;

/// How the window is opened.
struct WindowOptions {
    std::string title;
    int width = Screen::DefaultWidth;
    int height = Screen::DefaultHeight;
    /// Draws off screen, and needs no display.
    bool headless = false;
};

/// What happens to the window as a whole.
enum class WindowEvent { Minimized, Restored, FocusLost, FocusGained, Closed };

/// The window, or the off-screen surface, with its graphics device. It feeds `Input` and `Screen`.
/// At most one exists; the player owns it.
class Window {
public:
    /// Throws, with the reason, when there is no display or no OpenGL ES 3.0.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// Posts the input that has arrived, and hands the window's own events to `listener`.
    void PollEvents(const std::function<void(WindowEvent)>& listener);
    /// Shows the frame that was drawn last, as large as it fits.
    void Present();

private:
    struct Surface;

    PixelRect PictureArea() const;
    /// `point` is in 0..1 across the window, from its top-left corner.
    Vector2 ToScreen(Vector2 point) const;
    Vector2 MouseToScreen(int x, int y) const;
    void PostInput(const SDL_Event& event) const;
    void ApplySettings();

    bool headless;
    bool fullScreen = false;
    std::unique_ptr<Surface> surface;
    std::unique_ptr<GraphicsDevice> device;  // After the surface, whose context it needs to the end.
};

}  // namespace zorva::engine
