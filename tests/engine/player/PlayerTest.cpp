/*
 * Runs whole games through Player in a headless window and compares what a Witness component in
 * the start scene noted down. Input comes either from a replay script, which Play writes to a
 * file, or from SDL events that the game pushes on itself. With a frame time of 0.1 s, frame n
 * begins at (n - 1) / 10 s under the fixed step, which is how the frame numbers in the
 * expectations are found. Notes, hook, frame rate and screen are global, so the fixture resets
 * them around each test.
 */
#include <SDL.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/TypeBuilder.h"
#include "engine/EngineTypes.h"
#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "engine/player/Player.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Time.h"
#include "tests/support/Folders.h"

namespace zorva::engine {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

/// Runs at 10 frames a second, and notes what it is told under the frame's number.
struct Witness : Behaviour {
    // Static, because the player creates the component from the scene and a test has no pointer to
    // it.
    static inline std::vector<std::string> notes;
    // Runs at the end of each Update. It may capture a test's locals by reference, so the fixture
    // clears it before the next test plays.
    static inline std::function<void(int frame)> onFrame;

    static void Describe(TypeBuilder<Witness>& type) { type.Base<Behaviour>(); }
    static void Note(std::string_view what) { notes.push_back(fmt::format("{} {}", Time::GetFrameCount(), what)); }

    void Awake() override { Application::targetFrameRate = 10; }
    void Update() override {
        // Indexed by the value of the phase, so the names must keep the order of TouchPhase.
        constexpr const char* Phases[] = {"began", "moved", "rests", "ended"};
        for (const Touch& finger : Input::GetFingers()) {
            Note(fmt::format("{} {} {:.0f},{:.0f}", finger.fingerId, Phases[static_cast<int>(finger.phase)],
                             finger.position.x, finger.position.y));
        }
        if (Input::GetKeyUp(KeyCode::Escape)) Note("back");
        if (!Input::GetInputString().empty()) Note(Input::GetInputString());
        if (onFrame) onFrame(Time::GetFrameCount());
    }
    void OnApplicationPause(bool isPaused) override {
        Note(fmt::format("{} {:.0f}", isPaused ? "pause" : "resume", Time::GetRealtimeAsDouble()));
    }
    void OnApplicationQuit() override { Note("quit"); }
};

class PlayerTest : public ::testing::Test {
protected:
    PlayerTest() {
        RegisterEngineTypes();
        Register<Witness>("Test.Witness");
        Witness::notes.clear();
        Witness::onFrame = nullptr;
        // A test that needs another scene writes over this file before it calls Play.
        folder.Write("Resources/Start.scene", R"({"objects": [{"name": "Main Camera", "tag": "MainCamera",
            "components": [{"type": "Engine.Camera", "orthographic": true}, {"type": "Test.Witness"}]}]})");
    }
    ~PlayerTest() override {
        Application::targetFrameRate = -1;
        Screen::Reset();
    }

    // Plays the scene until something quits it and returns the exit code. Without input no script
    // is set, so the game has to end itself through onFrame.
    int Play(std::string_view input) {
        if (!input.empty()) options.inputFile = folder.Write("input", input);
        return Player(options).Run("Start");
    }

    // Must stay above options, whose initialisers ask it for paths.
    testing::TempFolder folder;
    PlayerOptions options{.packageFolder = folder.Path(),
                          .storageFolder = folder.Path("storage"),
                          .window = {.width = 200, .height = 100, .headless = true},
                          .fixedStep = true};
};

TEST_F(PlayerTest, ReplayedInputArrivesInTheFrameAfterItsTime) {
    // A step is due in the first frame at or after its time and is seen one frame later: 0.35
    // falls to frame 5 at 0.4 s and shows in frame 6. The drag of 0.2 s spans two frames, so it
    // passes through 20,10 halfway. While paused the frame number stays at 22, although the clock
    // moves on by 300 s. A # within quotes is text.
    Play(R"(# A comment.
        0   click 10,50%
        0.35 drag 0,0 40,20 0.2 1
        1.05 key Escape
        1.05 text "a #b"  # Another.
        2.05 pause
        302.05 resume
        302.25 quit)");
    EXPECT_THAT(Witness::notes, ElementsAre("2 -1 began 10,50", "3 -1 ended 10,50", "6 1 began 0,0", "7 1 moved 20,10",
                                            "8 1 moved 40,20", "9 1 ended 40,20", "13 back", "13 a #b", "22 pause 2",
                                            "22 resume 302", "24 quit"));
}

TEST_F(PlayerTest, AWaitRunsAtRealSpeedAndLaterTimesCountFromItsEnd) {
    Witness::onFrame = [](int frame) {
        if (frame == 4) GameObject::Create("Late")->GetTransform()->SetPosition({2, 1, 5});
    };
    const auto start = std::chrono::steady_clock::now();
    Play("0 wait Late\n0.2 down @Late\n0.3 quit");
    // The frames up to the creation in frame 4 take about 0.3 s, so 200 ms leaves room for a loose
    // clock.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
    // The wait ends in frame 4, so the press is sent in frame 6 and seen in frame 7. The camera
    // shows 10 units over 100 pixels, which puts (2, 1) at 20 and 10 pixels from the centre
    // 100,50.
    EXPECT_THAT(Witness::notes, ElementsAre("7 -1 began 120,60", "7 quit"));
}

TEST_F(PlayerTest, AUIObjectIsPressedInTheMiddleOfItsRectangle) {
    folder.Write("Resources/Start.scene", R"({"objects": [{"name": "Root",
        "components": [{"type": "Engine.Canvas"}, {"type": "Test.Witness"}],
        "children": [{"name": "Ok", "components": [
            {"type": "Engine.RectTransform", "pivot": [0, 0], "anchoredPosition": [10, 0], "sizeDelta": [40, 20]}]}]}]})");
    Play("0 down @Root/Ok\n0.1 quit");
    // The rectangle starts at 110,50 and measures 40 x 20. Its middle is 130,60, whereas its pivot
    // would give 110,50.
    EXPECT_THAT(Witness::notes, ElementsAre("2 -1 began 130,60", "2 quit"));
}

TEST_F(PlayerTest, AFailedStepEndsTheGameProperlyAndNamesItsLineAndTheClockOfItsLimit) {
    EXPECT_THAT([&] { Play("\n0 wait-gone \"Main Camera\" 0.1"); },
                ThrowsMessage<Error>(AllOf(HasSubstr("Line 2"), HasSubstr("after 0.1 s of game time (--fixed-step)"))));
    // The error leaves Run only after the game was told to quit.
    EXPECT_THAT(Witness::notes, ElementsAre(HasSubstr("quit")));
    options.fixedStep = false;
    EXPECT_THAT([&] { Play("0 wait Nowhere 0.1"); }, ThrowsMessage<Error>(HasSubstr("after 0.1 s of real time")));
    // Each of these is refused while parsing, before a game starts. The last one holds a Latin-1
    // byte that is not valid UTF-8.
    for (const std::string line : {"soon quit", "-1 quit", "0 dance", "0 click 10", "0 click 1,NaN", "0 drag 0,0 1,1",
                                   "0 key Any", "0 text \"open", "0 quit now", "0 wait Frame -1", "0 wait Frame soon",
                                   "0 wait-text Frame Ready 1e9", "0 wait-gone Frame 3601", "0 text \"caf\xE9\""}) {
        EXPECT_THAT([&] { ParseReplayScript("\n\n" + line); }, ThrowsMessage<FormatError>(HasSubstr("Line 3"))) << line;
    }
}

TEST_F(PlayerTest, FramesAreCappedAndTheGameChoosesTheExitCode) {
    options.fixedStep = false;
    double elapsed = 0;
    Witness::onFrame = [&](int frame) {
        elapsed = Time::GetRealtimeAsDouble();
        if (frame == 5) Application::Quit(3);
    };
    EXPECT_EQ(Play(""), 3);
    // Four waits of 0.1 s lie between frames 1 and 5, and 0.39 allows for rounding.
    EXPECT_GE(elapsed, 0.39);
}

TEST_F(PlayerTest, MinimisingPausesTheBackKeyIsEscapeAndClosingQuits) {
    Witness::onFrame = [](int frame) {
        // SDL copies the event into its queue, so the address of a parameter is enough.
        const auto push = [](SDL_Event event) { SDL_PushEvent(&event); };
        if (frame == 1) {
            push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
            push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
            for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP})
                push({.key = {.type = type, .keysym = {.sym = SDLK_AC_BACK}}});
            push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 30, .y = 10}});
            Screen::SetResolution(100, 50, false);
        }
        if (frame == 2) push({.type = SDL_QUIT});
    };
    EXPECT_EQ(Play(""), 0);
    // The press at 30,10 counts from the top of a 200 x 100 window. At the new resolution of 100 x
    // 50 that is 15,5, or 45 from the bottom.
    EXPECT_THAT(Witness::notes, ElementsAre("1 pause 0", "1 resume 0", "2 -1 began 15,45", "2 back", "2 quit"));
}

}  // namespace
}  // namespace zorva::engine
