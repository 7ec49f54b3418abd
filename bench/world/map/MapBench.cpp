/*
 * Measures which share of a frame's time the CPU spends on a busy world map of animated quads and
 * march lines. The quads share one atlas object, built here from a JSON text instead of a content
 * file. A frame runs the two static updates of the map's components and then the engine's step;
 * one such frame passes untimed before the measured one.
 */
#include "bench/support/Ratio.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "world/WorldTypes.h"
#include "world/map/LineSegmentSetting.h"
#include "world/map/QuadSprite.h"

namespace zorva {
namespace {

using namespace engine;

constexpr double FrameSeconds = 1.0 / 30;

GameObject* MakeAtlas() {
    constexpr std::string_view Frame = R"({"frame": {"x": 0, "y": 0, "w": 64, "h": 64}, "rotated": false,
        "trimmed": false, "spriteSourceSize": {"x": 0, "y": 0}, "sourceSize": {"w": 64, "h": 64}})";
    auto* atlas = GameObject::Create()->AddComponent<TexturePackMaterial>();
    atlas->material = Material::BuiltIn("Sprites/Default");
    // The doubled braces stand for single ones in the result, and {0} puts the same rectangle in
    // twice. So the two pictures differ in name only, which is enough to make a quad switch
    // between them.
    atlas->textureJsonConfig = fmt::format(
        R"({{"meta": {{"size": {{"w": 64, "h": 64}}}}, "frames": {{"walk_0": {0}, "walk_1": {0}}}}})", Frame);
    return atlas->GetGameObject();
}

void AddQuad(GameObject* atlas, Vector2 place) {
    auto* quad = GameObject::Create()->AddComponent<QuadSprite>();
    // The depth follows the row: a quad at y = -10 gets z = -1, so lower rows lie nearer to the
    // camera at z = -50.
    quad->GetTransform()->SetPosition(Vector3(place, place.y / 10));
    quad->TexturePackPrefab = atlas;
    quad->SpriteNames = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"walk_0", "walk_1"});
    quad->FPS = 60;
    // Comes after the atlas, the names and the rate are set, so that it finds them all.
    quad->ReInit();
}

void AddLine(float x) {
    GameObject* object = GameObject::Create();
    // The child and the mesh components are in place before the line component is added and set
    // up.
    GameObject::Create("ArmyObject", object->GetTransform());
    object->AddComponent<MeshFilter>();
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::BuiltIn("Map/MarchLine"));
    object->GetComponent<MeshRenderer>()->sortingOrder = 1;
    auto* line = object->AddComponent<LineSegmentSetting>();
    line->SetPosition(x, 0, 100 - x, 90, 0, 90);
    line->SetArmyTime(0, 1e6, 1e6, 100);
}

/// Whole frames, without rasterising, in which everything is in view and every quad changes its picture.
double ShareOfFrame() {
    Engine engine;
    RegisterWorldTypes();
    Camera* camera = GameObject::Create()->AddComponent<Camera>();
    camera->orthographic = true;
    // Half the height of the view: around y = -25 it shows y from -65 to 15, which takes in the
    // quads' rows from 0 down to -49.
    camera->orthographicSize = 40;
    camera->GetTransform()->SetPosition({50, -25, -50});
    GameObject* atlas = MakeAtlas();
    // A hundred to a row, by whole-number division: quad 4999 lands at (99, -49).
    for (int index = 0; index < 5000; ++index) AddQuad(atlas, Vector2(index % 100, -(index / 100)));
    // The lines start 0.2 apart, from 0 to 99.8, across the width of the quads.
    for (int index = 0; index < 500; ++index) AddLine(index / 5.0f);
    const auto frame = [&] {
        ThreadMonoBehavior::StaticUpdate();
        WorldMapUpdateManager::Update();
        engine.Step(FrameSeconds);
    };
    frame();
    return bench::CpuSeconds(frame) / FrameSeconds;
}

const bench::Ratio map("world: 5,000 animated quads and 500 march lines, share of a frame", bench::AtMost(0.15),
                       ShareOfFrame);

}  // namespace
}  // namespace zorva
