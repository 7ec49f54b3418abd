/*
 * Looks up fonts, sprites and cartoons by name for rich text. The lists come from a component on a
 * resource object and are sorted into three tables, held by one engine service that all lookups
 * share.
 */
#include "ui/widgets/richtext/SymbolTextInit.h"

#include "base/TypeBuilder.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"

namespace zorva::ui::richtext {

namespace {

/// An engine service.
struct SymbolTables {
    // If the resource or its component is missing, the tables stay empty and each lookup by name
    // gives null.
    SymbolTables() {
        const auto* resource = engine::Resources::Load<engine::GameObject>("SymbolTextInit");
        if (const auto* lists = resource ? resource->GetComponent<SymbolTextInit>() : nullptr) init(*lists);
    }

    // Empty entries in the lists are skipped, so the tables hold no null when filled. Fonts and
    // sprites go by the asset's name, cartoons by their own `name` field.
    void init(const SymbolTextInit& lists) {
        for (const auto& font : lists.fonts) {
            if (font) Fonts.TryAdd(font->GetName(), font);
        }
        for (const auto& sprite : lists.sprites) {
            // The wrapper is made once here, so repeated lookups of a name share one object.
            if (sprite) Sprites.TryAdd(sprite->GetName(), std::make_shared<DSprite>(*sprite));
        }
        for (const auto& cartoon : lists.cartoons) {
            if (cartoon) Cartoons.TryAdd(cartoon->name, cartoon);
        }
    }

    OrderedMap<std::string, Handle<engine::Font>> Fonts;
    OrderedMap<std::string, std::shared_ptr<ISprite>> Sprites;
    OrderedMap<std::string, std::shared_ptr<Cartoon>> Cartoons;
};

// The member pointer selects the table, which lets one function serve all three. The symbol is
// returned by value, and an unknown name gives a null one.
template <class Symbol>
Symbol Find(OrderedMap<std::string, Symbol> SymbolTables::*table, std::string_view name) {
    const Symbol* found = (engine::Engine::Get<SymbolTables>().*table).Find(name);
    return found ? *found : nullptr;
}

}  // namespace

engine::Font* SymbolTextInit::GetFont(std::string_view name) {
    return Find(&SymbolTables::Fonts, name).get();
}

std::shared_ptr<ISprite> SymbolTextInit::GetSprite(std::string_view name) {
    return Find(&SymbolTables::Sprites, name);
}

std::shared_ptr<Cartoon> SymbolTextInit::GetCartoon(std::string_view name) {
    return Find(&SymbolTables::Cartoons, name);
}

void SymbolTextInit::GetCartoons(std::vector<std::shared_ptr<Cartoon>>& list) {
    // Appends in the table's order and leaves what `list` already holds.
    for (const auto& [name, cartoon] : engine::Engine::Get<SymbolTables>().Cartoons) list.push_back(cartoon);
}

void SymbolTextInit::Describe(TypeBuilder<SymbolTextInit>& type) {
    type.Base<Component>()
        .Field("fonts", &SymbolTextInit::fonts)
        .Field("sprites", &SymbolTextInit::sprites)
        .Field("cartoons", &SymbolTextInit::cartoons);
}

}  // namespace zorva::ui::richtext
