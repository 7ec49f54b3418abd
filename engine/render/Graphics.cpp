/*
 * Turns draw calls into device commands for one active target, whose state lives in a shared
 * DrawState. SetTarget and SetViewProjection just record values; a draw, clear or read resolves
 * them through ActiveOutput and binds the result right before it acts. Draw, DrawLines, Blit and
 * Present all meet in DrawTo, which validates the call, runs one pass or all of them and falls
 * back to the error shader. BeginFrame has to come first in a frame, since it resets the counters,
 * the target and the picture.
 */
#include "engine/render/Graphics.h"

#include "base/Errors.h"
#include "base/TypeBuilder.h"
#include "core/files/File.h"
#include "engine/Engine.h"
#include "engine/device/Screen.h"
#include "engine/render/DrawCall.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/scene/Time.h"

namespace zorva::engine {
namespace {

const PropertyId ModelId = "u_Model";
const PropertyId ViewProjectionId = "u_ViewProjection";
const PropertyId TintId = "u_Tint";
const PropertyId TimeId = "_Time";
const PropertyId ScreenParamsId = "_ScreenParams";
const PropertyId MainTexId = "_MainTex";
const PropertyId AlphaTexId = "_AlphaTex";
const PropertyId ExternalAlphaId = "_EnableExternalAlpha";

constexpr int ScreenDepthBits = 24;

/// What immediate drawing remembers from call to call. An engine service.
struct DrawState {
    // The corners reach past clip space so that a single triangle covers it. At x = 1, halfway
    // from -1 to 3, the texture coordinate is halfway from 0 to 2, which is 1, so the visible part
    // maps to exactly 0 to 1.
    DrawState() {
        screen.SetName("Screen");
        const Vertex corners[] = {{.position = {-1, -1, 0}, .uv0 = {0, 0, 0, 0}},
                                  {.position = {-1, 3, 0}, .uv0 = {0, 2, 0, 0}},
                                  {.position = {3, -1, 0}, .uv0 = {2, 0, 0, 0}}};
        const uint32_t triangle[] = {0, 1, 2};
        cover.SetGeometry(corners, triangle);
    }

    // Starts at 1 x 1 and gets its real size in GetScreenTexture, so other code should reach it
    // through that method.
    RenderTexture screen{1, 1, ScreenDepthBits};
    /// Null is the screen.
    Handle<RenderTexture> target;
    // Empty stands for the whole target, whose size is looked up at each draw and so follows a
    // resize.
    std::optional<PixelRect> viewport;
    Matrix4x4 viewProjection;
    int drawCalls = 0;
    size_t triangles = 0;

    /// One triangle over the whole target, in clip space.
    Mesh cover;
    // Scratch space for DrawLines, which replaces the contents at each call.
    Mesh lines;
    // Refilled for each pass; a reference from DrawProperties is good until the next one.
    ShaderProperties drawProperties;
};

DrawState& State() {
    return Engine::Get<DrawState>();
}

/// Where a draw goes.
struct Output {
    GpuId target = GraphicsDevice::WindowTarget;
    PixelRect viewport;
    Matrix4x4 viewProjection;
};

// Goes through GetScreenTexture rather than the field, so that the screen has its current size
// before anyone measures it.
RenderTexture& ActiveTexture() {
    return State().target ? *State().target : Graphics::GetScreenTexture();
}

// Without a device the target is 0, but the viewport is still worked out, because DrawTo needs it
// to decide whether a draw counts.
Output ActiveOutput() {
    RenderTexture& texture = ActiveTexture();
    GraphicsDevice* device = GraphicsDevice::Current();
    return {device ? texture.PrepareTarget(*device) : 0,
            State().viewport.value_or(PixelRect{0, 0, texture.GetWidth(), texture.GetHeight()}),
            State().viewProjection};
}

// Writes into the shared set and leaves out textures that the call lacks, so the caller must clear
// the set first. Otherwise the textures of the draw before would show up in this one.
const ShaderProperties& DrawProperties(const DrawCall& call, const Output& output) {
    const float time = Time::GetTime();
    const Vector2 size(static_cast<float>(output.viewport.width), static_cast<float>(output.viewport.height));
    ShaderProperties& values = State().drawProperties;
    values.SetMatrix(ModelId, call.model);
    values.SetMatrix(ViewProjectionId, output.viewProjection);
    values.SetColor(TintId, call.tint);
    values.SetVector(TimeId, {time / 20, time, time * 2, time * 3});
    // The divisions rely on DrawTo having turned away empty viewports. For 800 x 600 the vector is
    // (800, 600, 0.00125, 0.00167).
    values.SetVector(ScreenParamsId, Vector4(size, 1 / size.x, 1 / size.y));
    if (call.mainTexture) values.SetTexture(MainTexId, call.mainTexture);
    if (call.alphaTexture) {
        values.SetTexture(AlphaTexId, call.alphaTexture);
        values.SetFloat(ExternalAlphaId, 1);
    }
    return values;
}

RenderState StateOf(const DrawCall& call, const ShaderPass& pass) {
    RenderState state = pass.StateFor(*call.material);
    state.stencil = call.stencil;
    // Mirroring reverses the winding of the triangles on the target, so the side to cull is
    // swapped to keep the same faces visible.
    if (state.cull != CullMode::Off && call.IsMirrored()) {
        state.cull = state.cull == CullMode::Back ? CullMode::Front : CullMode::Back;
    }
    return state;
}

/// False when the shader does not compile.
bool DrawPass(const DrawCall& call, Shader& shader, int pass, Topology topology, const Output& output) {
    const RenderState state = StateOf(call, At(shader.GetSource().passes, pass));
    if (GraphicsDevice* device = GraphicsDevice::Current()) {
        const ShaderProgram* program = shader.Prepare(*device, pass, call.material->GetKeywordMask());
        // Leaves before the counters, so a pass that failed to compile isn't counted.
        if (!program) return false;
        State().drawProperties.Clear();
        const ShaderProperties* const sources[] = {&DrawProperties(call, output), call.properties, call.material,
                                                   &Shader::Globals()};
        program->Use(*device, sources);  // First: creating a render texture that it samples changes target and state.
        device->SetTarget(output.target, output.viewport);
        device->SetState(state);
        device->Draw(call.mesh->Prepare(*device), topology, call.indices.first, call.indices.count);
    }
    // Reached without a device too, which keeps the counts meaningful there. A mesh of 36 indices
    // drawn with two passes adds 2 draws and 24 triangles.
    ++State().drawCalls;
    if (topology == Topology::Triangles) State().triangles += call.indices.count / 3;
    return true;
}

void DrawTo(const Output& output, const DrawCall& call, int pass, Topology topology) {
    // Must precede the range check: with a count of 0 the last index would be computed as one
    // before the first.
    if (call.indices.count == 0 || output.viewport.width <= 0 || output.viewport.height <= 0) return;
    // Checking the last index covers the whole range. A range that starts at 6 with 3 indices
    // checks index 8, so the mesh needs at least 9.
    CheckIndex(static_cast<int64_t>(call.indices.first + call.indices.count - 1),
               Require(call.mesh).GetIndices().size());

    Shader* shader = Require(call.material).GetShader();
    bool isDrawn = shader != nullptr;
    if (isDrawn && pass != Graphics::AllPasses) isDrawn = DrawPass(call, *shader, pass, topology, output);
    // Stops at the first pass that fails. A shader with no passes leaves isDrawn true and draws
    // nothing, not even the error colour.
    for (int each = 0; isDrawn && pass == Graphics::AllPasses && each < shader->GetPassCount(); ++each) {
        isDrawn = DrawPass(call, *shader, each, topology, output);
    }
    // Covers both a material without a shader and a failed pass. Passes that succeeded before the
    // failure stay drawn underneath.
    if (!isDrawn) DrawPass(call, Require(Shader::FindBuiltIn("Hidden/Error")), 0, topology, output);
}

// Takes the output by value, so the identity matrix replaces the camera's for this draw alone and
// the recorded view projection survives. The corners of the cover mesh are in clip space already.
void Cover(Output output, Texture* source, const Material* material, int pass) {
    output.viewProjection = Matrix4x4::Identity;
    const DrawCall call{.mesh = &State().cover,
                        .indices = {0, 3},
                        .material = material ? material : Material::BuiltIn("Hidden/Copy"),
                        .mainTexture = source};
    DrawTo(output, call, pass, Topology::Triangles);
}

// For work that goes to the device without DrawPass, which binds the target itself. Returns null
// without a device.
GraphicsDevice* BindActiveTarget() {
    GraphicsDevice* device = GraphicsDevice::Current();
    const Output output = ActiveOutput();
    if (device) device->SetTarget(output.target, output.viewport);
    return device;
}

}  // namespace

void Graphics::Blit(Texture* source, RenderTexture* destination, Material* material, int pass) {
    // Passing no viewport also drops one set earlier, so the destination is covered completely.
    SetTarget(destination);
    Cover(ActiveOutput(), source, material, pass);
}

void Graphics::DrawLines(std::span<const Vector3> points, Color color, Material& material) {
    constexpr uint32_t Segment[] = {0, 1};
    Mesh& lines = State().lines;
    lines.Clear();
    // Written as index + 1 < size because size - 1 would wrap around for an empty span. Five
    // points give two lines, and the last point is left out.
    for (size_t index = 0; index + 1 < points.size(); index += 2) {
        const Vertex ends[] = {{.position = points[index], .color = color},
                               {.position = points[index + 1], .color = color}};
        lines.Append(ends, Segment);
    }
    Draw({.mesh = &lines, .indices = lines.GetSubMesh(0), .material = &material}, AllPasses, Topology::Lines);
}

void Graphics::Draw(const DrawCall& call, int pass, Topology topology) {
    DrawTo(ActiveOutput(), call, pass, topology);
}

void Graphics::SetTarget(RenderTexture* target, std::optional<PixelRect> viewport) {
    DrawState& state = State();
    // The screen's own texture is stored as null, so GetTarget gives one answer for the screen
    // however it was chosen. Nothing is bound here.
    state.target = target == &state.screen ? nullptr : target;
    state.viewport = viewport;
}

RenderTexture* Graphics::GetTarget() {
    return State().target.get();
}

void Graphics::SetViewProjection(const Matrix4x4& viewProjection) {
    State().viewProjection = viewProjection;
}

void Graphics::Clear(std::optional<Color> color) {
    const std::optional<PixelRect>& viewport = State().viewport;
    if (viewport && (viewport->width <= 0 || viewport->height <= 0)) return;
    if (GraphicsDevice* device = BindActiveTarget()) device->Clear(color);
}

void Graphics::ReadPixels(PixelRect area, std::span<uint8_t> pixels) {
    const RenderTexture& texture = ActiveTexture();
    // A pixel takes four bytes, so an area of 64 x 32 needs a span of at least 8192.
    if (!area.LiesWithin(texture.GetWidth(), texture.GetHeight()) ||
        pixels.size() < sizeof(Color32) * area.width * area.height) {
        throw IndexError("The pixels to be read lie outside the target");
    }
    // The size check above assumes four bytes a pixel, which other formats need not have.
    if (texture.GetFormat() != TextureFormat::RGBA32) throw StateError("Only an RGBA32 target can be read");
    GraphicsDevice* device = BindActiveTarget();
    if (!device) throw StateError("Pixels can't be read without a graphics device");
    device->ReadPixels(area, pixels);
}

RenderTexture& Graphics::GetScreenTexture() {
    RenderTexture& screen = State().screen;
    // Resizing at each request makes the texture follow the screen without any notification.
    screen.Resize(Screen::GetWidth(), Screen::GetHeight());
    return screen;
}

void Graphics::CaptureScreenshot(const std::string& path) {
    Bitmap picture{Screen::GetWidth(), Screen::GetHeight(), {}};
    picture.pixels.resize(sizeof(Color32) * picture.width * picture.height);
    // The screen stays the active target afterwards, without a viewport; a caller that was drawing
    // elsewhere has to set its target again.
    SetTarget(nullptr);
    ReadPixels({0, 0, picture.width, picture.height}, picture.pixels);
    // A display shows no alpha.
    for (size_t alpha = 3; alpha < picture.pixels.size(); alpha += sizeof(Color32)) picture.pixels[alpha] = 255;

    // Comes after the read, so a failed read leaves no folder behind. The picture is also encoded
    // before WriteAllBytes is entered.
    Directory::CreateParentOf(path);
    File::WriteAllBytes(path, EncodePng(picture));
}

// Builds its own output for the window, so the recorded target and viewport stay as they are. It
// passes through DrawTo and thus adds to the draw count.
void Graphics::Present(PixelRect area) {
    Cover({GraphicsDevice::WindowTarget, area, {}}, &GetScreenTexture(), nullptr, AllPasses);
}

int Graphics::GetDrawCallCount() {
    // Counts passes, not calls to Draw: a material with three passes adds three.
    return State().drawCalls;
}

size_t Graphics::GetTriangleCount() {
    return State().triangles;
}

void Graphics::BeginFrame() {
    if (GraphicsDevice* device = GraphicsDevice::Current()) device->CollectGarbage();
    State().drawCalls = 0;
    State().triangles = 0;
    // Must come before Clear, which acts on the active target and would otherwise wipe the last
    // one used in the previous frame.
    SetTarget(nullptr);
    Clear(Color::Black);
}

void Graphics::Describe(TypeBuilder<Graphics>& type) {
    // A function pointer carries no default arguments, so those for the last two parameters are
    // repeated here.
    type.StaticMethod("Blit", &Blit, {nullptr, AllPasses})
        .StaticMethod("CaptureScreenshot", &CaptureScreenshot)
        .StaticProperty("drawCallCount", &GetDrawCallCount);
}

}  // namespace zorva::engine
