#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/ui/text/Font.h"
#include "ui/widgets/richtext/Symbols.h"

namespace zorva::ui::richtext {

/// Lists the fonts, pictures and cartoons that markup can name. It lies on the packaged template "SymbolTextInit",
/// which the first look-up loads; without that there are none. Of two with one name the first counts.
class SymbolTextInit : public engine::Component {
public:
    static void Describe(TypeBuilder<SymbolTextInit>& type);

    /// Each gives null for an unknown name.
    static engine::Font* GetFont(std::string_view name);
    static std::shared_ptr<ISprite> GetSprite(std::string_view name);
    static std::shared_ptr<Cartoon> GetCartoon(std::string_view name);
    /// Appends them all.
    static void GetCartoons(std::vector<std::shared_ptr<Cartoon>>& list);

    std::vector<Handle<engine::Font>> fonts;
    std::vector<Handle<engine::Sprite>> sprites;
    std::vector<std::shared_ptr<Cartoon>> cartoons;
};

}  // namespace zorva::ui::richtext
