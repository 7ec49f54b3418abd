/*
 * Drives a label as a scene and its scripts do: text and callbacks are set from Lua or C++,
 * pointer events are sent to screen points, and the reported links, nodes and layout are compared.
 * Lua callbacks report through note, and TakeNotes hands over what has gathered since the last
 * call, so each check covers only the clicks just before it. Several tests replace the text, the
 * label or the whole script state between two steps, to pin down which nodes and callbacks outlive
 * that. Points on an entry are computed from its layout, so the text must be laid out before they
 * are asked for.
 */
#include "engine/ui/graphics/Image.h"
#include "tests/ui/widgets/richtext/RichTextTest.h"
#include "ui/widgets/richtext/SymbolLabel.h"
#include "ui/widgets/richtext/SymbolTextEvent.h"
#include "ui/widgets/richtext/drawing/AnimatedDraws.h"

namespace zorva::ui::richtext {
namespace {

using engine::Vector2;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LabelTest : public testing::RichTextTest {
protected:
    /// A screen point on an entry.
    Vector2 PointOn(size_t entry) const {
        // The point lies halfway across the entry and 5 above the lower edge of its line, or of
        // the picture itself when it belongs to no line.
        const BaseData& data = *Entries().at(entry);
        return OnScreen(
            {data.m_Rect.Center().x, data.m_Rect.y + (data.line ? data.line->size.y : data.m_Rect.height) - 5});
    }

    // Calls the label's handlers directly. Without a down point only the release is sent, a
    // sequence that an ordinary click cannot produce.
    void PressAndRelease(std::optional<Vector2> down, Vector2 up) {
        engine::PointerEventData event;
        if (down) {
            event.position = *down;
            label->OnPointerDown(event);
        }
        event.position = up;
        label->OnPointerUp(event);
    }
};

TEST_F(LabelTest, AChatLineFromLuaWrapsAnimatesAndReportsItsLink) {
    RunLua(R"(
        label.rectTransform.sizeDelta = Engine.Vector2(400, 300)
        label.ClickCB = function(link) kept = link; note(link.d_text, link.d_link) end
        label.text = "[#C5]Ann:[#CEND][#5]rally at #hthe gate{12,34}#h 所有人请立即到城门集合 now")");
    Step();
    const auto entries = Entries();
    ASSERT_EQ(entries.size(), 6u);
    EXPECT_EQ(engine::Color32(entries[0]->node->d_color), engine::Color32(255, 128, 0));
    // The wide characters may part anywhere, so the first line is filled until less than one more
    // of them, 20 wide, would fit. The second line starts at 30 rather than 24 because the cartoon
    // makes the first one taller.
    EXPECT_GT(entries[4]->m_Rect.XMax(), 400 - 20);
    EXPECT_LE(entries[4]->m_Rect.XMax(), 400);
    EXPECT_EQ(entries[5]->m_Rect.Position(), Vector2(0, 30));

    const auto shownU = [&] { return DrawOf<CartoonDraw>()->canvasRenderer().GetVertices()[0].uv0.x; };
    const float first = shownU();
    Step(4);
    EXPECT_GT(shownU(), first);

    Click(PointOn(3));
    EXPECT_THAT(TakeNotes(), ElementsAre("the gate 12,34"));
    // None of these may report: a release with no press, a click on plain text, and a press on
    // plain text that is released on the link.
    PressAndRelease(std::nullopt, PointOn(3));
    Click(PointOn(2));
    PressAndRelease(PointOn(2), PointOn(3));
    EXPECT_THAT(TakeNotes(), IsEmpty());

    // The script still holds the first link after its text is gone, so the node must stay readable
    // for as long as Lua refers to it.
    Show("#hanother{1}#h");
    EXPECT_EQ(RunLua("return kept.d_text .. kept.d_link").ToString(), "the gate12,34");
}

TEST_F(LabelTest, ADragOrANewTextBetweenPressAndReleaseIsNoClick) {
    // Gives the canvas a drag handler, so that moving the pressed pointer counts as a drag. The
    // link is long enough for the release 40 further on to be still over it, which leaves the drag
    // as the only reason for no click.
    struct Scroller : engine::Behaviour, engine::IDragHandler {
        void OnDrag(engine::PointerEventData&) override {}
    };
    canvas->GetGameObject()->AddComponent<Scroller>();
    RunLua("label.ClickCB = function(link) note(link.d_link) end");
    Show("#ha link that is long{1}#h");
    Drag(PointOn(0), PointOn(0) + Vector2(40, 0));

    MouseDown(PointOn(0));
    // The new text looks the same and lies in the same place, but its link is another node. The
    // release must not report link 2 for a press that was made on link 1.
    Show("#ha link that is long{2}#h");
    MouseUp(PointOn(0));
    EXPECT_THAT(TakeNotes(), IsEmpty());
    Click(PointOn(0));
    EXPECT_THAT(TakeNotes(), ElementsAre("2"));
}

TEST_F(LabelTest, TheTapRelayReportsAnyNode) {
    std::vector<float> widths;
    label->GetGameObject()->AddComponent<SymbolTextEvent>()->OnClick.AddListener(
        [&](const NodePtr& node) { widths.push_back(node->getWidth()); });
    Show("<RectSprite n=gem py=100>11#5");
    // Four clicks give three reports: the picture is 40 wide, "11" is 2 * 13 = 26 and the cartoon
    // 32, while the last point hits no node.
    for (const Vector2 point : {PointOn(0), PointOn(1), PointOn(2), OnScreen({300, 200})}) Click(point);
    EXPECT_THAT(widths, ElementsAre(40, 26, 32));
}

TEST_F(LabelTest, TheEffectWrapsTheTextOnceAlsoInTemplatesAndCopies) {
    engine::GameObject* original = ShowJson(R"({"components": [{"type": "Zorva.UI.URichLabel", "text": "[#5]#bHi",
        "m_EffectType": "OutLine", "m_EffectColor": "#0A0B0C", "m_EffectX": 0.5, "m_EffectY": 1}]})");
    Step();
    auto* copy = engine::Instantiate(original, canvas->GetTransform())->GetComponent<URichLabel>();
    // The original has already been drawn, and its draw objects are children; a copy must not
    // bring them along, as it makes its own.
    EXPECT_EQ(copy->GetTransform()->GetChildCount(), 0);
    EXPECT_EQ(copy->OrigText(), "[#5]#bHi");
    // GetText returns the text with the effect tag around it. Setting that again must not add a
    // second tag.
    copy->SetText(copy->GetText());
    EXPECT_EQ(copy->GetText(), "<ol c=#0a0b0c x=0.5 y=1>#5#bHi</ol>");
    Step();
    EXPECT_EQ(copy->Draws().size(), 2u);
}

TEST_F(LabelTest, AnUnchangedLabelRebuildsNothing) {
    Show("#Rplain <sprite n=gem> text");
    Step();
    const NodePtr node = label->Nodes().front();
    // The version serves as a witness that the mesh was not uploaded again, and the identical
    // first node that the text was not parsed again.
    const uint32_t version = label->Draws().front()->canvasRenderer().GetVersion();
    Show("#Rplain <sprite n=gem> text");
    EXPECT_EQ(label->Nodes().front(), node);
    EXPECT_EQ(label->Draws().front()->canvasRenderer().GetVersion(), version);
}

TEST_F(LabelTest, ItsShownTextHasNoMarkupAndKeepsItsLineBreaks) {
    Show("#[orange]Queen:#n Welcome! #h#cE88F12#uThe meadow{meadow}#h is\nin bloom");
    EXPECT_EQ(label->ShownText(), "Queen: Welcome! The meadow is\nin bloom");
}

TEST_F(LabelTest, ScriptsPutTheirOwnObjectsIntoTheText) {
    SetGlobal("makeBadge", Callback([this] { return Add<engine::Image>("Badge", {0, 0, 30, 40}, label); }));
    // The callback reads preferredHeight while the label is in the middle of parsing, so that call
    // must come back rather than start over. Returning nil, as for the second tag with no id,
    // leaves the tag out.
    RunLua(R"(label.getExternalNode = function(attributes)
        note(attributes:getValueAsInteger("id", 0), label.preferredHeight >= 0)
        return attributes:exists("id") and Zorva.UI.RectTransformNode(makeBadge().rectTransform) or nil
    end)");
    Show("1\n11<external id=7><external x=1>2");
    EXPECT_THAT(TakeNotes(), ElementsAre("7 true", "0 true"));
    const Handle<engine::Image> badge = label->GetComponentInChildren<engine::Image>();
    // The badge follows "11", 2 * 13 = 26 wide, on the second line, 24 down; y is negative because
    // the engine's axis points up. The badge is 30 wide, so the next text starts at 56.
    EXPECT_EQ(badge->GetRectTransform()->GetAnchoredPosition(), Vector2(26, -24));
    EXPECT_FALSE(badge->GetCanvasRenderer()->GetVertices().empty());
    EXPECT_EQ(Entries().back()->m_Rect.x, 56);

    Show("gone");
    Step();
    // The object belongs to the text that asked for it: once that text is replaced, it is
    // destroyed and the handle turns false.
    EXPECT_FALSE(badge);
}

TEST_F(LabelTest, AFactoryMayDestroyTheLabel) {
    // The function is stored in the label that it destroys, so after the call it touches nothing
    // it has captured. The parser, too, has to stop using the label when it gets control back.
    label->getExternalNode = [this](const auto&) {
        engine::DestroyImmediate(label->GetGameObject());
        return nullptr;
    };
    const Handle<URichLabel> handle = label;
    Show("a<external x=1>b");
    EXPECT_FALSE(handle);
}

TEST_F(LabelTest, AfterARestartOnlyTheNewScriptsAreCalled) {
    const std::string hookUp = R"(
        local chat = GameFrameWork.RichLabelManager.intance
        chat:RegisterTransKeyValues("$who", function() return era end)
        chat:RegisterLinkKeyHandler("go", function(key, data) note(era, data) end)
        label.ClickCB = function(link) chat:SendLinkKeyHandler("go", link.d_link, label.gameObject, nil) end
        label.text = chat:TransString("#h11{$who}#h", nil))";
    RunLua("era = 'old'" + hookUp +
           " label.wordSpacing = -1; Zorva.UI.URichLabel.WorldSpacingByFont = function() return 4 end");
    Step();
    // The script's function overrides the label's own spacing: each digit takes 13 + 4. After the
    // restart that function is gone and the label's -1 counts again, giving 13 - 1.
    EXPECT_EQ(label->lastLineWidth(), 2 * (13 + 4));

    StartScripts();
    // Tells labels using this font that its spacing may have changed; the text itself is the same,
    // so nothing else here asks for a new layout.
    URichLabel::OnFontWordSpaceing(label->GetFont());
    Step();
    Click(PointOn(0));
    EXPECT_EQ(label->lastLineWidth(), 2 * (13 - 1));
    EXPECT_THAT(TakeNotes(), IsEmpty());

    // The new script state starts without the old globals, so label has to be set again before the
    // hook-up can run.
    SetGlobal("label", label);
    RunLua("era = 'new'" + hookUp);
    Step();
    Click(PointOn(0));
    EXPECT_THAT(TakeNotes(), ElementsAre("new new"));
}

TEST_F(LabelTest, ASymbolLabelKeepsItsLatestMessagesThroughALayout) {
    auto* log = Add<SymbolLabel>("log", {0, 0, 300, 100});
    log->m_MaxElement = 2;
    for (const char* message : {"a#Rb", "c", "", "d#5", "e"}) {
        log->Append(message);
        Step();
    }
    log->GetRectTransform()->SetSizeDelta({200, 100});
    Step();
    std::vector<int> ids;
    for (const NodePtr& node : log->Nodes()) ids.push_back(node->userdata);
    // The empty message takes no id, so c is 2, d and its cartoon share 3, and e is 4; the oldest
    // message has been dropped. That leaves four quads, spread over the text draw and the cartoon
    // draw.
    EXPECT_THAT(ids, ElementsAre(2, 3, 3, 4));
    EXPECT_EQ(log->Draws().front()->canvasRenderer().GetVertices().size() +
                  log->Draws().back()->canvasRenderer().GetVertices().size(),
              4u * 4);
    EXPECT_THROW(log->SetText("x"), StateError);
    EXPECT_TRUE(engine::Instantiate(log->GetGameObject()));
}

}  // namespace
}  // namespace zorva::ui::richtext
