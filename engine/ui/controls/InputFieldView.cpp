// What an input field shows: the part of its text that is in view, the caret and the selection.
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/scene/Time.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "engine/ui/canvas/RebuildRegistry.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/mesh/MeshBuilder.h"
#include "engine/ui/text/TextPlaces.h"

namespace zorva::engine {
namespace {

/// The items from `first` up to, but without, `end`.
struct Window {
    int first;
    int end;
};

/// As many of `count` items as `fit` together, moved no further from `first` than it takes to hold `focus`.
template <class Fit>
Window WindowAround(Window focus, int first, int count, Fit fit) {
    // The start never lies past the focus, so a caret that went left of the view pulls the window
    // back to itself.
    Window window{std::min(first, focus.first), focus.end};
    while (window.first < focus.first && !fit(window.first, window.end)) ++window.first;
    while (window.end < count && fit(window.first, window.end + 1)) ++window.end;
    while (window.end == count && window.first > 0 && fit(window.first - 1, window.end)) --window.first;
    return window;
}

void AddBox(MeshBuilder& mesh, Rect box, Vector2 offset, Color color) {
    const auto corner = [&](float x, float y) { return MakeUIVertex(Vector2(x, y) + offset, color); };
    mesh.AddQuad(std::array{corner(box.XMin(), box.YMin()), corner(box.XMax(), box.YMin()),
                            corner(box.XMax(), box.YMax()), corner(box.XMin(), box.YMax())});
}

Rect BoxInLine(const TextLine& line, float pixelsPerUnit, float left, float right, float extraHeight) {
    // The generator measures in pixels with y growing upwards, so the bottom is the top minus the
    // height.
    const float top = line.topY / pixelsPerUnit;
    return Rect::MinMaxRect(left, top - (line.height / pixelsPerUnit + extraHeight), right, top);
}

}  // namespace

std::u16string InputField::ShownText() const {
    std::u16string shown = buffer.GetText();
    shown.insert(buffer.GetCaret(), composition);
    // One star per UTF-16 unit keeps each place in the buffer the same place in the shown text.
    if (contentType == ContentType::Password) shown.assign(shown.size(), u'*');
    return shown;
}

void InputField::UpdateLabel() {
    if (!GetGameObject()->IsActiveInHierarchy()) return;
    const std::u16string shown = ShownText();
    // Text that is still being composed already hides the placeholder, and this works without a
    // label too.
    if (placeholder) placeholder->SetEnabled(shown.empty());
    if (!textComponent) return;

    Text& label = *textComponent;
    // The switch and the overflow modes have to be set before the settings are taken for
    // `wholeText` below, or the two layouts would differ.
    label.SetSupportRichText(false);
    label.SetHorizontalOverflow(IsMultiLine() ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow);
    label.SetVerticalOverflow(VerticalWrapMode::Overflow);
    // LateUpdate compares the label with these two to notice that it was resized or rescaled.
    labelRect = label.GetRectTransform()->GetRect();
    labelScale = label.GetPixelsPerUnit();
    wholeText.Populate(ToUtf8(shown), label.GetGenerationSettings(labelRect.Size()));
    if (wholeText.GetLineCount() == 0) return;

    int end =
        IsMultiLine() ? ScrollLines(labelRect.height * labelScale) : ScrollCharacters(labelRect.width * labelScale);
    // Either edge may fall between the two units of a surrogate pair. The start then skips the
    // rest of the pair and the end takes it in, so that no half is converted to UTF-8.
    if (IsInsidePair(shown, drawStart)) ++drawStart;
    if (IsInsidePair(shown, end)) ++end;
    label.SetText(ToUtf8(shown.substr(drawStart, end - drawStart)));

    if (!isFocused) return;
    if (!caretRenderer) CreateCaretRenderer();
    // With the label's pivot and size, the caret's object has the label's space, in which the mesh
    // is built.
    caretRenderer->GetRectTransform()->SetPivot(label.GetRectTransform()->GetPivot());
    // Restarting the blink keeps the caret visible right after each edit or move.
    blinkStart = Time::GetUnscaledTime();
    isCaretVisible = true;
    SetCaretDirty();
}

int InputField::ScrollCharacters(float width) {
    const std::vector<TextCharacter>& characters = wholeText.GetCharacters();
    const int count = wholeText.GetCharacterCountVisible();
    // Without the focus the window is drawn back to the start of the text.
    const int caret = isFocused ? std::min(ShownCaret(), count) : 0;
    const Window window = WindowAround({caret, caret}, drawStart, count, [&](int first, int end) {
        // `end` can equal `count`, so this relies on the generator's entry for the place after the
        // last visible character.
        return characters[end].cursorPos.x - characters[first].cursorPos.x <= width;
    });
    drawStart = window.first;
    return window.end;
}

int InputField::ScrollLines(float height) {
    const std::vector<TextLine>& lines = wholeText.GetLines();
    const int count = wholeText.GetLineCount();
    const int caretLine = isFocused ? DetermineCharacterLine(ShownCaret(), wholeText) : 0;
    const Window window = WindowAround(
        {caretLine, caretLine + 1}, DetermineCharacterLine(drawStart, wholeText), count,
        [&](int first, int end) { return lines[first].topY - lines[end - 1].topY + lines[end - 1].height <= height; });
    drawStart = lines[window.first].startCharIdx;
    if (window.end == count) return wholeText.GetCharacterCountVisible();
    // Without the break that ends the last line, which would open another.
    const int next = lines[window.end].startCharIdx;
    // In "ab\ncd" the second line starts at 3 and unit 2 is the break, so the first line alone
    // ends at 2. A wrapped line has no break and ends at `next` itself.
    return ShownText()[next - 1] == u'\n' ? next - 1 : next;
}

void InputField::CreateCaretRenderer() {
    GameObject* object = GameObject::Create("Caret", textComponent->GetTransform());
    object->SetLayer(textComponent->GetGameObject()->GetLayer());
    caretRenderer = object->AddComponent<CanvasRenderer>();
    caretRenderer->GetRectTransform()->StretchOverParent();
}

void InputField::LateUpdate() {
    if (!textComponent) return;
    // The part in view was chosen for the old size, so it is chosen again.
    if (textComponent->GetRectTransform()->GetRect() != labelRect || textComponent->GetPixelsPerUnit() != labelScale)
        UpdateLabel();
    if (!isFocused) return;
    // The caret shows in the first half of each blink: at 0.85 per second, about 0.59 s on and
    // 0.59 s off. A rate of 0 keeps the fraction at 0, hence the caret on. The mesh is rebuilt
    // only when the state flips.
    const float blinks = (Time::GetUnscaledTime() - blinkStart) * caretBlinkRate;
    if (Assign(isCaretVisible, blinks - std::floor(blinks) < 0.5f)) SetCaretDirty();
}

void InputField::SetCaretDirty() {
    if (IsActiveAndEnabled()) RebuildRegistry::RegisterForGraphicRebuild(*this);
}

void InputField::Rebuild(CanvasUpdate phase) {
    // In the last phase, when the label has laid its text out.
    if (phase != CanvasUpdate::LatePreRender || !isFocused || !textComponent || !caretRenderer) return;
    MeshBuilder mesh;
    const Vector2 roundingOffset = textComponent->PixelAdjustPoint(Vector2::Zero);
    // While text is being composed both places are equal, so the caret is drawn and not the
    // highlight. In the dark half of a blink AddCaret adds nothing, and the empty mesh removes the
    // caret.
    ShownCaret() == ShownAnchor() ? GenerateCaret(mesh, roundingOffset) : GenerateHighlight(mesh, roundingOffset);
    caretRenderer->SetMaterial(Material::BuiltIn("UI/Default"), nullptr);
    caretRenderer->SetMesh(mesh);
}

void InputField::AddCaret(MeshBuilder& vbo, Vector2 roundingOffset, float extraHeight) const {
    const TextGenerator& generator = textComponent->GetCachedTextGenerator();
    if (!isCaretVisible || generator.GetLineCount() == 0) return;
    const float pixelsPerUnit = textComponent->GetPixelsPerUnit();
    // The label's own generator knows only the part from `drawStart` on, so places are shifted to
    // it.
    const int place = std::max(0, ShownCaret() - drawStart);
    const float cursorX = place < generator.GetCharacterCount() ? generator.GetCharacters()[place].cursorPos.x : 0;
    // A caret after text that runs past the label stays at its right edge.
    const float x = math::Min(cursorX / pixelsPerUnit, labelRect.XMax());
    const TextLine& line = generator.GetLines()[DetermineCharacterLine(place, generator)];
    const Rect box = BoxInLine(line, pixelsPerUnit, x, x + static_cast<float>(caretWidth), extraHeight);
    AddBox(vbo, box, roundingOffset, caretColor);
    PlaceCompositionCursor(box.Min() + roundingOffset);
}

void InputField::PlaceCompositionCursor(Vector2 caretFoot) const {
    const Canvas* canvas = textComponent->GetCanvas();
    const Vector2 point = RectTransformUtility::WorldToScreenPoint(
        canvas ? canvas->GetEventCamera() : nullptr, caretRenderer->GetTransform()->TransformPoint(Vector3(caretFoot)));
    // Screen points count up from the bottom and the input system counts down from the top: with a
    // height of 1080, 200 becomes 880.
    Input::SetCompositionCursorPosition({point.x, static_cast<float>(Screen::GetHeight()) - point.y});
}

void InputField::AddHighlight(MeshBuilder& vbo, Vector2 roundingOffset, float extraHeight) const {
    const TextGenerator& generator = textComponent->GetCachedTextGenerator();
    if (generator.GetLineCount() == 0) return;
    const std::vector<TextCharacter>& characters = generator.GetCharacters();
    const float pixelsPerUnit = textComponent->GetPixelsPerUnit();
    // The last selected character, inclusive: a selection from 3 to 8 with `drawStart` 2 covers 1
    // to 5 here. If nothing selected is in view, `last` is below `start` and the loop doesn't run.
    const int last = std::min(buffer.SelectionEnd() - drawStart, generator.GetCharacterCount()) - 1;

    int start = std::max(0, buffer.SelectionStart() - drawStart);
    // One box per line, each going on after the last character of the one before.
    for (int line = DetermineCharacterLine(start, generator); start <= last; ++line) {
        const int end = std::min(last, GetLineEndPosition(generator, line));
        const float left = characters[start].cursorPos.x / pixelsPerUnit;
        float right = (characters[end].cursorPos.x + characters[end].charWidth) / pixelsPerUnit;
        // A right edge outside the label on either side is replaced by the label's right edge.
        if (right > labelRect.XMax() || right < labelRect.XMin()) right = labelRect.XMax();
        AddBox(vbo, BoxInLine(generator.GetLines()[line], pixelsPerUnit, left, right, extraHeight), roundingOffset,
               selectionColor);
        start = end + 1;
    }
}

}  // namespace zorva::engine
