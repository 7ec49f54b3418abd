#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Value.h"
#include "engine/render/Sprite.h"

namespace zorva::ui {

class SpriteSheetData;
using SpriteSheetPtr = std::shared_ptr<SpriteSheetData>;

/// A loaded atlas: its texture, and its sprites by name. Shared by the images that show it and by a cache, which keeps
/// it under the atlas's path until its texture is gone.
class SpriteSheetData : public Object {
public:
    using SpriteMap = OrderedMap<std::string, Handle<engine::Sprite>>;

    static void Describe(TypeBuilder<SpriteSheetData>& type);

    /// Makes a sheet from the assets of an atlas, and caches it in place of any other for that path.
    static SpriteSheetPtr Get(std::string assetPath, const List& spriteArr);
    /// The cached sheet while its texture lives, else null.
    static SpriteSheetPtr TryGet(std::string_view assetPath);
    /// Drops the cached sheets whose texture is gone, or all.
    static void CheckUnusedCache(bool isForceClear);

    /// Replaces the sprites. The last asset that is no sprite is taken for the texture.
    void SetSprite(const List& spriteArr);
    engine::Sprite* GetSprite(std::string_view key) const;
    bool Contains(std::string_view key) const { return _dictName2Sprite.Contains(key); }
    const SpriteMap& GetDict() const { return _dictName2Sprite; }
    std::vector<std::string> SpriteNames() const { return _dictName2Sprite.Keys(); }
    std::vector<Handle<engine::Sprite>> Sprites() const;

    Handle<engine::Texture2D> MainTex;
    std::string Name;

private:
    static inline OrderedMap<std::string, SpriteSheetPtr> DictSpriteSheetData;

    SpriteMap _dictName2Sprite;
};

}  // namespace zorva::ui
