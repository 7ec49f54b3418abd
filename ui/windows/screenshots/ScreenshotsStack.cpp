#include "ui/windows/screenshots/ScreenshotsStack.h"

#include <algorithm>

#include "base/TypeBuilder.h"
#include "engine/render/RenderTexture.h"

namespace zorva::ui {

void TextureInfoData::Describe(TypeBuilder<TextureInfoData>& type) {
    type.Constructor<>()
        .Field("textureName", &TextureInfoData::textureName)
        .Field("texture", &TextureInfoData::texture);
}

void ScreenshotsStack::Describe(TypeBuilder<ScreenshotsStack>& type) {
    type.Property("Count", &ScreenshotsStack::Count)
        .Method("Add", &ScreenshotsStack::Add)
        .Method("CheckHasTexture", &ScreenshotsStack::CheckHasTexture)
        .Method("GetTop", &ScreenshotsStack::GetTop)
        .Method("PopTop", &ScreenshotsStack::PopTop)
        .Method("RemoveWithKey", &ScreenshotsStack::RemoveWithKey)
        .Method("PopToKey", &ScreenshotsStack::PopToKey);
}

void ScreenshotsStack::Add(Picture info) {
    Require(info);
    list.push_back(std::move(info));
}

ScreenshotsStack::Picture ScreenshotsStack::PopTop() {
    Picture top = GetTop();
    if (top) list.pop_back();
    return top;
}

void ScreenshotsStack::RemoveWithKey(std::string_view name) {
    const auto found = Find(name);
    if (found == list.end()) return;
    engine::Destroy((*found)->texture.get());
    list.erase(found);
}

ScreenshotsStack::Picture ScreenshotsStack::PopToKey(std::string_view name) {
    if (!CheckHasTexture(name)) return nullptr;
    while (list.back()->textureName != name) DropTop();
    return list.back();
}

void ScreenshotsStack::Clear() {
    while (!list.empty()) DropTop();
}

std::vector<ScreenshotsStack::Picture>::const_iterator ScreenshotsStack::Find(std::string_view name) const {
    return std::ranges::find(list, name, &TextureInfoData::textureName);
}

void ScreenshotsStack::DropTop() {
    engine::Destroy(PopTop()->texture.get());
}

}  // namespace zorva::ui
