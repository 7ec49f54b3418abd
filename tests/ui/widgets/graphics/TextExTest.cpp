/*
 * Tests the text label: conversion of chat markup, substitutions registered by scripts, best fit
 * sizes, effects and colours, and refilling on a language change. The fixture puts one label of
 * 300 by 50 on the canvas and replaces the script's colour table with two known rows. The rich
 * label manager and the localization manager are singletons shared with other tests, so what a
 * test changes there has to be put back or cleared. Size tests go through one helper that sets the
 * limits, forces a rebuild and reads the size the generator used.
 */
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/MeshEffects.h"
#include "engine/ui/mesh/MeshBuilder.h"
#include "engine/ui/text/TextEditor.h"
#include "tests/engine/support/OffscreenScreen.h"
#include "tests/ui/widgets/graphics/GraphicsTest.h"
#include "ui/localization/XLocalizationManager.h"
#include "ui/widgets/ScopedValue.h"
#include "ui/widgets/controls/ToggleMirrors.h"
#include "ui/widgets/graphics/RichLabelManager.h"
#include "ui/widgets/graphics/TextEx.h"
#include "ui/widgets/graphics/XUILocalizeUGUI.h"

namespace zorva::ui {

namespace {

using namespace engine;
using ::testing::ElementsAre;
using testing::LooksLike;

std::string Repeat(std::string_view piece, int count) {
    std::string text;
    while (count-- > 0) text += piece;
    return text;
}

class TextExTest : public testing::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        label = Add<TextEx>("Label", {100, 100, 300, 50});
        SetGlobal("label", label);
        RunLua(R"(
            chat = GameFrameWork.RichLabelManager.intance
            local rows = {["#C5"] = {color = "#00FF7F"}, ["#C6"] = {color = ""}}
            Data.BaseDataManager = {getSingleBaseDataByAttr = function(self, name, query)
                return name == "ChatColor" and rows[query.colorType] or nil
            end})");
    }

    // The language belongs to a singleton, so without this a test that switched it would leave it
    // to the next one.
    ~TextExTest() override { XLocalizationManager::instance().ChangeLg("zh-CN"); }

    int FitSize(std::string text, int smallest, int largest) {
        label->SetResizeTextForBestFit(true);
        label->SetResizeTextMinSize(smallest);
        label->SetResizeTextMaxSize(largest);
        label->SetText(std::move(text));
        // Forces a rebuild even when the text and limits equal those of the last call, so the size
        // read below belongs to this call where the mode rebuilds at all.
        label->SetVerticesDirty();
        Step();
        return label->GetCachedTextGenerator().GetFontSizeUsed();
    }

    static void SpeakIn(std::string_view language, std::string content) {
        XLocalizationManager& manager = XLocalizationManager::instance();
        manager.ChangeLg(language);
        manager.ClearText("Ui.txt");
        // The loader runs after this function has returned, hence the copy of the content. The
        // header row comes first, so content is made of plain "key,text" rows.
        manager.GetModuleLocal("Ui")->loadFunction = [content](const std::string&) {
            return MakeBytes(ToBytes("Key,Text\n" + content));
        };
    }

    TextEx* label = nullptr;
    RichLabelManager& chat = RichLabelManager::intance();
};

TEST_F(TextExTest, ConvertsAndStripsMarkup) {
    // An empty colour and a missing row both fall back to white. A code has one to three digits,
    // so [#C1234] stays as text; so do a closing tag that was never opened and the upper case [B].
    const std::pair<const char*, const char*> cases[] = {
        {"[#C5]hi[#CEND]", "<color=#00FF7F>hi</color>"},
        {"[#C6][#C7][#C1234]", "<color=#FFFFFF><color=#FFFFFF>[#C1234]"},
        {"[c][aB01fF]x[-][/c]", "<color=#aB01fF>x</color>"},
        {"[b]x[/b][/i][B]", "<b>x</b>[/i][B]"},
    };
    for (const auto& [markup, tagged] : cases) EXPECT_EQ(label->HandleOriginString(markup), tagged);
    // Paired tags go, the plain space becomes a non-breaking one, and a size tag without its end
    // is kept as text.
    EXPECT_EQ(TextEx::HandleBestFit("<b>a</b> <color=red><size=20>b</size></color><size=8>"), "a\u00A0b<size=8>");

    EXPECT_EQ(chat.FormatColorCode("[ ＃ C5]a[#CEND]"), "a");
    // [#C2] is the 22nd code and stays, whereas the [#C1] behind it goes: removing a code takes
    // out its other copies wherever they stand, while the number of codes handled is bounded.
    EXPECT_EQ(chat.FormatColorCode(Repeat("[#C1]", 21) + "[#C2][#C1]"), "[#C2]");
    // Taking [b] out of [[b]i] leaves a fresh [i], which must go as well. [x] is no known tag and
    // stays.
    EXPECT_EQ(chat.FormatOldBracketCode("[url=x]a[/url][00ff00][sup]b[x][[b]i][i]"), "ab[x]");
    EXPECT_EQ(chat.FormatOldBracketCode("[url=x\n[b]a"), "[url=x\na");
    // Halves round to the even neighbour: 127.5 becomes 128, or 80, and 2.5 becomes 2, or 02.
    EXPECT_EQ(chat.ColorToColorString({0.5f, 2.5f / 255, 1}), "8002FF");
}

TEST_F(TextExTest, ScriptsReplacePatternsAndFillTheCache) {
    RunLua(R"(
        local Manager = GameFrameWork.RichLabelManager
        local before = Manager.colorReg
        Manager.colorReg = "<[0-9]>"
        note(before, chat:FormatColorCode("<1>[#C1]"))
        Manager.colorReg = before
        local map = {}
        for width = 1, 202 do chat:AddStringToCache("a", map, width) end
        note(chat:GetStringMapFromCache("a", 201) == map, chat:GetStringMapFromCache("a", 202)))");
    EXPECT_THAT(TakeNotes(), ElementsAre(R"(\[#C[0-9]{1,3}\] [#C1])", "true nil"));
    EXPECT_NE(ErrorOf("UGUITools.sizeRegex = '('"), "");
    // The captured group runs up to the square bracket, so it still holds the closing parenthesis.
    EXPECT_EQ((*chat.linkReg.Match("[#LINK(7,8)]go[#LEND]"))[1], "7,8)");
}

TEST_F(TextExTest, SubstitutionsAreBoundedAndEndWithTheirScripts) {
    RunLua(R"(
        chat:RegisterTransKeyValues("@", function(key, info) return info end)
        chat:RegisterTransKeyValues("@", function() return "second" end)
        chat:RegisterTransKeyValues("$", nil)
        chat:RegisterLinkKeyHandler("go", note)
        chat:SendLinkKeyHandler("go", "7", nil, true)
        chat:ClearAll()
        chat:SendLinkKeyHandler("go", "8", nil, true))");
    // ClearAll drops the link handlers, so the second message is not noted, yet the substitutions
    // tested next survive it.
    EXPECT_THAT(TakeNotes(), ElementsAre("go 7 nil true"));
    EXPECT_EQ(chat.TransString("@ $", "Ann"), "Ann undefind");
    // Each pass turns "@" into "x@", which would go on for ever; it stops after 31 passes.
    EXPECT_EQ(chat.TransString("@", "x@"), Repeat("x", 31) + "@");
    // Here the text doubles with each pass: 16 doublings make 65,536 characters, and the bound on
    // size ends it long before the 31st. The 8 extra are the letters of undefind.
    EXPECT_EQ(chat.TransString("@$", "@@").size(), 65'536 + 8);

    // New scripts drop the functions of the old ones: "@" can be registered again and "$" is plain
    // text.
    StartScripts();
    RunLua("GameFrameWork.RichLabelManager.intance:RegisterTransKeyValues('@', function() return 'new' end)");
    EXPECT_EQ(chat.TransString("@$", {}), "new$");
}

// A Chinese character is as wide as its size, and the label has room for one line of 22 or more.
TEST_F(TextExTest, BestFitGoesDownInEvenSteps) {
    // Four characters would fit at 31, but sizes are even, so the search starts at 30. Twelve need
    // 312 pixels at 26 and 288 at 24, and the label has 300.
    EXPECT_EQ(FitSize(Repeat("汉", 4), 20, 31), 30);
    EXPECT_EQ(FitSize(Repeat("汉", 12), 20, 31), 24);
    // The rate is taken from the even start, 24 / 30, not from the limit of 31.
    EXPECT_FLOAT_EQ(label->currentResizeTextSizeRate, 0.8f);
    // 20 is the lowest even size not under 19. The text does not fit even there, and two lines of
    // it show.
    EXPECT_EQ(FitSize(Repeat("汉", 99), 19, 31), 20);
    EXPECT_EQ(label->VisibleLines(), 2);

    label->mode = eTextNewlineMode::Other;
    EXPECT_EQ(FitSize("汉", 20, 31), 20);
    // This mode leaves the earlier mesh alone: two lines of 300 / 20 = 15 characters, four
    // vertices each, though the text is now a single character.
    EXPECT_EQ(VerticesOf(label).size(), 30 * 4);

    label->mode = eTextNewlineMode::None;
    FitSize("", 20, 31);
    EXPECT_TRUE(VerticesOf(label).empty());
    // Empty text clears the mesh but not the line count, which is still that of the earlier text.
    EXPECT_EQ(label->VisibleLines(), 2);
}

TEST_F(TextExTest, CalculateEstimatesFromTheTwoLargestSizes) {
    label->mode = eTextNewlineMode::Calculate;
    // Nine characters at 31 take 279 pixels, so the largest size is used as it is, odd or not. Ten
    // at 32 take 320, and the next size down, 30, fills the 300 exactly.
    EXPECT_EQ(FitSize(Repeat("汉", 9), 12, 31), 31);
    EXPECT_EQ(FitSize(Repeat("汉", 10), 12, 32), 30);
    // Ten show at 30, and the room for ten more is deemed enough for the other four.
    EXPECT_EQ(FitSize(Repeat("汉", 14), 12, 30), 28);
    // Steps of two from 30 reach 14; the next, 12, would be under the limit of 13.
    EXPECT_EQ(FitSize(Repeat("汉", 999), 13, 30), 14);
    // Two lines need two rows, which by the estimate is a step below the 20 that would do.
    EXPECT_LE(FitSize("汉\n汉", 12, 30), 20);
    EXPECT_EQ(label->VisibleLines(), 2);

    // With no room at all the estimate has nothing to work from and has to end at the smallest
    // size.
    label->GetRectTransform()->SetSizeDelta({0, 0});
    EXPECT_EQ(FitSize("汉汉", 12, 30), 12);
}

TEST_F(TextExTest, GrayHidesItsOwnColoursWithoutLosingThem) {
    RunLua(R"(label.text = "A"; label.effectType = Zorva.UI.TextEffectType.Shadow
              label.IsGray = true; label.color = Engine.Color.red)");
    Step();
    // Shadow vertices come before the glyph's own, so the front is the shadow and the back the
    // letter. Red was set while gray was on and must not show yet.
    EXPECT_EQ(VerticesOf(label).front().color, Color32(22, 22, 22));
    EXPECT_EQ(VerticesOf(label).back().color, Color32(222, 239, 250));

    // The copy is made while the label is gray, so it has to carry the hidden colours too:
    // ungrayed, it shows the original shadow and the red.
    TextEx* copy = Instantiate(label, canvas->GetTransform());
    copy->SetGray(false);
    Step();
    EXPECT_EQ(VerticesOf(copy).front().color, Color32(0, 16, 22));
    EXPECT_EQ(VerticesOf(copy).back().color, Color32(Color::Red));
}

TEST_F(TextExTest, AToggleSwitchesItsEffectColour) {
    auto* toggle = Add<Toggle>("Toggle", {});
    auto* mirror = toggle->GetGameObject()->AddComponent<ToggleActive>();
    mirror->SetColorObjects = {label};
    mirror->ActiveColor = Color::White;
    mirror->ActiveEffectColor = Color::Red;
    label->effectType = TextEffectType::Shadow;
    label->SetText("A");
    Step();
    toggle->SetIsOn(true);
    Step();
    EXPECT_EQ(VerticesOf(label).front().color, Color32(Color::Red));
}

TEST_F(TextExTest, ShrinksToFitWithOutlineAndGradient) {
    const testing::OffscreenScreen screen(640, 240);
    const auto* title = ShowJson(R"({"components": [
        {"type": "Engine.RectTransform", "sizeDelta": [480, 100]},
        {"type": "Zorva.UI.TextEx", "text": "HH 汉字 EE", "alignment": "MiddleCenter",
         "resizeTextForBestFit": true, "resizeTextMaxSize": 160, "effectType": "GradientOutLine",
         "m_EffectColor": "#00FF00", "m_EffectDistance": [6, 0], "m_TopColor": "#FF0000", "m_BottomColor": "#0000FF"}]})")
                            ->GetComponent<TextEx>();
    Step();
    screen.Save("text-ex");
    // Below 96 of the 160 allowed, so the text really was shrunk to stay on one line.
    EXPECT_LT(title->currentResizeTextSizeRate, 0.6f);
    EXPECT_EQ(title->VisibleLines(), 1);

    // The title covers x 80 to 560 and y 70 to 170; this area is 4 pixels larger on each side. The
    // equal count over the whole screen shows that no outline lies beyond it.
    const int outline = screen.Count({76, 66, 488, 108}, LooksLike(Color::Green, 30));
    EXPECT_GT(outline, 3000);
    EXPECT_EQ(screen.Count({0, 0, 640, 240}, LooksLike(Color::Green, 30)), outline);
    // y grows upwards, so the area from 120 is the upper half, where the gradient is red; the
    // lower half holds the blue.
    EXPECT_GT(screen.Count({80, 120, 480, 50}, LooksLike(Color::Red, 50)), 300);
    EXPECT_EQ(screen.Count({80, 70, 480, 50}, LooksLike(Color::Red, 50)), 0);
    EXPECT_GT(screen.Count({80, 70, 480, 50}, LooksLike(Color::Blue, 50)), 300);
}

TEST_F(TextExTest, HostileChatHarmsNoOtherLabel) {
    const testing::OffscreenScreen screen(640, 400);
    TextEx* bystander = Add<TextEx>("Bystander", {0, 360, 300, 40});
    bystander->SetText("Still here 还在");
    bystander->SetFontSize(28);
    bystander->SetColor(Color::Red);
    Step();
    const auto ink = [&] { return screen.Count({0, 360, 300, 40}, LooksLike(Color::Red, 40)); };
    const int before = ink();
    ASSERT_GT(before, 200);

    // An oversized number, two bytes that are not valid UTF-8, and 64 different characters at size
    // 500.
    std::string giants = "<size=99999999999>\xFF\xC0<size=500>";
    for (char32_t code = 0x4E00; code < 0x4E40; ++code) AppendCodePoint(giants, code);
    label->effectType = TextEffectType::OutLine;
    // Extreme limits must not overflow the search: twelve characters still end at 24, as they do
    // with ordinary limits.
    EXPECT_EQ(FitSize(Repeat("汉", 12), INT32_MIN, INT32_MAX), 24);
    for (const std::string& line :
         {giants, Repeat("[", 100'000), Repeat("[#C5][b]", 10'000), Repeat("[url=", 20'000),
          Repeat("[url=", 20'000) + "\n]", Repeat(" ", 100'000) + "x＃", Repeat("\xED\xA0", 999)}) {
        chat.FormatColorCode(chat.FormatOldBracketCode(line));
        const std::string tagged = label->HandleOriginString(line);
        // The giants may overflow, so that they are drawn and not cut off at the label's edge.
        label->SetVerticalOverflow(line == giants ? VerticalWrapMode::Overflow : VerticalWrapMode::Truncate);
        FitSize(tagged, 12, 40);
        // The same count of red pixels as before means the other label lost no glyph to this line.
        EXPECT_EQ(ink(), before) << line.substr(0, 20);
    }
}

TEST_F(TextExTest, ALabelRefillsItsParametersInTheNewLanguageWhenEnabledAgain) {
    const testing::OffscreenScreen screen(640, 240);
    SpeakIn("en", "gold,Gold: [&0&]");
    GameObject* root = ShowJson(R"({"components": [{"type": "Engine.RectTransform", "sizeDelta": [400, 80]},
        {"type": "Zorva.UI.TextEx", "fontSize": 50},
        {"type": "Zorva.UI.XUILocalizeUGUI", "fileName": "Ui", "key": "gold"}]})");
    auto* text = root->GetComponent<TextEx>();
    Step();
    RunLua("root:GetComponent('XUILocalizeUGUI'):ReplaceTextLabel({{5}})");
    SpeakIn("zh-CN", "gold,一二：[&0&]");
    Step();
    // The language has changed, but an enabled label keeps its text; switching it off and on makes
    // it look the key up again and fill in the 5 it was given earlier.
    EXPECT_EQ(text->GetText(), "Gold: 5");

    root->SetActive(false);
    root->SetActive(true);
    Step();
    screen.Save("localized-label");
    EXPECT_EQ(text->GetText(), "一二：5");
    // Two strokes take about twice the ink of one, which two boxes for missing glyphs would not.
    const auto ink = [&](float left) { return screen.Count({left, 80, 50, 80}, LooksLike(Color::White, 60)); };
    EXPECT_GT(ink(120), 80);
    EXPECT_GT(ink(170), ink(120) * 1.4);
}

TEST_F(TextExTest, ALabelOfAnInputFieldWritesTheField) {
    struct Field : UIBehaviour, ITextEditor {
        Text* GetTextComponent() const override { return GetComponent<Text>(); }
        void SetText(std::string value) override { text = value; }

        std::string text;
    };
    // The field names this label as its text component, so the localized value goes to the field
    // and the label itself stays empty.
    const auto* field = label->GetGameObject()->AddComponent<Field>();
    label->GetGameObject()->AddComponent<XUILocalizeUGUI>()->SetValue("Name");
    EXPECT_EQ(field->text, "Name");
    EXPECT_EQ(label->GetText(), "");
}

TEST_F(TextExTest, PastTheMeshBoundItsOwnShadowAndAnOutlineKeepTheGlyphsOverTheirShadows) {
    label->SetColor(Color::Red);
    label->SetVerticalOverflow(VerticalWrapMode::Overflow);
    label->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    auto* outline = label->GetGameObject()->AddComponent<Outline>();
    for (const TextEffectType effect :
         {TextEffectType::Shadow, TextEffectType::GradientShadow, TextEffectType::OutLine}) {
        const ScopedValue bound(MeshBounds::maxVertices, 600);
        label->effectType = effect;
        // Forty glyphs would need 2,400 vertices with a shadow or 1,200 with the label's own
        // outline, both well past the bound.
        label->SetText(Repeat("8", 40));
        label->SetVerticesDirty();
        Step();
        // The outline's five copies of each glyph's twelve (shadow) or six (outline) stream vertices: whole glyphs.
        const std::span drawn = VerticesOf(label);
        const size_t perGlyph = effect == TextEffectType::OutLine ? 30 : 60;
        EXPECT_EQ(drawn.size(), 600 / perGlyph * perGlyph) << static_cast<int>(effect);
        // What the outline was given comes last, untouched: the text's own glyphs after their shadows.
        const auto given = drawn.last(drawn.size() / 5);
        const auto glyphs = std::ranges::count_if(given, [](const Vertex& each) {
            return each.color == Color32(Color::Red) || each.color == Color32(Color::White);
        });
        // A fifth of 600 is 120 vertices. With a shadow, 60 of them are glyphs and 60 their
        // shadows; without one, all 120 are glyphs.
        EXPECT_EQ(glyphs, effect == TextEffectType::OutLine ? given.size() : given.size() / 2)
            << static_cast<int>(effect);
        EXPECT_FALSE(given.back().color == Color32(label->m_EffectColor)) << static_cast<int>(effect);
    }
    // Its own outline alone, at a bound that is no whole number of glyphs: the last glyph is not drawn in half.
    outline->SetEnabled(false);
    const ScopedValue bound(MeshBounds::maxVertices, 604);
    label->SetText(Repeat("8", 200));
    Step();
    EXPECT_EQ(VerticesOf(label).size(), 600u);
    TakeErrors();
}

}  // namespace

}  // namespace zorva::ui
