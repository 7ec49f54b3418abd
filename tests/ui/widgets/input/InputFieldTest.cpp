/*
 * Types, selects, pastes and clicks in an input field through simulated keyboard and mouse input,
 * then compares the stored text, the shown text, the caret's geometry and the script's notes. The
 * fixture builds a field of 200 x 100 with a label of the same size and focuses it with a click,
 * so tests can type at once. Stored and shown text are checked apart because they differ while
 * composing, in password fields and when the text is scrolled. Geometry rests on a font size of
 * 24, at which a Chinese character is 24 wide.
 */
#include "engine/device/Clipboard.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "engine/ui/text/TextBounds.h"
#include "tests/ui/widgets/support/WidgetTest.h"
#include "ui/widgets/ScopedValue.h"
#include "ui/widgets/controls/InputFieldEx.h"
#include "ui/widgets/graphics/TextEx.h"
#include "ui/widgets/graphics/XUILocalizeUGUI.h"

namespace zorva::ui {
namespace {

using namespace engine;
using ::testing::ElementsAre;

class InputFieldTest : public testing::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        field = AddControl<InputFieldEx>("field", {0, 0, 200, 100});
        label = Add<TextEx>("Label", {0, 0, 200, 100}, field);
        label->SetFontSize(24);
        label->SetAlignment(TextAnchor::UpperLeft);
        field->SetTextComponent(label);
        field->SetPlaceholder(Add<Text>("Hint", {0, 0, 200, 100}, field));
        // The field has to be laid out before the click can hit it and give it the focus.
        Step();
        Click({190, 90});
    }

    static void Type(std::string text) {
        Input::PostText(std::move(text));
        Step();
    }

    /// Presses them in order, and lets all go.
    static void Press(std::initializer_list<KeyCode> keys) {
        // All keys go down within one frame, in order, so a modifier has to be named before the
        // key it modifies.
        for (const bool down : {true, false}) {
            for (const KeyCode key : keys) Input::PostKey(key, down);
            Step();
        }
    }

    /// The caret, or the selection's rectangles, in the label's space.
    std::vector<Rect> Marks() {
        std::vector<Rect> marks;
        // The field keeps its caret under the label as a child named "Caret". Each rectangle is
        // four vertices, of which the first and third are opposite corners; an empty result means
        // that nothing is drawn.
        const auto vertices = label->GetTransform()->Find("Caret")->GetComponent<CanvasRenderer>()->GetVertices();
        for (size_t i = 0; i < vertices.size(); i += 4)
            marks.emplace_back(vertices[i].position.XY(), (vertices[i + 2].position - vertices[i].position).XY());
        return marks;
    }

    InputFieldEx* field = nullptr;
    Text* label = nullptr;
};

// The two registrations share one owner, so the later "second" is passed to both functions.
TEST_F(InputFieldTest, TypingSelectingAndPastingReachTheScriptWithTheLastOwner) {
    RunLua(R"(field:Add({name = "first"}, function(owner, text) note(owner.name, text) end)
              field:AddEndEdit({name = "second"}, function(owner, text) note(owner.name, "end", text) end))");
    EXPECT_TRUE(Input::IsTextInputActive());
    Type("Hi ");
    Input::PostComposition("ni");
    // While text is being composed, Backspace belongs to the input method. The label shows the
    // composition after the real text, but the field's text stays "Hi " and no change is reported.
    Press({KeyCode::Backspace});
    EXPECT_EQ(label->GetText(), "Hi ni");
    EXPECT_FALSE(field->GetPlaceholder()->IsEnabled());
    Input::PostComposition("");
    Type("你好😀");
    // One Backspace removes the whole emoji, although it takes two UTF-16 units.
    Press({KeyCode::Backspace});
    for (int i = 0; i < 2; ++i) Press({KeyCode::LeftShift, KeyCode::LeftArrow});
    Press({KeyCode::LeftControl, KeyCode::X});
    Press({KeyCode::Home});
    Press({KeyCode::LeftControl, KeyCode::V});
    Press({KeyCode::Return});
    // Return ended the edit in this single-line field, so what is typed now goes nowhere.
    Type("ignored");
    EXPECT_THAT(TakeNotes(), ElementsAre("second Hi ", "second Hi 你好😀", "second Hi 你好", "second Hi ",
                                         "second 你好Hi ", "second end 你好Hi "));
    EXPECT_FALSE(Input::IsTextInputActive());

    Advance(1);
    // The drag from 1 to 48 covers the first two characters, 2 * 24 wide, which "Oh" replaces.
    // Escape brings back the text from the start of this edit and reports it both as a change and
    // as the end.
    Drag({1, 90}, {48, 90});
    Type("Oh");
    Press({KeyCode::Escape});
    EXPECT_THAT(TakeNotes(), ElementsAre("second OhHi ", "second 你好Hi ", "second end 你好Hi "));
}

TEST_F(InputFieldTest, TheContentTypeAndTheLimitFilterWhatComesIn) {
    using enum InputField::ContentType;
    // Line breaks are dropped from a single line and a broken byte becomes U+FFFD. The emoji
    // counts as two units, so with a limit of 2 it would make three after "a" and is left out
    // whole. A minus is kept only in front, a decimal point only once, and a limit of 0 means
    // none.
    const struct {
        InputField::ContentType type;
        int limit;
        const char *given, *kept, *shown;
    } cases[] = {{Standard, 0, "a\nb\xFF", "ab\uFFFD", "ab\uFFFD"},
                 {Standard, 2, "a😀", "a", "a"},
                 {IntegerNumber, 0, "-1-2.x", "-12", "-12"},
                 {DecimalNumber, 0, "1.2.3", "1.23", "1.23"},
                 {Alphanumeric, 0, "a 1_é", "a1", "a1"},
                 {Password, 0, "key", "key", "***"}};
    for (const auto& each : cases) {
        field->contentType = each.type;
        field->characterLimit = each.limit;
        field->SetText(each.given);
        EXPECT_EQ(field->GetText(), each.kept);
        EXPECT_EQ(label->GetText(), each.shown);
    }
    Clipboard::SetText("old");
    // The last case left the field a password field, from which nothing may be copied.
    Press({KeyCode::LeftControl, KeyCode::A, KeyCode::C});
    EXPECT_EQ(Clipboard::GetText(), "old");
}

TEST_F(InputFieldTest, ALongLineScrollsToKeepTheCaretInView) {
    Type("一二三四五六七八九十百千");
    // Twelve characters need 288, and only eight, 192 wide, fit into 200. The label therefore
    // holds the last eight, and the caret stands at -100 + 192 = 92.
    EXPECT_EQ(label->GetText(), "五六七八九十百千");
    EXPECT_EQ(Marks().at(0).x, 92);
    Advance(1);
    Click({25, 90});
    // The click lands just behind the first visible character; with four hidden in front of it,
    // that is position 5.
    EXPECT_EQ(field->GetCaretPosition(), 5);
    Press({KeyCode::Home});
    EXPECT_EQ(label->GetText(), "一二三四五六七八");
}

TEST_F(InputFieldTest, ATextPastTheLayoutsBoundIsEditedAndSelectedAnywhere) {
    // Lowers the static glyph bound for this test only. The text has 61 characters, so its lines
    // run on past what the layout holds, and each key or click below has to cope with positions
    // that have no glyph.
    const ScopedValue bound(TextBounds::maxGlyphs, 20);
    field->lineType = InputField::LineType::MultiLineNewline;
    field->SetText(std::string(30, '1') + "\n" + std::string(30, '2'));
    Step();
    for (const KeyCode key : {KeyCode::End, KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::Home})
        Press({KeyCode::LeftControl, key});
    Press({KeyCode::End});
    Type("3");
    Press({KeyCode::LeftShift, KeyCode::UpArrow});
    Click({25, 90});
    Drag({25, 90}, {190, 10});
    Press({KeyCode::LeftControl, KeyCode::A});
    // Only the typed "3" was added; none of the moves and selections changed the text.
    EXPECT_EQ(field->GetText().size(), 62u);
    EXPECT_LE(label->GetCachedTextGenerator().GetCharacterCountVisible(), 20);
}

TEST_F(InputFieldTest, TheCaretBlinksAndItAndTheSelectionAreShortenedByTheOffset) {
    field->lineType = InputField::LineType::MultiLineNewline;
    Type("一\n二三\n四五六\n七八");
    EXPECT_EQ(label->GetText(), "二三\n四五六\n七八");
    const float line = label->GetCachedTextGenerator().GetLines().at(0).height;
    // Three of the four lines fit, so the first is scrolled away. The caret follows two characters
    // at -100 + 48 = -52, and the default offset of 8 raises its lower end and shortens it by as
    // much.
    EXPECT_THAT(Marks(), ElementsAre(Rect(-52, 50 - 3 * line + 8, 2, line - 8)));
    // The input method wants the same point on the screen, with y counted down from the top of
    // 750.
    EXPECT_EQ(Input::GetCompositionCursorPosition(), Vector2(48, 750 - (100 - 3 * line + 8)));
    Advance(0.7);
    EXPECT_TRUE(Marks().empty());

    field->SetCaretHeightOffset(0);
    field->SetSelection(3, 10);
    Step();
    // Positions 3 to 10 cover the second character of one line, the whole next line and the first
    // character of the last, giving one rectangle for each line.
    EXPECT_THAT(Marks(), ElementsAre(Rect(-76, 50 - line, 24, line), Rect(-100, 50 - 2 * line, 72, line),
                                     Rect(-100, 50 - 3 * line, 24, line)));
    // Moves from the selection's moving end, position 10 behind one character, to the same column
    // of the line above.
    Press({KeyCode::UpArrow});
    EXPECT_EQ(field->GetCaretPosition(), 6);
}

TEST_F(InputFieldTest, ALocalizedLabelWritesTheFieldAndAListenerMayDestroyIt) {
    label->GetGameObject()->AddComponent<XUILocalizeUGUI>()->SetValue("Name");
    EXPECT_EQ(field->GetText(), "Name");
    RunLua("field:Add({}, function() Engine.Object.DestroyImmediate(field.gameObject) end)");
    // Both letters arrive in one step. The listener destroys the field at "a", so "b" must find no
    // field left to write to, and text input has to be closed.
    Input::PostText("a");
    Type("b");
    EXPECT_FALSE(Input::IsTextInputActive());
}

}  // namespace
}  // namespace zorva::ui
