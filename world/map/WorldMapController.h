#pragma once

#include "base/Callback.h"
#include "world/map/QuadSprite.h"

namespace zorva {

class LuaTable;

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

/// The scripts' tool for building the world map: it clones quads in batches, places tiles, loads sprite sheets and asks
/// the server for cells. The map's scene carries one.
class WorldMapController final : public engine::Behaviour {
public:
    /// Inactive top-level objects, for the scripts' pools.
    using Clones = std::vector<engine::GameObject*>;

    static void Describe(TypeBuilder<WorldMapController>& type);

    /// Every sprite that `LoadSprite` has brought, by its name and ".png".
    static inline TablePtr AllSpites = MakeTable();
    /// Null also for one that has been unloaded.
    static engine::Sprite* FindSprite(const Value& key);

    /// Calls `action(path, parm)` once the sheet's sprites are in `AllSpites`; never if it can't be loaded.
    void LoadSprite(const std::string& path, Callback action, Value parm, bool priority = false);
    /// Moves the transforms to pairs of x and y, at a depth that puts higher rows behind.
    void SetTilesPosition(const LuaTable& tiles, const LuaTable& postions);

    Clones CreateBackQuad(const std::string& terrianImgName, engine::GameObject* atlas, int pixelPreMeter);
    Clones CreateDecQuad(const SpriteNameList& decImgName, engine::GameObject* atlas, bool isSoil, int vx, int vy,
                         int pixelPreMeter);
    /// These still need their `ReInit`.
    Clones CreateBuildingQuad(const SpriteNameList& imgName, engine::GameObject* atlas, int pixelPreMeter);
    Clones CreateMonsterQuad(const SpriteNameList& imgName, int pixelPreMeter, int vx, int vy,
                             engine::GameObject* atlas);
    Clones CreateWonderQuad(const SpriteNameList& imgName, int vx, int vy, engine::GameObject* atlas, int pixelPreMeter,
                            int num);

    /// Requests the cells of the two lists. The answer's client data has `x`, `y` and `onlyElems`.
    void MapMoveSend(int moduleId, int cmd, int k, int x, int y, const std::vector<int>& xList,
                     const std::vector<int>& yList, bool showLoading, int duration, int onlyElems = 0);
    /// Forgets the sprites, for all controllers, and whoever waits for some.
    void Clear();

    // The templates: the first has a QuadTile, the others a QuadSprite.
    Handle<engine::GameObject> TileQuad;
    Handle<engine::GameObject> TileQuadDec;
    Handle<engine::GameObject> TileBuilding;
    /// The size of a batch; the second is for the commonest tiles, which have "1-1" inside their name.
    int PoolAddStep = 10;
    int PoolSpecialAddStep = 10;
    // For the scripts.
    int PixelPreMeter = 256;
    ListPtr SpriteNames = MakeList();

private:
    struct Waiter {
        Callback action;
        Value parm;
    };

    void OnSheetLoaded(const Value& assets, const std::string& path);

    OrderedMap<std::string, std::vector<Waiter>> spriteActList;
};

/// Shows sprites of the controller's cache on a sprite renderer: one, or several in a loop while a camera sees it.
class WorldMapBaseSprite final : public WorldMapBaseQuad {
public:
    static void Describe(TypeBuilder<WorldMapBaseSprite>& type);

    /// A name that the cache lacks leaves the sprite as it is; no names at all remove it.
    void ChangeSprite(std::vector<Value> names);
    void UpdateHandler() override;
    /// Stops the animation.
    void Clear();

    Handle<engine::SpriteRenderer> spriteRenderer;
    int frameIndex = 0;
    float frameTime = 0.1f;
    /// Texts, kept in the form of the cache's keys.
    std::vector<Value> spriteNames;

private:
    void Show(const Value& name);

    bool isAnimation = false;
    float waitTime = 0;
};

}  // namespace zorva
