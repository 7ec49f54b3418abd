/*
 * Fills the type registry with the engine's classes, enumerations and file importers.
 * RegisterEngineTypes is the way in: it runs the base and math groups, then the scene, asset and
 * device groups defined here, then one function for each remaining subsystem. A type is listed
 * under a string that is independent of its C++ name, so renaming the class leaves the registered
 * name as it was. Importers are bound in the same pass, so importing files by suffix relies on
 * this having run.
 */
#include "engine/EngineTypes.h"

#include "base/TypeBuilder.h"
#include "engine/anim/AnimationTypes.h"
#include "engine/anim/particles/ParticleSystem.h"
#include "engine/anim/tween/Tweens.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/Importer.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/SoundComponents.h"
#include "engine/device/AppIdentity.h"
#include "engine/device/Clipboard.h"
#include "engine/device/Console.h"
#include "engine/device/Preferences.h"
#include "engine/device/SystemInfo.h"
#include "engine/input/GestureSource.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UITypes.h"
#include "engine/ui/controls/ControlTypes.h"
#include "engine/web/WebRequest.h"

namespace zorva::engine {
namespace {

// The layer functions are free functions in a namespace. This empty struct gives them a type to be
// registered under, as static methods.
struct LayerFunctions {
    static void Describe(TypeBuilder<LayerFunctions>& type) {
        type.StaticMethod("Define", &layers::Define)
            .StaticMethod("NameToLayer", &layers::NameToLayer)
            .StaticMethod("LayerToName", &layers::LayerToName)
            .StaticMethod("Mask", &layers::Mask);
    }
};

// Each lambda takes a Value and turns it into text before Console sees it, so a caller need not
// convert its argument first. Register gets this describer as its second argument.
void DescribeConsole(TypeBuilder<Console>& type) {
    type.StaticMethod("Log", [](const Value& message) { Console::Log(message.ToString()); })
        .StaticMethod("LogWarning", [](const Value& message) { Console::LogWarning(message.ToString()); })
        .StaticMethod("LogError", [](const Value& message) { Console::LogError(message.ToString()); });
}

void RegisterSceneTypes() {
    Register<EngineObject>("Engine.Object");
    Register<SceneObject>("Engine.SceneObject");
    Register<GameObject>("Engine.GameObject");
    Register<Component>("Engine.Component");
    Register<Transform>("Engine.Transform");
    Register<Behaviour>("Engine.Behaviour");
    Register<Scene>("Engine.Scene");
    Register<SceneManager>("Engine.SceneManager");
    Register<LayerFunctions>("Engine.Layers");
    Register<Time>("Engine.Time");
    Register<Wait>("Engine.Wait");
    Register<AsyncOperation>("Engine.AsyncOperation");
    Register<RunningRoutine>("Engine.RunningRoutine");
    Register<Console>("Engine.Console", DescribeConsole);
    // An enumeration's table is written by hand: a new enumerator has no registered name until it
    // gets a row here.
    RegisterEnum<Space>("Engine.Space", {{"World", Space::World}, {"Self", Space::Self}});
    RegisterEnum<LoadSceneMode>("Engine.LoadSceneMode",
                                {{"Single", LoadSceneMode::Single}, {"Additive", LoadSceneMode::Additive}});
}

void RegisterAssetTypes() {
    Register<Asset>("Engine.Asset");
    Register<TextAsset>("Engine.TextAsset");
    Register<AssetBundle>("Engine.AssetBundle");
    Register<AssetBundleCreateRequest>("Engine.AssetBundleCreateRequest");
    Register<AssetBundleRequest>("Engine.AssetBundleRequest");
    Register<AssetBundleManifest>("Engine.AssetBundleManifest");
    Register<Resources>("Engine.Resources");
    // Binds each file suffix to the function that imports it. Two of the suffixes come from named
    // constants, so change them at their declaration.
    RegisterImporter(TemplateSuffix, ImportTemplate);
    RegisterImporter(".asset", ImportDescribedAsset);
    RegisterImporter(AssetBundleManifest::Suffix, AssetBundleManifest::Import);
}

// Also takes in the two sound types, as RegisterEngineTypes calls no separate audio group.
void RegisterDeviceTypes() {
    Register<AppIdentity>("Engine.AppIdentity");
    Register<SystemInfo>("Engine.SystemInfo");
    Register<Clipboard>("Engine.Clipboard");
    Register<Preferences>("Engine.Preferences");
    Register<SoundInitializer>("Engine.SoundInitializer");
    Register<SoundParameter>("Engine.SoundParameter");
}

}  // namespace

void RegisterEngineTypes() {
    RegisterBaseTypes();
    RegisterMathTypes();
    RegisterSceneTypes();
    RegisterAssetTypes();
    RegisterDeviceTypes();
    RegisterWebTypes();
    RegisterRenderTypes();
    RegisterUITypes();
    RegisterControlTypes();
    RegisterPhysicsTypes();
    RegisterParticleTypes();
    RegisterGestureTypes();
    RegisterTweenTypes();
    RegisterAnimationTypes();
}

}  // namespace zorva::engine
