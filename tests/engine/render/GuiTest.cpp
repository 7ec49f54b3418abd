/*
 * Draws an immediate label and button from OnGUI and checks their pixels and clicks. Gui counts y
 * from the top, but pixels and mouse positions count from the bottom.
 */
#include "engine/input/Input.h"
#include "engine/ui/Gui.h"
#include "tests/engine/render/RenderTest.h"

namespace zorva::engine {
namespace {

struct Meter : Behaviour {
    void OnGUI() override {
        Gui::Label({2, 2, 196, 96}, "FPS:30",
                   {.fontSize = 24, .textColor = Color::Red, .alignment = TextAnchor::UpperRight});
        if (Gui::Button({10, 60, 80, 30}, "Run")) ++clicks;
    }

    int clicks = 0;
};

TEST_F(PixelTest, ImmediateLabelsAndButtonsCountFromTheTopLeft) {
    Spawn<Meter>();
    Step();
    screen.Save("gui");
    const int red = screen.Count({0, 0, Width, Height}, LooksLike(Color::Red));
    EXPECT_GT(red, 100);
    // The upper right corner holds all the red there is.
    EXPECT_EQ(screen.Count({100, 70, 100, 30}, LooksLike(Color::Red)), red);
    // The button spans 60 to 90 from the top, so 10 to 40 from the bottom: 12 is inside it and 42
    // above.
    EXPECT_THAT(screen.Pixel(12, 12), LooksLike({0.16f, 0.16f, 0.36f}));
    EXPECT_THAT(screen.Pixel(12, 42), LooksLike(Color::Blue));
}

TEST_F(RenderTest, AnImmediateButtonNeedsThePressAndTheReleaseOnIt) {
    const Meter* meter = Spawn<Meter>();
    const Vector2 on(50, 25);
    const Vector2 off(50, 75);
    // Clicks add up over the rounds, so only the last one may count.
    for (const auto& [down, up, clicks] : {std::tuple(on, off, 0), std::tuple(off, on, 0), std::tuple(on, on, 1)}) {
        Input::PostMouse(PointerAction::Down, down);
        Input::PostMouse(PointerAction::Up, up);
        Step(3);
        EXPECT_EQ(meter->clicks, clicks);
    }
}

}  // namespace
}  // namespace zorva::engine
