/*
 * Draws labels and buttons from one shared GuiState, whose mesh is refilled for every box and
 * every label. A button draws its box first and its label over it, and works out its result from
 * the mouse and from the rectangle remembered at the press.
 */
#include "engine/ui/Gui.h"

#include "engine/Engine.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/DrawCall.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextGenerator.h"

namespace zorva::engine {
namespace {

constexpr Color ButtonColor(0.2f, 0.2f, 0.2f, 0.8f);
constexpr Color PressedButtonColor(0.45f, 0.45f, 0.45f, 0.9f);

struct GuiState {
    GuiState() {
        // The press is forgotten only at the end of the frame, so that Button can still match it
        // in the frame of the release.
        Engine::Current().At(FramePhase::EndOfFrame).Add([this] {
            if (!Input::GetMouseButton(0)) pressedButton.reset();
        });
    }

    TextGenerator generator;
    Mesh mesh;
    /// A button has no identity but its place.
    std::optional<Rect> pressedButton;
};

// Turns a rectangle measured from the top into one measured from the bottom. On a screen 600 high,
// y 10 with height 30 becomes 600 - 40 = 560.
Rect FromBottom(Rect rect) {
    return {rect.x, Screen::GetSize().y - rect.YMax(), rect.width, rect.height};
}

void DrawMesh(const Mesh& mesh, Vector2 origin, Texture* texture) {
    Graphics::Draw({.mesh = &mesh,
                    .indices = mesh.GetSubMesh(0),
                    .model = Matrix4x4::Translate(Vector3(origin)),
                    .material = Material::BuiltIn("Sprites/Default"),
                    .mainTexture = texture});
}

void DrawBox(Rect area, Color color) {
    Mesh& mesh = Engine::Get<GuiState>().mesh;
    // Works on a copy, so the shared quad keeps its own vertices. The copy is scaled about its
    // origin, which DrawMesh then puts at the centre of the area.
    mesh.SetGeometry(Mesh::Quad()->GetVertices(), Mesh::Quad()->GetIndices());
    for (Vertex& vertex : mesh.EditVertices()) {
        vertex.position = Vector3(vertex.position.XY() * area.Size());
        vertex.color = color;
    }
    DrawMesh(mesh, area.Center(), nullptr);
}

}  // namespace

void Gui::Label(Rect rect, std::string_view text, const GuiStyle& style) {
    GuiState& state = Engine::Get<GuiState>();
    Font* font = Font::Default();
    state.generator.Populate(text, {.font = font,
                                    .color = style.textColor,
                                    .fontSize = style.fontSize,
                                    .richText = false,
                                    .textAnchor = style.alignment,
                                    .horizontalOverflow = HorizontalWrapMode::Overflow,
                                    .verticalOverflow = VerticalWrapMode::Overflow,
                                    .generationExtents = rect.Size()});
    const std::span<const Vertex> glyphs = state.generator.BuildVertices();
    state.mesh.Clear();
    // Each glyph takes four vertices, and an incomplete group at the end is left out: with 10
    // vertices, groups start at 0 and 4. Adding to `first` instead of subtracting from the
    // unsigned size keeps empty text from wrapping around.
    for (size_t first = 0; first + 4 <= glyphs.size(); first += 4)
        state.mesh.Append(glyphs.subspan(first, 4), Sprite::Triangles);
    DrawMesh(state.mesh, FromBottom(rect).Position(), font->GetTexture());
}

bool Gui::Button(Rect rect, std::string_view text, const GuiStyle& style) {
    std::optional<Rect>& pressedButton = Engine::Get<GuiState>().pressedButton;
    const Rect area = FromBottom(rect);
    const bool isUnderPointer = area.Contains(Input::GetMousePosition());
    // Remembers the rectangle as the caller gave it, not the flipped one. Two buttons with equal
    // rectangles therefore share a press, and a button that moves while held loses it.
    if (isUnderPointer && Input::GetMouseButtonDown(0)) pressedButton = rect;
    const bool isPressed = isUnderPointer && pressedButton == rect;
    DrawBox(area, isPressed ? PressedButtonColor : ButtonColor);
    Label(rect, text, style);
    // Releasing outside the button gives false, since isPressed also needs the pointer over it.
    // Sliding off and back before the release still counts.
    return isPressed && Input::GetMouseButtonUp(0);
}

}  // namespace zorva::engine
