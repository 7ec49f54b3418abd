/*
 * Builds batches of map quads, caches sprites from loaded sheets and animates sprites by name. The
 * Create methods differ in template, batch size and set-up, and share CloneQuads, which returns
 * the clones inactive. LoadSprite queues a waiter per path; when the sheet arrives, OnSheetLoaded
 * first puts its sprites into the static AllSpites and then calls the waiters, who can thus find
 * them. WorldMapBaseSprite looks its names up in that same cache and gets its steps through
 * WorldMapUpdateManager.
 */
#include "world/map/WorldMapController.h"

#include "base/TypeBuilder.h"
#include "engine/device/Console.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "net/commands/AppFrame.h"
#include "resources/AssetManager.h"
#include "scripting/host/LuaManager.h"
#include "world/map/GeomUtil.h"

namespace zorva {

using namespace engine;

namespace {

/// What all the clones of a batch have in common.
struct Batch {
    const Handle<GameObject>& original;
    int count;
    GameObject* atlas;
    int pixelsPerUnit;
};

template <class Quad, class SetUp>
WorldMapController::Clones CloneQuads(const Batch& batch, SetUp setUp) {
    Require(batch.original->GetComponent<Quad>());
    WorldMapController::Clones clones;
    for (int made = 0; made < batch.count; ++made) {
        GameObject* clone = clones.emplace_back(Instantiate(&*batch.original));
        Quad& quad = Require(clone->GetComponent<Quad>());
        quad.PixelsPreUnit = batch.pixelsPerUnit;
        quad.TexturePackPrefab = batch.atlas;
        // Runs after the scale and the atlas are set, because it may call ReInit, and before the
        // clone is switched off.
        setUp(quad);
        clone->SetActive(false);
    }
    return clones;
}

void ShowFrames(QuadSprite& quad, const SpriteNameList& names, int originX, int originY) {
    quad.SpriteNames = names;
    quad.SourceOrigin = Vector2(originX, originY);
    quad.ReInit();
}

/// A sheet is known by any of its sprites, so the first known one ends the walk.
void CacheSprites(const List& assets) {
    for (const Value& asset : assets) {
        Sprite* sprite = asset.TryAs<Sprite>();
        if (!sprite) continue;
        const Value key = sprite->GetName() + ".png";
        if (WorldMapController::FindSprite(key)) return;
        // Set replaces what is there: the key may still stand for a sprite that has been unloaded,
        // which FindSprite reports as null.
        WorldMapController::AllSpites->Set(key, sprite);
    }
}

}  // namespace

void WorldMapController::Describe(TypeBuilder<WorldMapController>& type) {
    type.Base<Behaviour>()
        .Field("TileQuad", &WorldMapController::TileQuad)
        .Field("TileQuadDec", &WorldMapController::TileQuadDec)
        .Field("TileBuilding", &WorldMapController::TileBuilding)
        .Field("PoolAddStep", &WorldMapController::PoolAddStep)
        .Field("PoolSpecialAddStep", &WorldMapController::PoolSpecialAddStep)
        .Field("PixelPreMeter", &WorldMapController::PixelPreMeter)
        .StaticField("AllSpites", &AllSpites)
        .Method("LoadSprite", &WorldMapController::LoadSprite, {nullptr, nullptr, false})
        .Method("SetTilesPosition", &WorldMapController::SetTilesPosition)
        .Method("CreateBackQuad", &WorldMapController::CreateBackQuad)
        .Method("CreateDecQuad", &WorldMapController::CreateDecQuad)
        .Method("CreateBuildingQuad", &WorldMapController::CreateBuildingQuad)
        .Method("CreateMonsterQuad", &WorldMapController::CreateMonsterQuad)
        .Method("CreateWonderQuad", &WorldMapController::CreateWonderQuad)
        .Method("MapMoveSend", &WorldMapController::MapMoveSend, {0})
        .Method("Clear", &WorldMapController::Clear);
    type.Field("SpriteNames", &WorldMapController::SpriteNames).Transient();
}

Sprite* WorldMapController::FindSprite(const Value& key) {
    return Require(AllSpites).Get(key).TryAs<Sprite>();
}

void WorldMapController::LoadSprite(const std::string& path, Callback action, Value parm, bool priority) {
    // Queued before the load is started, so that a completion which comes at once already finds
    // it. Without an action the sheet is still loaded and cached.
    if (action) spriteActList[path].push_back({std::move(action), std::move(parm)});
    const Callback completion(this, &WorldMapController::OnSheetLoaded);
    if (priority) {
        AssetManager::LoadSpritesAsset(path, completion, path);
    } else {
        AssetManager::LoadAssetBackground(path, completion, path, true, 0);
    }
}

void WorldMapController::OnSheetLoaded(const Value& assets, const std::string& path) {
    if (const ListPtr list = assets.AsList()) CacheSprites(*list);
    std::vector<Waiter>* waiting = spriteActList.Find(path);
    if (!waiting) return;
    // The queue is emptied before the first call: an action that asks for the same path again then
    // joins a new queue instead of changing the one being walked, and a second load of this path
    // finds nobody left to call twice.
    for (const Waiter& waiter : std::exchange(*waiting, {})) {
        RunGuarded("LoadSprite", [&] { waiter.action(path, waiter.parm); });
    }
}

void WorldMapController::SetTilesPosition(const LuaTable& tiles, const LuaTable& postions) {
    for (int place = 1, count = tiles.Length(); place <= count; ++place) {
        // Lua counts from 1, so tile 3 takes its x and y from entries 5 and 6.
        const auto x = static_cast<float>(postions.Get(2 * place - 1).AsDouble());
        const auto y = static_cast<float>(postions.Get(2 * place).AsDouble());
        // The depth grows by 0.1 per unit of y; the tiny share of x gives tiles of one row
        // different depths, the right one being nearer. At x 100 and y 20 it is 2 - 0.0001 =
        // 1.9999.
        Require(tiles.Get(place).As<Transform>()).SetPosition({x, y, 0.1f * y - 0.000001f * x});
    }
}

WorldMapController::Clones WorldMapController::CreateBackQuad(const std::string& terrianImgName, GameObject* atlas,
                                                              int pixelPreMeter) {
    const size_t mark = terrianImgName.find("1-1");
    // The mark must come after the first character: a name like "a1-1" gets PoolSpecialAddStep,
    // while "1-1a", where it is found at 0, gets PoolAddStep.
    const int count = mark != std::string::npos && mark > 0 ? PoolSpecialAddStep : PoolAddStep;
    return CloneQuads<QuadTile>({TileQuad, count, atlas, pixelPreMeter}, [&](QuadTile& tile) {
        tile.TileResName = terrianImgName;
        tile.ReInit();
    });
}

WorldMapController::Clones WorldMapController::CreateDecQuad(const SpriteNameList& decImgName, GameObject* atlas,
                                                             bool /*isSoil*/, int vx, int vy, int pixelPreMeter) {
    return CloneQuads<QuadSprite>({TileQuadDec, PoolAddStep, atlas, pixelPreMeter},
                                  [&](QuadSprite& quad) { ShowFrames(quad, decImgName, vx, vy); });
}

WorldMapController::Clones WorldMapController::CreateBuildingQuad(const SpriteNameList& imgName, GameObject* atlas,
                                                                  int pixelPreMeter) {
    return CloneQuads<QuadSprite>({TileBuilding, PoolAddStep, atlas, pixelPreMeter},
                                  [&](QuadSprite& quad) { quad.SpriteNames = imgName; });
}

WorldMapController::Clones WorldMapController::CreateMonsterQuad(const SpriteNameList& imgName, int pixelPreMeter,
                                                                 int vx, int vy, GameObject* atlas) {
    return CloneQuads<QuadSprite>({TileBuilding, PoolAddStep, atlas, pixelPreMeter}, [&](QuadSprite& quad) {
        // Monsters share the template of the buildings, so the quad is switched on here whatever
        // the template says.
        quad.SetEnabled(true);
        ShowFrames(quad, imgName, vx, vy);
    });
}

WorldMapController::Clones WorldMapController::CreateWonderQuad(const SpriteNameList& imgName, int vx, int vy,
                                                                GameObject* atlas, int pixelPreMeter, int num) {
    return CloneQuads<QuadSprite>({TileBuilding, num, atlas, pixelPreMeter},
                                  [&](QuadSprite& quad) { ShowFrames(quad, imgName, vx, vy); });
}

void WorldMapController::MapMoveSend(int moduleId, int cmd, int k, int x, int y, const std::vector<int>& xList,
                                     const std::vector<int>& yList, bool showLoading, int duration, int onlyElems) {
    const ListPtr coordIds = MakeList();
    for (size_t index = 0; index < xList.size(); ++index)
        coordIds->push_back(GeomUtil::ConvertPointToKey(xList[index], At(yList, index)));
    const TablePtr body = MakeTable({{"k", k}, {"x", x}, {"y", y}, {"coordIds", coordIds}, {"onlyElems", onlyElems}});

    const LuaTablePtr clientData = LuaManager::CreatLuaTable();
    if (clientData) {
        for (const char* name : {"x", "y", "onlyElems"}) clientData->Set(name, body->Get(name));
    }
    net::AppFrame::instance().SimpleInstrSend(moduleId, cmd, body, clientData, showLoading, duration);
}

void WorldMapController::Clear() {
    Require(AllSpites).Clear();
    if (SpriteNames) SpriteNames->clear();
    // A load that is still under way is not stopped: it can fill the cache again but finds none of
    // the old waiters.
    spriteActList.Clear();
}

void WorldMapBaseSprite::Describe(TypeBuilder<WorldMapBaseSprite>& type) {
    type.Base<WorldMapBaseQuad>()
        .Field("spriteRenderer", &WorldMapBaseSprite::spriteRenderer)
        .Field("frameIndex", &WorldMapBaseSprite::frameIndex)
        .Field("frameTime", &WorldMapBaseSprite::frameTime)
        .Field("spriteNames", &WorldMapBaseSprite::spriteNames)
        .Method("ChangeSprite", &WorldMapBaseSprite::ChangeSprite)
        .Method("Clear", &WorldMapBaseSprite::Clear);
}

void WorldMapBaseSprite::ChangeSprite(std::vector<Value> names) {
    spriteNames = std::move(names);
    waitTime = 0;
    frameIndex = 0;
    if (spriteNames.empty()) {
        if (spriteRenderer) spriteRenderer->sprite.reset();
        return Clear();
    }
    // Show relies on a renderer. Without one the names are kept, but nothing is drawn or started.
    if (!spriteRenderer) return;
    Show(spriteNames.front());
    if (spriteNames.size() == 1) return Clear();
    isAnimation = true;
    // Going from one animation to another needs no removal first, as a quad already in the list
    // keeps its place.
    WorldMapUpdateManager::AddItem(*this);
}

void WorldMapBaseSprite::UpdateHandler() {
    if (!isAnimation || !spriteRenderer || !spriteRenderer->IsVisible()) return;
    // Time counts only while the sprite is visible, so a hidden animation goes on where it
    // stopped.
    waitTime += Time::GetDeltaTime();
    if (waitTime < frameTime) return;
    // frameIndex is the frame to show next and stands one past the end after the last: with three
    // names, 3 becomes 0 here. The test also catches an index set too high from outside.
    if (frameIndex >= std::ssize(spriteNames)) frameIndex = 0;
    // Time beyond frameTime is dropped, so a long frame moves the animation on by one picture at
    // most.
    waitTime = 0;
    Show(At(spriteNames, frameIndex));
    ++frameIndex;
}

void WorldMapBaseSprite::Clear() {
    isAnimation = false;
    WorldMapUpdateManager::RemoveItem(*this);
}

void WorldMapBaseSprite::Show(const Value& name) {
    if (Sprite* sprite = WorldMapController::FindSprite(name)) spriteRenderer->sprite = sprite;
}

}  // namespace zorva
