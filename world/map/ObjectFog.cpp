/*
 * Feeds height-fog values to renderers through their property blocks, frame by frame. A local
 * controller writes its own values, unless it asks for the global ones and a global controller is
 * enabled; then the global one's update writes to it instead. The two find each other through the
 * static instance, whichever comes first: a local controller adds itself when it is enabled, and
 * the global one searches the scene when it is enabled.
 */
#include "world/map/ObjectFog.h"

#include <algorithm>

#include "base/TypeBuilder.h"
#include "engine/Engine.h"
#include "engine/device/Console.h"
#include "engine/scene/World.h"

namespace zorva {

using namespace engine;

namespace {

template <class T>
std::vector<T*> FindOnActiveObjects() {
    std::vector<T*> found;
    for (const Transform* root : Engine::Get<World>().GetAllRoots()) {
        // Just the root's own flag is tested here; what lies beneath it is left to
        // GetComponentsInChildren.
        if (root->GetGameObject()->IsActiveSelf())
            std::ranges::copy(root->GetComponentsInChildren<T>(), std::back_inserter(found));
    }
    return found;
}

}  // namespace

void ObjectFogValues::Describe(TypeBuilder<ObjectFogValues>& type) {
    type.Base<Behaviour>()
        .Field("mainColor", &ObjectFogValues::mainColor)
        .Field("fogSimulationSpace", &ObjectFogValues::fogSimulationSpace)
        .Field("fogColor", &ObjectFogValues::fogColor)
        .Field("fogMinimalHeight", &ObjectFogValues::fogMinimalHeight)
        .Field("fogMaximalHeight", &ObjectFogValues::fogMaximalHeight)
        .Field("fogFalloff", &ObjectFogValues::fogFalloff)
        .Field("combineWithStandardFog", &ObjectFogValues::combineWithStandardFog)
        .Field("overrideStandardFogColor", &ObjectFogValues::overrideStandardFogColor)
        .Field("useFogAnimation", &ObjectFogValues::useFogAnimation)
        .Field("fogWaveSpeedX", &ObjectFogValues::fogWaveSpeedX)
        .Field("fogWaveSpeedZ", &ObjectFogValues::fogWaveSpeedZ)
        .Field("fogWaveAmplitudeX", &ObjectFogValues::fogWaveAmplitudeX)
        .Field("fogWaveAmplitudeZ", &ObjectFogValues::fogWaveAmplitudeZ)
        .Field("fogWaveFreqX", &ObjectFogValues::fogWaveFreqX)
        .Field("fogWaveFreqZ", &ObjectFogValues::fogWaveFreqZ);
}

// The tables pair a shader property with a member, and being static they look the names up once. A
// new value needs a field, a line in Describe and a row here.
void ObjectFogValues::WriteTo(ShaderProperties& block) const {
    using Self = ObjectFogValues;
    static const PropertyId mainColorId("_Color"), fogColorId("_FogColor"), spaceId("_FogRelativeWorldOrLocal");
    static const std::pair<PropertyId, bool Self::*> switches[] = {
        {"_STANDARD_FOG", &Self::combineWithStandardFog},
        {"_OVERRIDE_FOG_COLOR", &Self::overrideStandardFogColor},
        {"_ANIMATION", &Self::useFogAnimation},
    };
    static const std::pair<PropertyId, float Self::*> numbers[] = {
        {"_FogMin", &Self::fogMinimalHeight},
        {"_FogMax", &Self::fogMaximalHeight},
        {"_FogFalloff", &Self::fogFalloff},
        {"_FogWaveSpeedX", &Self::fogWaveSpeedX},
        {"_FogWaveSpeedZ", &Self::fogWaveSpeedZ},
        {"_FogWaveAmplitudeX", &Self::fogWaveAmplitudeX},
        {"_FogWaveAmplitudeZ", &Self::fogWaveAmplitudeZ},
        {"_FogWaveFreqX", &Self::fogWaveFreqX},
        {"_FogWaveFreqZ", &Self::fogWaveFreqZ},
    };
    block.SetColor(mainColorId, mainColor);
    block.SetColor(fogColorId, fogColor);
    // The enum's numbers go to the shader, 0 for Local and 1 for World, so they must not be
    // renumbered on the C++ side alone.
    block.SetInt(spaceId, static_cast<int>(fogSimulationSpace));
    for (const auto& [id, member] : switches) block.SetInt(id, this->*member);
    for (const auto& [id, member] : numbers) block.SetFloat(id, this->*member);
}

void ObjectFogController::Describe(TypeBuilder<ObjectFogController>& type) {
    type.Base<ObjectFogValues>()
        .Field("renderer", &ObjectFogController::renderer)
        .Field("overridedFromGlobalController", &ObjectFogController::overridedFromGlobalController)
        .Method("Update", &ObjectFogController::Update);
    type.Field("mpb", &ObjectFogController::mpb).Transient();
}

void ObjectFogController::Awake() {
    if (!mpb) mpb = std::make_shared<MaterialPropertyBlock>();
    // A renderer that was assigned beforehand is kept.
    if (!renderer) renderer = GetComponent<MeshRenderer>();
}

void ObjectFogController::OnEnable() {
    // An object without a renderer stays out of the global list; Show and OnDisable turn back on
    // the same test.
    if (mpb && renderer) GlobalObjectFogController::AddFogController(this);
}

void ObjectFogController::OnDisable() {
    if (!mpb || !renderer) return;
    mpb->Clear();
    // Without this the renderer would go on showing the last fog values after the controller is
    // disabled.
    renderer->SetPropertyBlock(nullptr);
    GlobalObjectFogController::RemoveFogController(this);
}

void ObjectFogController::Update() {
    // When the global controller is in charge nothing is written here, or the two would overwrite
    // each other in the same frame.
    if (!overridedFromGlobalController || !GlobalObjectFogController::Exists()) Show(*this);
}

void ObjectFogController::Show(const ObjectFogValues& values) {
    if (!mpb || !renderer) return;
    // The block is read back first, so that properties which others have set on this renderer
    // survive the write.
    renderer->GetPropertyBlock(*mpb);
    values.WriteTo(*mpb);
    renderer->SetPropertyBlock(mpb.get());
}

void GlobalObjectFogController::Describe(TypeBuilder<GlobalObjectFogController>& type) {
    type.Base<ObjectFogValues>()
        .StaticField("instance", &instance)
        .StaticProperty("Exists", &Exists)
        .StaticMethod("AddFogController", &AddFogController)
        .StaticMethod("RemoveFogController", &RemoveFogController)
        .Field("controllers", &GlobalObjectFogController::controllers)
        .Field("cam", &GlobalObjectFogController::cam);
}

// Replaces the base's zero heights and falloff. The heights, -5 to 1, are in world space, so one
// pair can serve objects that stand in different places.
GlobalObjectFogController::GlobalObjectFogController() {
    mainColor = Color::Red;
    fogSimulationSpace = FogSpace::World;
    fogColor = Color::White;
    fogMinimalHeight = -5;
    fogMaximalHeight = 1;
    fogFalloff = 5;
}

void GlobalObjectFogController::AddFogController(ObjectFogController* controller) {
    // Without an instance the call is dropped, and nothing is lost: the global controller searches
    // for such controllers when it is enabled.
    if (instance) instance->Add(controller);
}

void GlobalObjectFogController::RemoveFogController(ObjectFogController* controller) {
    if (instance) std::erase(instance->controllers, Handle(controller));
}

void GlobalObjectFogController::Add(ObjectFogController* controller) {
    // A controller can arrive twice, from its own OnEnable and from the search in the global
    // one's, but must be listed once.
    if (std::ranges::count(controllers, Handle(controller)) == 0) controllers.emplace_back(controller);
}

void GlobalObjectFogController::OnEnable() {
    // Leaves before it registers anything, so the enabled instance keeps its list and camera.
    if (Exists() && instance.get() != this) return DestroyImmediate(this);
    if (!instance) instance = this;
    // Picks up controllers that were enabled earlier. It is also needed after a pause, because
    // OnDisable empties the list.
    for (ObjectFogController* controller : FindOnActiveObjects<ObjectFogController>()) Add(controller);

    cam = Camera::Main();
    // The main camera is preferred, then the first one found under an active root. With neither,
    // the fog still works and Update skips the background.
    if (cam) return;
    const std::vector<Camera*> cameras = FindOnActiveObjects<Camera>();
    if (cameras.empty()) return Console::LogError("Can't find camera!");
    cam = cameras.front();
}

void GlobalObjectFogController::Update() {
    if (controllers.empty()) return;
    if (cam) {
        // Set in every frame that has controllers, so a change of fogColor reaches the background
        // as well.
        cam->clearFlags = CameraClearFlags::SolidColor;
        cam->backgroundColor = fogColor;
    }
    // This walks the live list, so nothing that Show calls may add or remove a controller.
    for (const Handle<ObjectFogController>& controller : controllers) {
        // A handle may have become empty since it was added, and a controller that does not ask
        // for the global values has written its own.
        if (controller && controller->overridedFromGlobalController) controller->Show(*this);
    }
}

}  // namespace zorva
