/*
 * Opens an SDL window, or an off-screen surface, with an OpenGL ES 3.0 context and links it to the
 * engine. PollEvents drains SDL's queue: size changes go to Screen, events of the window as a
 * whole to the listener, and the rest through PostInput to Input, which holds them until its own
 * frame step. Present draws the finished frame into PictureArea, a centred rectangle with the
 * screen's proportions. ToScreen undoes that placement for pointers, so the two have to change
 * together.
 */
#include "engine/device/Window.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "base/Errors.h"
#include "engine/device/QuitSignals.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/gfx/GlDevice.h"
#include "engine/render/gfx/GraphicsDevice.h"

namespace zorva::engine {
namespace {

// SDL numbers these above the ASCII range, so each needs a pair of its own. A key in neither the
// range nor this table is dropped.
constexpr std::pair<SDL_Keycode, KeyCode> SpecialKeys[] = {
    {SDLK_AC_BACK, KeyCode::Escape},    {SDLK_KP_ENTER, KeyCode::Return},
    {SDLK_UP, KeyCode::UpArrow},        {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},  {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_HOME, KeyCode::Home},         {SDLK_END, KeyCode::End},
    {SDLK_PAGEUP, KeyCode::PageUp},     {SDLK_PAGEDOWN, KeyCode::PageDown},
    {SDLK_LSHIFT, KeyCode::LeftShift},  {SDLK_RSHIFT, KeyCode::RightShift},
    {SDLK_LCTRL, KeyCode::LeftControl}, {SDLK_RCTRL, KeyCode::RightControl},
    {SDLK_LALT, KeyCode::LeftAlt},      {SDLK_RALT, KeyCode::RightAlt},
};

// Codes from 1 to SDLK_DELETE, which is 127, pass unchanged, so KeyCode has to share SDL's numbers
// there: SDLK_a is 97 and becomes KeyCode 97.
void PostKey(SDL_Keycode code, bool down) {
    if (code > 0 && code <= SDLK_DELETE) return Input::PostKey(static_cast<KeyCode>(code), down);
    for (const auto& [special, key] : SpecialKeys) {
        if (special == code) Input::PostKey(key, down);
    }
}

// SDL counts left, middle, right from 1; the engine counts left, right, middle from 0. Side
// buttons give nothing, which keeps the index within the range that Input::PostMouse checks.
std::optional<int> MouseButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return std::nullopt;
    }
}

std::optional<WindowEvent> WindowEventOf(const SDL_Event& event) {
    if (event.type == SDL_QUIT) return WindowEvent::Closed;
    if (event.type == SDL_APP_WILLENTERBACKGROUND) return WindowEvent::Minimized;
    if (event.type == SDL_APP_DIDENTERFOREGROUND) return WindowEvent::Restored;
    if (event.type != SDL_WINDOWEVENT) return std::nullopt;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return WindowEvent::Minimized;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return WindowEvent::Restored;
        case SDL_WINDOWEVENT_FOCUS_LOST: return WindowEvent::FocusLost;
        case SDL_WINDOWEVENT_FOCUS_GAINED: return WindowEvent::FocusGained;
        default: return std::nullopt;
    }
}

/// Gives each finger the lowest id that is free, since the system's own ids are arbitrary.
class FingerIds {
public:
    // An Up still answers with the finger's id but empties its slot. With A and B down as 0 and 1,
    // lifting A returns 0, the next finger C gets 0, and B stays 1.
    int Of(SDL_FingerID finger, PointerAction action) {
        auto slot = std::ranges::find(slots, finger);
        if (slot == slots.end()) slot = std::ranges::find_if(slots, [](const auto& other) { return !other; });
        if (slot == slots.end()) slot = slots.emplace(slots.end());
        *slot = action == PointerAction::Up ? std::nullopt : std::optional(finger);
        return static_cast<int>(slot - slots.begin());
    }

private:
    // The index is the id. Slots are emptied but never removed, as that would shift the ids of
    // fingers still down.
    std::vector<std::optional<SDL_FingerID>> slots;
};

}  // namespace

/// What SDL has given so far, so that a failure half-way gives it back too.
struct Window::Surface {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    FingerIds fingerIds;

    // The context goes first, while its window still exists. Either may be null if OpenWindow
    // threw.
    ~Surface() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
    }

    void OpenDisplay(bool headless) {
        // SDL reads this hint when the video subsystem starts, so it has to come before that. The
        // override priority beats a driver named in the environment.
        if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // Input does that itself.
        if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Throw<IoError>("Can't open the display: {}", SDL_GetError());
        }
        QuitSignals::Install();  // After SDL, which would otherwise take them.
        // SDL falls back to this driver by itself, and the user would wait for a window that never comes.
        if (!headless && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
            throw IoError("There is no display (--headless draws without one)");
        }
    }

    void OpenWindow(const WindowOptions& options) {
        // SDL picks the window's pixel format and the context's version from these attributes, so
        // they precede both creations.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // Frames are drawn into a texture; the window only shows them.
        // The driver stays loaded to the end of the process: a leak checker takes an unloaded one's statics for leaks.
        SDL_GL_LoadLibrary(nullptr);
        const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
        window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, flags);
        if (window) context = SDL_GL_CreateContext(window);
        if (!context) Throw<IoError>("Can't create an OpenGL ES 3.0 context: {}", SDL_GetError());
        SDL_GL_SetSwapInterval(1);
    }

    Vector2 Size() const {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window, &width, &height);
        return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
    }
};

// The surface exists before anything below can throw, so a failure destroys it with whatever it
// has opened. CreateGlDevice comes after OpenWindow, which makes the context current, and Screen
// is reset only once all of that has worked.
Window::Window(const WindowOptions& options) : headless(options.headless), surface(std::make_unique<Surface>()) {
    surface->OpenDisplay(headless);
    surface->OpenWindow(options);
    device = CreateGlDevice();
    Screen::Reset(options.width, options.height);
}

Window::~Window() = default;

void Window::PollEvents(const std::function<void(WindowEvent)>& listener) {
    if (!headless) ApplySettings();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Off screen the size stays the one from the options. SIZE_CHANGED also reports changes
        // the program makes, such as going full screen.
        if (!headless && event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            Screen::SetDisplaySize(event.window.data1, event.window.data2);
        } else if (const std::optional<WindowEvent> windowEvent = WindowEventOf(event)) {
            listener(*windowEvent);
        } else {
            PostInput(event);
        }
    }
    if (QuitSignals::TakeNew()) listener(WindowEvent::Closed);
}

void Window::Present() {
    if (headless) return;
    // The whole window is cleared first, so the strips beside the picture are black.
    device->SetTarget(GraphicsDevice::WindowTarget, PixelRect::Of({Vector2::Zero, surface->Size()}));
    device->Clear(Color::Black);
    Graphics::Present(PictureArea());
    SDL_GL_SwapWindow(surface->window);
}

// Scales by the smaller ratio, so that the whole picture fits, and centres it. A screen of 800x600
// in a window of 1600x900 has the ratios 2 and 1.5, so it becomes 1200x900 with 200 pixels free on
// either side. The size is at least one pixel, as ToScreen divides by it.
PixelRect Window::PictureArea() const {
    const Vector2 screen = Screen::GetSize();
    const Vector2 window = surface->Size();
    const Vector2 size = screen * std::min(window.x / screen.x, window.y / screen.y);
    const Vector2 margin = (window - size) / 2;
    return PixelRect::Of({margin, Vector2::Max(size, Vector2::One)});
}

// Flips y to count from the bottom, then takes off margin and scale. With the numbers of
// PictureArea, (0.5, 0.25) is window pixel (800, 675), then (600, 675) in the picture and (400,
// 450) on the screen. Points on the strips are not clamped and land outside the screen.
Vector2 Window::ToScreen(Vector2 point) const {
    const PixelRect area = PictureArea();
    const Vector2 pixel = Vector2(point.x, 1 - point.y) * surface->Size() - Vector2(area.x, area.y);
    return pixel / Vector2(area.width, area.height) * Screen::GetSize();
}

Vector2 Window::MouseToScreen(int x, int y) const {
    return ToScreen(Vector2(x, y) / surface->Size());
}

void Window::PostInput(const SDL_Event& event) const {
    const auto postFinger = [&](PointerAction action) {
        const SDL_TouchFingerEvent& finger = event.tfinger;
        if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // A touch pad is a mouse.
        Input::PostTouch(surface->fingerIds.Of(finger.fingerId, action), action, ToScreen({finger.x, finger.y}));
    };
    const auto postButton = [&](PointerAction action) {
        if (const std::optional<int> button = MouseButtonOf(event.button.button)) {
            Input::PostMouse(action, MouseToScreen(event.button.x, event.button.y), *button);
        }
    };
    switch (event.type) {
        case SDL_FINGERDOWN: return postFinger(PointerAction::Down);
        case SDL_FINGERMOTION: return postFinger(PointerAction::Move);
        case SDL_FINGERUP: return postFinger(PointerAction::Up);
        case SDL_MOUSEBUTTONDOWN: return postButton(PointerAction::Down);
        case SDL_MOUSEBUTTONUP: return postButton(PointerAction::Up);
        case SDL_MOUSEMOTION:
            return Input::PostMouse(PointerAction::Move, MouseToScreen(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL: return Input::PostWheel({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_KEYDOWN:
        // SDL repeats the key-down while a key is held. Repeats are posted too: Input adds a
        // keystroke for each but reports a single press.
        case SDL_KEYUP: return PostKey(event.key.keysym.sym, event.type == SDL_KEYDOWN);
        case SDL_TEXTINPUT: return Input::PostText(event.text.text);
        case SDL_TEXTEDITING: return Input::PostComposition(event.edit.text);
        default: return;
    }
}

void Window::ApplySettings() {
    // The copy is updated before SDL is called, so a switch that fails is not tried again on every
    // poll.
    if (fullScreen != Screen::fullScreen) {
        fullScreen = Screen::fullScreen;
        SDL_SetWindowFullscreen(surface->window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
    Screen::sleepTimeout == Screen::NeverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();

    if (Input::IsTextInputActive() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        Input::IsTextInputActive() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    if (Input::IsTextInputActive()) {
        const PixelRect area = PictureArea();
        // One factor serves both axes because the picture keeps the screen's proportions. With a
        // picture 1200 wide for a screen of 800, cursor (100, 40) scales to (150, 60), and a left
        // margin of 200 puts it at (350, 60).
        const Vector2 cursor =
            Input::GetCompositionCursorPosition() * (static_cast<float>(area.width) / Screen::GetWidth());
        SDL_Rect place{math::RoundToInt(cursor.x + area.x), math::RoundToInt(cursor.y + area.y), 1, 1};
        SDL_SetTextInputRect(&place);
    }
}

}  // namespace zorva::engine
