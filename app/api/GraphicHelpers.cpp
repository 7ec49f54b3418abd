/*
 * Gives scripts flat functions for images, sprite sheets, the font texture event and the outline
 * width, added to LuaManager as static methods. Most calls go straight to a widget or the engine
 * and leave nothing behind. The font callback is different: it stays in a static event of the text
 * class until another call replaces it or LuaManager closes.
 */
#include "app/api/ScriptHelpers.h"
#include "base/TypeBuilder.h"
#include "engine/ui/text/Text.h"
#include "scripting/host/LuaManager.h"
#include "ui/widgets/graphics/Effect.h"
#include "ui/widgets/graphics/ImageEx.h"

namespace zorva {

namespace {

// The two reference parameters are the results. An image without a sprite gets the size of a
// default-constructed rectangle.
void GetSpriteSize(engine::Image& com, float& width, float& height) {
    const engine::Rect rect = com.GetSprite() ? com.GetSprite()->GetRect() : engine::Rect();
    width = rect.width;
    height = rect.height;
}

void CacheSpriteSheetToLuaTable(ui::SpriteSheetData& sheetData, LuaTable& table) {
    // By a copy of the names: the table's metatable may run a script that changes the sheet.
    for (const std::string& name : sheetData.SpriteNames()) table.Set(name, sheetData.GetSprite(name));
}

void SetFontTextureRebuildCallback(const LuaFunctionPtr& call) {
    auto& rebuilt = engine::Text::FontTextureRebuilt();
    // Clearing first keeps one script callback at a time. A null `call` thus ends the
    // notifications, as the listener added next does nothing.
    rebuilt.Clear();
    rebuilt.Add([call](engine::Font* font, const std::vector<engine::Text*>& texts) {
        // Handles, since the script may keep the list.
        if (call) call->call(font, std::vector<Handle<engine::Text>>(texts.begin(), texts.end()));
    });
}

}  // namespace

void DescribeGraphicHelpers(TypeBuilder<LuaManager>& type) {
    // The listener holds a Lua function while the event is static, so it has to be dropped when
    // the VM goes.
    LuaManager::Closing().Add([] { engine::Text::FontTextureRebuilt().Clear(); });
    type.StaticMethod("SetImage", [](ui::ImageEx& com, engine::Sprite* sprite) { com.SetSprite(sprite); })
        .Named("com", "sprite")
        .StaticMethod("SetNativeSize", [](ui::ImageEx& com) { com.MakePixelPerfect(); })
        .Named("com")
        .StaticMethod("GetSpriteSize", &GetSpriteSize)
        .Named("com")
        .StaticMethod("CacheSpriteSheetToLuaTable", &CacheSpriteSheetToLuaTable)
        .Named("sheetData", "table")
        .StaticMethod("SetFontTextureRebuildCallback", &SetFontTextureRebuildCallback)
        .Named("call")
        .StaticMethod("SetOutlineWidth", [](float width) { ui::OutlineEx::WIDTH_RATE = width; })
        .Named("width");
}

}  // namespace zorva
