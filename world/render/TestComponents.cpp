/*
 * Lets the keyboard play a skinned model and move its shader properties, and separately fills a
 * mesh with a quad. `Awake` binds the motion control to the model through two callbacks; after
 * that each frame reads the keys first and then advances the motions. One listed name is diverted
 * to the playback speed, while the others end in the player's property block.
 */
#include "world/render/TestComponents.h"

#include "base/TypeBuilder.h"
#include "engine/device/Console.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "world/map/QuadMesh.h"
#include "world/skinning/GPUSkinningPlayerMono.h"

namespace zorva {

using namespace engine;

namespace {

/// Listed like a shader property, but it is the model's speed.
constexpr std::string_view SpeedProperty = "movieSpeedPercent";
constexpr int EndEvent = 1;

struct Motion {
    float target;
    float seconds;
};
// The position in these tables is the index in the motion control's property list, so the orders
// must agree; entries beyond that list are ignored. As every entry takes time, only properties
// listed as `Float` are moved by it.
constexpr Motion MotionsIn[] = {{1, 0.6f}, {10, 1}, {0, 1}, {0, 0.7f}, {1, 1}};
constexpr Motion MotionsOut[] = {{0, 0.8f}, {2.35f, 1}, {1.19f, 1}, {0.65f, 0.7f}, {0, 1}};

Color RandomColor() {
    return {random::Range(0.1f, 0.9f), random::Range(0.1f, 0.9f), random::Range(0.1f, 0.9f)};
}

}  // namespace

void TestPlayControl::Describe(TypeBuilder<TestPlayControl>& type) {
    type.Base<Behaviour>()
        .Field("isReceiveLight", &TestPlayControl::isReceiveLight)
        .Field("test", &TestPlayControl::test);
}

void TestPlayControl::Awake() {
    _shaderMotionControl = GetComponent<ShaderMotionControl>();
    if (_shaderMotionControl) {
        // Bound in `Awake` because the motion control's `Start` already fetches its starting
        // values through the getter.
        _shaderMotionControl->onGetProtertyValue = Callback(this, &TestPlayControl::GetProperty);
        _shaderMotionControl->onProtertyChange = Callback(this, &TestPlayControl::SetProperty);
    }
    _skinningPlayer = GetComponent<GPUSkinningPlayerMono>();
    // Must come before the first `Player()`, which requires the player to exist.
    _skinningPlayer->Init();
    Player().isAlwayUpdateMaterialProperty = true;
    // The handler holds a handle and checks it, so an event that arrives after this component is
    // gone does nothing.
    Player().onAnimEvent.Add([self = Handle(this)](GPUSkinningPlayer&, int eventId) {
        if (!self) return;
        Console::Log(fmt::format("GPUSkinningPlayer  {}", eventId));
        if (eventId == EndEvent) self->Play("stand", false);
    });
}

void TestPlayControl::Update() {
    // Keys come first, so a motion started by J is already advanced in the same frame, with an
    // elapsed time of 0.
    HandleKeys();
    if (_shaderMotionControl) _shaderMotionControl->UpdateMotion();
}

GPUSkinningPlayer& TestPlayControl::Player() const {
    return Require(_skinningPlayer->GetPlayer());
}

void TestPlayControl::Play(std::string_view clipName, bool restart) const {
    Player().Play(clipName, restart, -1);
}

float TestPlayControl::GetProperty(ShaderPropertyType /*type*/, int id, std::string_view name) const {
    // The speed is taken to be 1 at the start and is not read from the model. The others start
    // from the material, although changes are written to the property block.
    return name == SpeedProperty ? 1 : _skinningPlayer->mtrl->GetFloat(id);
}

void TestPlayControl::SetProperty(ShaderPropertyType type, int id, std::string_view name, const Value& value) {
    if (name == SpeedProperty) {
        _skinningPlayer->movieSpeedPercent = value.ToFloat();
    } else if (type == ShaderPropertyType::Float) {
        Player().GetPropertyBlock().SetFloat(id, value.ToFloat());
    } else {
        Player().GetPropertyBlock().SetColor(id, FromValue<Color>(value));
    }
}

// Keys act on release, so holding one down does not repeat it. At most one is handled per frame,
// and the earlier branch wins.
void TestPlayControl::HandleKeys() {
    if (Input::GetKeyUp(KeyCode::A)) {
        Play("stand", false);
    } else if (Input::GetKeyUp(KeyCode::S)) {
        Play("run", false);
        Player().GetPropertyBlock().SetColor("_Color", RandomColor());
    } else if (Input::GetKeyUp(KeyCode::D)) {
        Play("attack", true);
        isReceiveLight = !isReceiveLight;
        Player().GetPropertyBlock().SetInt("_IsReceiveLight", isReceiveLight);
    } else if (Input::GetKeyUp(KeyCode::E)) {
        Play("attack", true);
    } else if (Input::GetKeyUp(KeyCode::F)) {
        // The speed is applied before it grows: with the default, the first press sets 0.1 and the
        // second about 0.2.
        _skinningPlayer->SetMotionSpeed("run", test);
        test += 0.1f;
    } else if (Input::GetKeyUp(KeyCode::J) && _shaderMotionControl) {
        ToggleMotions();
    }
}

void TestPlayControl::ToggleMotions() {
    int index = 0;
    // The flag starts as true, so the first J plays `MotionsOut`. Both tables must have the same
    // length, because the conditional yields an array to loop over only if their types match.
    // Pressing J halfway turns each property round from its current value.
    for (const Motion& motion : _isMotionIn ? MotionsOut : MotionsIn)
        _shaderMotionControl->StartMotion(index++, motion.target, motion.seconds);
    _isMotionIn = !_isMotionIn;
}

void TestScript::Describe(TypeBuilder<TestScript>& type) {
    type.Base<Behaviour>();
}

void TestScript::Start() {
    // The corners run top left, bottom left, top right, bottom right, and the texture coordinates
    // must keep that order. The quad is 1 x 1, with the origin in the middle of its left edge.
    BuildQuad(*Require(GetComponent<MeshFilter>()).GetMesh(), {{{0, 0.5f}, {0, -0.5f}, {1, 0.5f}, {1, -0.5f}}},
              {{{0, 2}, {0, 0}, {2, 2}, {2, 0}}});
}

}  // namespace zorva
