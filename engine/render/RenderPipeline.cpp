/*
 * Draws a frame in the engine's render phase: the active cameras by rising depth, then the
 * overlay, then a notice to each drawable that the frame is done. Cameras and overlay share
 * DrawScene, which lets the drawables fill the one queue and then flushes it. Each drawable stores
 * its slot in the list, so it can leave without a search; the gaps stay until FinishDrawables
 * closes them and renumbers the rest.
 */
#include "engine/render/RenderPipeline.h"

#include <algorithm>

#include "base/Errors.h"
#include "engine/Engine.h"
#include "engine/device/Console.h"
#include "engine/device/Screen.h"
#include "engine/render/Drawable.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Shader.h"

namespace zorva::engine {
namespace {

const PropertyId AmbientColorId = "_AmbientColor";
const PropertyId LightColorId = "_LightColor";
const PropertyId LightDirectionId = "_LightDirection";

/// How far the overlay's objects may be turned or moved out of the screen's plane, in pixels.
constexpr float OverlayDepth = 100000;

// One unit is one pixel: on a screen of 1280 by 720, x runs from 0 to 1280 and y from 0 to 720.
Matrix4x4 PixelProjection() {
    const Vector2 size = Screen::GetSize();
    return Matrix4x4::Ortho(0, size.x, 0, size.y, OverlayDepth, -OverlayDepth);
}

// Clearing depth alone keeps the picture of the cameras drawn before, so that this one draws over
// it.
void ClearFor(const Camera& camera) {
    if (camera.clearFlags == CameraClearFlags::Nothing) return;
    Graphics::Clear(camera.clearFlags == CameraClearFlags::Depth ? std::nullopt
                                                                 : std::optional(camera.backgroundColor));
}

void CollectImageEffects(const Camera& camera, std::vector<ImageEffect*>& effects) {
    camera.GetComponents(effects);
    std::erase_if(effects, [](ImageEffect* effect) {
        // An effect that is not a Behaviour can't be switched off, so it stays.
        const auto* behaviour = dynamic_cast<Behaviour*>(effect);
        return behaviour && !behaviour->IsActiveAndEnabled();
    });
}

}  // namespace

RenderPipeline::RenderPipeline() {
    Engine::Current().At(FramePhase::Render).Add([this] { RenderFrame(); });
}

RenderPipeline::~RenderPipeline() {
    // Leaves no drawable with a pointer to a destroyed pipeline. Remove only writes nulls, so the
    // loop over the same list stays valid.
    for (Drawable* drawable : drawables) {
        if (drawable) Remove(*drawable);
    }
}

void RenderPipeline::Add(Drawable& drawable) {
    drawable.pipeline = this;
    drawable.slot = drawables.size();
    drawables.push_back(&drawable);
}

void RenderPipeline::Remove(Drawable& drawable) {
    // Erasing would shift the slots of all later drawables. Removing b from {a, b, c} gives {a,
    // null, c}, and c still finds itself at 2.
    drawables[drawable.slot] = nullptr;
    drawable.pipeline = nullptr;
}

void RenderPipeline::RenderFrame() {
    Graphics::BeginFrame();
    SortCameras();
    for (const Handle<Camera>& camera : cameraOrder) {
        // Tested just before drawing, since the code run by an earlier camera may have destroyed
        // or disabled this one.
        if (camera && camera->IsActiveAndEnabled()) RunGuarded("Camera.Render", [&] { RenderCamera(*camera); });
    }
    RenderOverlay();
    FinishDrawables();
}

void RenderPipeline::SortCameras() {
    cameraOrder.clear();
    for (Camera* camera : cameras) {
        // Inserts before the first camera of greater depth, so equal depths keep the order of
        // enabling: depths 1, 0, 1 are drawn as second, first, third.
        const auto deeper = std::ranges::find_if(
            cameraOrder, [&](const Handle<Camera>& other) { return other->depth > camera->depth; });
        cameraOrder.insert(deeper, camera);
    }
}

void RenderPipeline::RenderCamera(Camera& camera) {
    if (camera.isRendering) Throw<StateError>("Camera \"{}\" is drawing already", camera.GetName());
    camera.isRendering = true;
    // Lowers the flag on every way out, exceptions included. It is set up after the test above, so
    // a refused nested call leaves the flag of the outer one raised.
    const struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{camera.isRendering};

    RenderTexture& target = camera.targetTexture ? *camera.targetTexture : Graphics::GetScreenTexture();
    Graphics::SetTarget(&target, PixelRect::Of(camera.GetPixelRect()));
    ClearFor(camera);
    SetLightProperties();
    DrawScene(&camera, camera.GetProjectionMatrix() * camera.GetWorldToCameraMatrix());
    Engine::Current().RunRenderPass();
    ApplyImageEffects(camera, target);
}

void RenderPipeline::RenderOverlay() {
    Graphics::SetTarget(nullptr);
    // Clears depth but not colour: the cameras' picture stays, and what they drew can't hide the
    // overlay.
    Graphics::Clear(std::nullopt);
    DrawScene(nullptr, PixelProjection());
    Engine::Current().RunGuiPass();
}

void RenderPipeline::DrawScene(const Camera* camera, const Matrix4x4& viewProjection) {
    Graphics::SetViewProjection(viewProjection);
    queue.Begin(camera, viewProjection);
    for (Drawable* drawable : drawables) {
        if (drawable) drawable->Submit(queue);
    }
    queue.Flush();
}

void RenderPipeline::SetLightProperties() const {
    // Only the brightest light counts; among equals it is the one enabled first. Without lights
    // the colour is black and the direction points up.
    const auto brightest = std::ranges::max_element(lights, {}, &Light::intensity);
    const Light* light = brightest == lights.end() ? nullptr : *brightest;
    ShaderProperties& globals = Shader::Globals();
    globals.SetColor(AmbientColorId, ambientLight);
    globals.SetColor(LightColorId, light ? light->color * light->intensity : Color::Black);
    // Negated, so that the vector points towards the light.
    globals.SetVector(LightDirectionId, Vector4(light ? -light->GetTransform()->GetForward() : Vector3::Up));
}

void RenderPipeline::ApplyImageEffects(Camera& camera, RenderTexture& target) {
    auto& effects = camera.effects;
    auto& sources = camera.effectSources;
    CollectImageEffects(camera, effects);
    // Done before the return below, so that a camera without active effects gives up its textures.
    sources.resize(effects.size());
    if (effects.empty()) return;
    for (auto& source : sources) {
        if (!source) source = std::make_unique<RenderTexture>();
        source->Resize(target.GetWidth(), target.GetHeight());
    }

    // The last effect writes to the target, so the first must read from a copy. With two effects
    // the picture goes from target to source 0, to source 1 and back to target.
    Graphics::Blit(&target, sources.front().get());
    for (size_t index = 0; index < effects.size(); ++index) {
        RenderTexture* destination = index + 1 < effects.size() ? sources[index + 1].get() : &target;
        try {
            effects[index]->OnRenderImage(sources[index].get(), destination);
        } catch (const std::exception& error) {
            Console::LogException(error, "OnRenderImage");
            // Passes the picture on unchanged, so that the next effect or the target doesn't get
            // stale contents.
            Graphics::Blit(sources[index].get(), destination);
        }
    }
}

void RenderPipeline::FinishDrawables() {
    // By index, since a listener may enable and disable drawables.
    for (size_t slot = 0; slot < drawables.size(); ++slot) {
        if (drawables[slot]) drawables[slot]->OnFrameDrawn();
    }
    if (std::erase(drawables, nullptr) == 0) return;
    // Closing gaps moves drawables forward, and a stale slot would make Remove clear another's
    // entry.
    for (size_t slot = 0; slot < drawables.size(); ++slot) drawables[slot]->slot = slot;
}

}  // namespace zorva::engine
