/*
 * Drives replay scripts step by step over a small UI and checks when a step waits, when it
 * finishes and which words it fails with. Fail runs a script to its end and returns the message,
 * or an empty string on success. Tests that change the scene while a step waits call Advance and
 * Step themselves. The failure texts list siblings and cover texts, so they depend on the objects
 * that the fixture builds and on their order.
 */
#include <gmock/gmock.h>

#include "engine/player/Replay.h"
#include "engine/player/ReplayTarget.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "tests/engine/support/UITest.h"

namespace zorva::engine {
namespace {

using ::testing::ThrowsMessage;

struct Clickable : Behaviour, IPointerClickHandler {
    void OnPointerClick(PointerEventData&) override { ++clicks; }
    int clicks = 0;
};

/// A window whose shade is hidden, and a button that a panel of a canvas of its own covers.
class ReplayTest : public testing::UITest {
protected:
    ReplayTest() {
        // Start is placed under the shade, which is then hidden, so Start can be missing, hidden
        // or reachable depending on the path that asks for it.
        RectTransform* shade = AddRect("Shade", {0, 0, 400, 400}, window);
        AddRect("Start", {0, 0, 10, 10}, shade);
        shade->GetGameObject()->SetActive(false);
        AddRect("Close", {0, 0, 10, 10}, window);
        // Covers 40 to 60 of the button's 100 units, and so the middle, where a click lands.
        Add<Image>("Icon", {40, 40, 20, 20}, button);
        // The panel's own canvas makes it count as something foreign over the button, and the
        // image gives it a surface that takes the click.
        panel->GetGameObject()->AddComponent<Canvas>();
        panel->GetGameObject()->AddComponent<Image>();
        // Failures quote this text to tell which panel was in the way.
        Add<Text>("Reason", {0, 0, 100, 20}, Add<Image>("Frame", {0, 0, 100, 100}, panel))->SetText("One moment");
    }

    /// Runs the steps, a click waiting as long as a wait, and gives what ended them.
    static std::string Fail(std::string_view script, double limit = 0.1) {
        std::vector<ReplayStep> steps = ParseReplayScript(script);
        // Only the first step gets the short limit, so a script with more steps keeps the parsed
        // limits of the rest.
        steps.front().amount = limit;
        try {
            // Steps a frame after each Advance, so that posted input is handled and time passes.
            // Errors other than StateError go through to the test.
            for (Replay replay(std::move(steps)); !replay.IsFinished(); Step()) replay.Advance();
        } catch (const StateError& error) {
            return error.what();
        }
        return "";
    }

    // Created from top to bottom before the constructor's body runs. That order is the one the
    // failure for "Canvas" lists, and it puts the panel over the button.
    RectTransform* window = AddRect("Window", {0, 0, 400, 400});
    Clickable* button = Add<Image>("Button", {100, 100, 100, 100})->GetGameObject()->AddComponent<Clickable>();
    RectTransform* panel = AddRect("Panel", {0, 0, 400, 400});
};

TEST_F(ReplayTest, AStepThatFindsNoObjectNamesTheFirstMissingPartOfItsPathAndWhatIsThere) {
    // A wait or a click fails only after its limit, while a down looks once, so its message names
    // no time. A leading slash asks for a top-level object, which Window is not, since it lies
    // under Canvas.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"0 wait Window/Start",
         R"("Window/Start" is not active after 0.1 s of real time: "Window" has no child "Start"; its children are "Shade" (hidden) and "Close")"},
        {"0 wait Window/Close/Label",
         R"("Window/Close/Label" is not active after 0.1 s of real time: "Window/Close" has no child "Label"; it has no children)"},
        {"0 wait Nowhere/Start",
         R"("Nowhere/Start" is not active after 0.1 s of real time: no object is named "Nowhere")"},
        {"0 wait /Window/Close",
         R"("/Window/Close" is not active after 0.1 s of real time: no top-level object is named "Window")"},
        {"0 click @Canvas/Shade",
         R"(there is no active object "Canvas/Shade" after 0.1 s of real time: "Canvas" has no child "Shade"; its children are "Window", "Button" and "Panel")"},
        {"0 down @Frame/Close",
         R"(there is no active object "Frame/Close": "Frame" has no child "Close"; its only child is "Reason")"},
        // An object that is there but hidden keeps the words of old.
        {"0 wait Window/Shade/Start", R"("Window/Shade/Start" is not active after 0.1 s of real time)"},
        {"0 click @Shade/Start", R"(there is no active object "Shade/Start" after 0.1 s of real time)"},
    };
    for (const auto& [script, failure] : cases)
        EXPECT_EQ(Fail(script), fmt::format("Line 1 of the input file: {}", failure));
}

TEST_F(ReplayTest, AClickWaitsForItsObjectToComeAndNotBeCoveredByAnotherCanvasAndOtherwiseNamesWhatCoversIt) {
    EXPECT_EQ(
        Fail("0 click @Button", 0.2),
        R"(Line 1 of the input file: "Button" does not take the click after 0.2 s of real time: "Canvas/Panel" ("One moment") takes it at 150,150)");

    button->GetGameObject()->SetActive(false);
    Replay replay(ParseReplayScript("0 click @Button"));
    // The button is hidden for three frames and covered for the other seven, and the click must
    // wait through both.
    for (int frame = 0; frame < 10; ++frame, Step()) {
        if (frame == 3) button->GetGameObject()->SetActive(true);
        replay.Advance();
        EXPECT_TRUE(replay.IsWaiting());
    }
    EXPECT_EQ(button->clicks, 0);
    // Its own icon lies above its middle, and passes the click on to it.
    panel->GetGameObject()->SetActive(false);
    replay.Advance();
    // Two frames, because a click is a press in one frame and a release in the next.
    Step(2);
    EXPECT_TRUE(replay.IsFinished());
    EXPECT_EQ(button->clicks, 1);

    // What the button's own canvas shows over it takes the click at once, as it would from a player.
    Add<Image>("Tip", {0, 0, 400, 400});
    // The tip lies on the same canvas as the button and above it. The step succeeds at once, but
    // the tip gets the click, so the count stays at 1.
    EXPECT_EQ(Fail("0 click @Button"), "");
    Step(2);
    EXPECT_EQ(button->clicks, 1);
}

TEST_F(ReplayTest, AWaitForATextWaitsUntilItsObjectShowsItAndOtherwiseNamesWhatItShows) {
    // An empty failure means that the step finished. Part of the text is enough, and an object
    // without any text fails at once instead of waiting.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"0 wait-text Frame/Reason moment", ""},
        {"0 wait-text Frame/Reason \"One moment\" 5", ""},
        {"0 wait-text Frame/Reason Later",
         R"(Line 1 of the input file: "Frame/Reason" does not show "Later" after 0.1 s of real time: it shows "One moment")"},
        {"0 wait-text Window/Close Close", R"(Line 1 of the input file: "Window/Close" has no text to show "Close")"},
        {"0 wait-text Window/Start Go",
         R"(Line 1 of the input file: "Window/Start" is not active after 0.1 s of real time: "Window" has no child "Start"; its children are "Shade" (hidden) and "Close")"},
    };
    for (const auto& [script, failure] : cases) EXPECT_EQ(Fail(script), failure) << script;
    EXPECT_THAT([] { ParseReplayScript("0 wait-text Frame/Reason"); },
                ThrowsMessage<FormatError>("Line 1 of the input file: something is missing"));

    // A text that comes later, and one that the layers above read their own way.
    Text* reason = GameObject::Find("Frame/Reason")->GetComponent<Text>();
    Replay replay(ParseReplayScript("0 wait-text Frame/Reason Ready"));
    for (int frame = 0; frame < 3; ++frame, Step()) replay.Advance();
    EXPECT_TRUE(replay.IsWaiting());
    // The raw text with its markup contains the word, so this is enough without a reader.
    reason->SetText("#[teal]Ready#n");
    replay.Advance();
    EXPECT_TRUE(replay.IsFinished());

    // Gives the words without the markup for this one text, and nothing for any other.
    struct WithoutMarkup : ShownTextReader {
        std::optional<std::string> Read(const Text& text) const override {
            return text.GetText() == "#[teal]Ready#n" ? std::optional<std::string>("Ready") : std::nullopt;
        }
    } reader;
    ShownTextReader::Set(&reader);
    // "teal" is in the raw text but not in what the reader gives, which shows that the search uses
    // the reader.
    EXPECT_EQ(
        Fail("0 wait-text Frame/Reason teal"),
        R"(Line 1 of the input file: "Frame/Reason" does not show "teal" after 0.1 s of real time: it shows "Ready")");
    // The reader is a local that is destroyed at the end of this test, so the pointer to it must
    // not stay set.
    ShownTextReader::Set(nullptr);
}

}  // namespace
}  // namespace zorva::engine
