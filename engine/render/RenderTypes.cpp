/*
 * Registers the types of rendering, input and the screen under their "Engine." names. The enums go
 * first, then the classes, and the importers last. The classes give their members in their own
 * `Describe`, while the enumerators are listed here.
 */
#include "engine/render/RenderTypes.h"

#include "base/TypeBuilder.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderImporters.h"
#include "engine/render/Shader.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"

namespace zorva::engine {
namespace {

// Takes its enumerators from `NamedKeys` instead of a list written here, so a key added to that
// table is registered without a change in this function.
void RegisterKeyCodes() {
    // A filled slot means that the enum is registered already, and a further call must not add it
    // again.
    if (typeSlot<KeyCode>) return;
    std::vector<TypeBuilderBase::Enumerator> keys;
    for (const auto& [name, key] : NamedKeys()) keys.emplace_back(name, key);
    // The slot keeps the address of what `AddEnum` returns, so that object must stay where it is.
    typeSlot<KeyCode> = &TypeBuilderBase::AddEnum("Engine.KeyCode", keys, false);
}

void RegisterEnums() {
    RegisterKeyCodes();
    // The names here and below are written out by hand. An enumerator that is added in C++ stays
    // unregistered until it gets a pair of its own, and one that is renamed in C++ keeps its
    // registered name until the string changes too.
    RegisterEnum<ScreenOrientation>("Engine.ScreenOrientation",
                                    {{"Portrait", ScreenOrientation::Portrait},
                                     {"PortraitUpsideDown", ScreenOrientation::PortraitUpsideDown},
                                     {"LandscapeLeft", ScreenOrientation::LandscapeLeft},
                                     {"LandscapeRight", ScreenOrientation::LandscapeRight},
                                     {"AutoRotation", ScreenOrientation::AutoRotation}});
    RegisterEnum<TouchPhase>("Engine.TouchPhase", {{"Began", TouchPhase::Began},
                                                   {"Moved", TouchPhase::Moved},
                                                   {"Stationary", TouchPhase::Stationary},
                                                   {"Ended", TouchPhase::Ended},
                                                   {"Canceled", TouchPhase::Canceled}});
    RegisterEnum<TextureFormat>(
        "Engine.TextureFormat",
        {{"Alpha8", TextureFormat::Alpha8}, {"RGBA32", TextureFormat::RGBA32}, {"RGBAHalf", TextureFormat::RGBAHalf}});
    RegisterEnum<FilterMode>("Engine.FilterMode", {{"Point", FilterMode::Point}, {"Bilinear", FilterMode::Bilinear}});
    RegisterEnum<TextureWrapMode>("Engine.TextureWrapMode",
                                  {{"Repeat", TextureWrapMode::Repeat}, {"Clamp", TextureWrapMode::Clamp}});
    RegisterEnum<CameraClearFlags>("Engine.CameraClearFlags", {{"Skybox", CameraClearFlags::Skybox},
                                                               {"SolidColor", CameraClearFlags::SolidColor},
                                                               {"Depth", CameraClearFlags::Depth},
                                                               {"Nothing", CameraClearFlags::Nothing}});
    // The only `RegisterEnum` call here that passes a last argument of true; the others leave it
    // at its default.
    RegisterEnum<DepthTextureMode>("Engine.DepthTextureMode",
                                   {{"None", DepthTextureMode::None},
                                    {"Depth", DepthTextureMode::Depth},
                                    {"DepthNormals", DepthTextureMode::DepthNormals}},
                                   true);
}

}  // namespace

// Keeps a base above the types built on it, an order to hold to when adding one. `Asset` and
// `Behaviour`, which `Shader` and `Renderer` name as their bases, are not among the types
// registered here.
void RegisterRenderTypes() {
    RegisterEnums();
    Register<Application>("Engine.Application");
    Register<Screen>("Engine.Screen");
    Register<Input>("Engine.Input");
    Register<Touch>("Engine.Touch");
    Register<Graphics>("Engine.Graphics");
    Register<SortingLayer>("Engine.SortingLayer");
    Register<Shader>("Engine.Shader");
    Register<Material>("Engine.Material");
    // Appears in the signatures of `SetPropertyBlock` and `GetPropertyBlock` that `Renderer`
    // describes.
    Register<MaterialPropertyBlock>("Engine.MaterialPropertyBlock");
    // Comes before `RenderTexture`, whose `Describe` names it as the base.
    Register<Texture>("Engine.Texture");
    Register<Texture2D>("Engine.Texture2D");
    Register<RenderTexture>("Engine.RenderTexture");
    Register<Sprite>("Engine.Sprite");
    Register<Mesh>("Engine.Mesh");
    Register<Camera>("Engine.Camera");
    Register<Light>("Engine.Light");
    // Stands ahead of the concrete renderers that follow.
    Register<Renderer>("Engine.Renderer");
    Register<MeshFilter>("Engine.MeshFilter");
    Register<MeshRenderer>("Engine.MeshRenderer");
    Register<SpriteRenderer>("Engine.SpriteRenderer");
    Register<ParticleSystemRenderer>("Engine.ParticleSystemRenderer");
    RegisterRenderImporters();
}

}  // namespace zorva::engine
