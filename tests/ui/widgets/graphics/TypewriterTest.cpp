/*
 * Runs the two typewriter effects, which reveal a label's text bit by bit, against a label on a
 * test canvas. The tag parser they depend on is tried first, without a scene. The fixture then
 * puts a writer on the label's own object and hands it to Lua as "writer", so the scripts drive it
 * while the C++ side passes time and reads the label. Times are cumulative within a test, so a
 * changed step shifts the expectations after it.
 */
#include "tests/ui/widgets/support/WidgetTest.h"
#include "ui/widgets/graphics/TypewriterEffect.h"
#include "ui/widgets/graphics/UGUITextTool.h"
#include "ui/widgets/graphics/UGUITypewriterEffect.h"

namespace zorva::ui {

namespace {

using ::testing::ElementsAre;

// A match moves the index past the tag and sets the type, which a closing tag empties; a refusal
// must leave both as they were, hence "old" and 0. Lengths are UTF-16 units: "<", six units,
// "#102030" and ">" make 15, and the Chinese case shows that the six units before "#" are not
// compared with "color=".
TEST(UGUITextToolTest, StepsOverOneTag) {
    const std::tuple<std::u16string_view, size_t, std::string_view> cases[] = {{u"<B>x", 3, "b"},
                                                                               {u"</I>", 4, ""},
                                                                               {u"</Color>", 8, ""},
                                                                               {u"<size=20>x>", 9, "size"},
                                                                               {u"<color=#102030>", 15, "color"},
                                                                               {u"<color=#10203040>", 17, "color"},
                                                                               {u"<汉字汉字汉字#102030>", 15, "color"},
                                                                               {u"<SIZE=20>", 0, "old"},
                                                                               {u"<size=8>", 0, "old"},
                                                                               {u"<size=2000", 0, "old"},
                                                                               {u"<color=red>and more", 0, "old"},
                                                                               {u"<color=#1020>and more", 0, "old"},
                                                                               {u"<b", 0, "old"},
                                                                               {u"", 0, "old"}};
    for (const auto& [text, length, type] : cases) {
        size_t index = 0;
        std::string_view tagType = "old";
        EXPECT_EQ(UGUITextTool::ParseSymbol(text, index, tagType), length > 0) << ToUtf8(text);
        EXPECT_EQ(std::pair(index, tagType), std::pair(length, type)) << ToUtf8(text);
    }
}

class TypewriterTest : public testing::WidgetTest {
protected:
    template <class Writer>
    Writer* AddWriter() {
        label = Add<TextEx>("Label", {0, 0, 300, 50});
        Writer* writer = label->GetGameObject()->AddComponent<Writer>();
        SetGlobal("writer", writer);
        return writer;
    }

    // Passes the whole time in one engine step, then reads what the label shows.
    std::string After(double seconds) {
        engine::Engine::Current().Step(seconds);
        return label->GetText();
    }

    TextEx* label = nullptr;
};

TEST_F(TypewriterTest, RevealsRichTextWithPausesAndReportsOnce) {
    AddWriter<UGUITypewriterEffect>();
    RunLua(R"(
        EventDelegate.Add(writer.onFinished, function() note(Zorva.UI.UGUITypewriterEffect.current == writer) end)
        writer.charsPerSecond = 10; writer.delayOnPeriod = 0.5; writer.finishCallDelay = 0.3
        writer:SetText("<b>汉字</b>1.2. x")
        writer:ResetToBeginning())");
    // The first character shows at once, with the closing tag supplied so that the markup stays
    // balanced.
    EXPECT_EQ(label->GetText(), "<b>汉</b>");
    EXPECT_EQ(After(0.11), "<b>汉字</b>");
    // Ten characters a second put the last period at 0.5 s, and 0.51 s have passed. The period
    // inside "1.2" caused no pause, as a digit follows it. The one before the space holds the text
    // for 0.5 s more, so the space comes at 1.1 s and the "x" at 1.2 s.
    EXPECT_EQ(After(0.4), "<b>汉字</b>1.2.");
    EXPECT_EQ(After(0.5), "<b>汉字</b>1.2.");
    EXPECT_EQ(After(0.2), "<b>汉字</b>1.2. x");
    After(0.2);
    // The text is complete, but the finish call still waits for its 0.3 s.
    EXPECT_THAT(TakeNotes(), ElementsAre());
    Step(3);
    EXPECT_THAT(TakeNotes(), ElementsAre("true"));

    RunLua("writer:ResetToBeginning(); writer:SkipTypeText(); writer:Finish()");
    EXPECT_EQ(After(1), "<b>汉</b>");
    RunLua("writer:ResetToBeginning(); writer.enabled = false");
    EXPECT_EQ(label->GetText(), "<b>汉字</b>1.2. x");
    // Both restarts together report once, and disabling the writer shows the whole text at once.
    EXPECT_THAT(TakeNotes(), ElementsAre("true"));
}

TEST_F(TypewriterTest, ThePlainOneKeepsItsSpeedAndDropsACancelledCall) {
    AddWriter<TypewriterEffect>()->finishCallDelay = 0.2f;
    RunLua(R"(writer:SetText("skipped", 0.2, function() note("first") end); writer:SkipTypeText())");
    Advance(3);
    EXPECT_EQ(label->GetText(), "skipped");

    // A speed of 0 keeps the one the writer has. The callback starts a new text from inside
    // itself, so the writer must have put its own state in order before it calls; clearing it
    // afterwards would lose "again".
    RunLua(R"(writer:SetText("汉字", 0, function() note("second"); writer:SetText("again", 0) end))");
    EXPECT_EQ(After(0.11), "汉");
    EXPECT_EQ(After(0.11), "汉字");
    EXPECT_EQ(After(0.21), "汉字");
    EXPECT_EQ(After(0.21), "a");
    // "first" is missing although 3 s went by, because skipping drops the pending call.
    EXPECT_THAT(TakeNotes(), ElementsAre("second"));
}

}  // namespace

}  // namespace zorva::ui
