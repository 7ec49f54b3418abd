/*
 * Turns the list of assets loaded for an atlas into a sheet of named sprites, and keeps the sheets
 * in a static map by path. Get fills and stores a sheet, and TryGet hands it out while its texture
 * lives. The map only shares ownership, so a sheet dropped from it lives on for those who still
 * hold it.
 */
#include "ui/widgets/graphics/SpriteSheetData.h"

#include "base/TypeBuilder.h"

namespace zorva::ui {

SpriteSheetPtr SpriteSheetData::Get(std::string assetPath, const List& spriteArr) {
    auto sheet = std::make_shared<SpriteSheetData>();
    sheet->SetSprite(spriteArr);
    return DictSpriteSheetData.Set(std::move(assetPath), std::move(sheet));
}

SpriteSheetPtr SpriteSheetData::TryGet(std::string_view assetPath) {
    const SpriteSheetPtr* sheet = DictSpriteSheetData.Find(assetPath);
    // MainTex decides whether a sheet may stay. One made from a list without a Texture2D is
    // therefore dropped at the first TryGet.
    if (sheet && (*sheet)->MainTex) return *sheet;
    DictSpriteSheetData.Remove(assetPath);
    return nullptr;
}

void SpriteSheetData::CheckUnusedCache(bool isForceClear) {
    for (const auto& [path, sheet] : DictSpriteSheetData) {
        if (isForceClear || !sheet->MainTex) DictSpriteSheetData.Remove(path);
    }
}

void SpriteSheetData::SetSprite(const List& spriteArr) {
    // Only the sprites are cleared here. MainTex and Name keep their values if the new list holds
    // nothing but sprites.
    _dictName2Sprite.Clear();
    for (const Value& asset : spriteArr) {
        if (auto* sprite = asset.TryAs<engine::Sprite>()) {
            _dictName2Sprite.Set(sprite->GetName(), sprite);
        } else if (const auto* other = asset.TryAs<engine::EngineObject>()) {
            MainTex = asset.TryAs<engine::Texture2D>();
            Name = other->GetName();
        }
    }
}

engine::Sprite* SpriteSheetData::GetSprite(std::string_view key) const {
    const Handle<engine::Sprite>* sprite = _dictName2Sprite.Find(key);
    return sprite ? sprite->get() : nullptr;
}

std::vector<Handle<engine::Sprite>> SpriteSheetData::Sprites() const {
    std::vector<Handle<engine::Sprite>> sprites;
    for (const auto& [name, sprite] : _dictName2Sprite) sprites.push_back(sprite);
    return sprites;
}

// The optional key lets scripts pass nil, which gives null or false without a lookup.
void SpriteSheetData::Describe(TypeBuilder<SpriteSheetData>& type) {
    using Key = std::optional<std::string_view>;
    type.StaticMethod("CheckUnusedCache", &CheckUnusedCache, {false})
        .Field("MainTex", &SpriteSheetData::MainTex)
        .Field("Name", &SpriteSheetData::Name)
        .Property("SpriteNames", &SpriteSheetData::SpriteNames)
        .Property("Sprites", &SpriteSheetData::Sprites)
        .Method("GetDict", &SpriteSheetData::GetDict)
        .Method("SetSprite", &SpriteSheetData::SetSprite)
        .Method("GetSprite", [](SpriteSheetData& self, Key key) { return key ? self.GetSprite(*key) : nullptr; })
        .Method("Contains", [](SpriteSheetData& self, Key key) { return key && self.Contains(*key); });
}

}  // namespace zorva::ui
