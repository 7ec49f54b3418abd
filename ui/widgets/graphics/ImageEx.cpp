/*
 * Shows a sprite by name, taken from the atlas at hand or else asked of UISpriteLoader, and
 * applies the gray material. The name is stored, so SetAtlas can look it up again when a sheet is
 * set after it. A request for the native size waits in IsNeedSetPixelPerfect until _onLoadSprite
 * uses it up.
 */
#include "ui/widgets/graphics/ImageEx.h"

#include "base/TypeBuilder.h"
#include "ui/widgets/graphics/SharedMaterials.h"
#include "ui/widgets/graphics/UISpriteLoader.h"

namespace zorva::ui {

std::string ImageEx::GetSpriteName() const {
    // While a load is under way this still names the old sprite; GetCachedSpriteName already gives
    // the new name.
    return GetSprite() ? GetSprite()->GetName() : _spriteName;
}

void ImageEx::SetSpriteName(std::string value) {
    static const Callback OnLoadSpriteAct(&_onLoadSprite);
    // Stored first: the loader goes by the stored name, and may answer at once.
    _spriteName = std::move(value);
    // A waiting request belonged to the earlier name, so MakePixelPerfect has to follow
    // SetSpriteName to affect a sprite that arrives later.
    IsNeedSetPixelPerfect = false;
    if (_spriteName.empty()) {
        SetSprite(nullptr);
    } else if (!TrySetSpriteByName(_spriteName)) {
        UISpriteLoader::LoadSpriteBySpriteName(this, _spriteName, OnLoadSpriteAct, this);
    }
}

void ImageEx::_onLoadSprite(const Value& /*sheet*/, const Value& param) {
    auto* image = param.TryAs<ImageEx>();
    // The exchange lets a request count once: further loads leave the size alone until
    // MakePixelPerfect is called again.
    if (image && std::exchange(image->IsNeedSetPixelPerfect, false)) image->SetNativeSize();
}

bool ImageEx::TrySetSpriteByName(std::string_view value) {
    // The sprites of an atlas that has been unloaded are gone, though their names are still listed.
    engine::Sprite* named = _atlas ? _atlas->GetSprite(value) : nullptr;
    if (named) SetSprite(named);
    return named != nullptr;
}

void ImageEx::SetAtlas(SpriteSheetPtr sheet) {
    _atlas = std::move(sheet);
    // A miss keeps the present sprite and starts no load.
    if (!_spriteName.empty()) TrySetSpriteByName(_spriteName);
}

void ImageEx::SetSpriteToHD() {
    UISpriteLoader::SetSpriteToHD(this);
}

void ImageEx::SetGrayMat(bool value) {
    if (engine::Assign(_isGrayMat, value)) GrayMaterials::SetGraphicGray(*this, value);
}

void ImageEx::MakePixelPerfect() {
    IsNeedSetPixelPerfect = true;
    SetNativeSize();
}

void ImageEx::Start() {
    if (!DisabledDymanicHD) SetSpriteToHD();
    // SetGrayMat acts only on a change, so a gray flag that was stored with the object takes
    // effect here.
    GrayMaterials::SetGraphicGray(*this, _isGrayMat);
}

void ImageEx::OnPopulateMesh(engine::MeshBuilder& mesh) {
    if (GetSprite() || !IsEmptyWhenNoSprite) Image::OnPopulateMesh(mesh);
}

// `spritePath` can only be read. An absent `spriteName` counts as empty and so clears the sprite.
void ImageEx::Describe(TypeBuilder<ImageEx>& type) {
    type.Base<Image>()
        .Field("needReloadMin", &ImageEx::needReloadMin)
        .Field("IsEmptyWhenNoSprite", &ImageEx::IsEmptyWhenNoSprite)
        .Field("DisabledDymanicHD", &ImageEx::DisabledDymanicHD)
        .Field("AtlasPath", &ImageEx::AtlasPath)
        .Field("m_spritePath", &ImageEx::m_spritePath)
        .Hidden()
        .Property("spritePath", [](const ImageEx& self) { return self.m_spritePath; })
        .Property("IsGrayMat", &ImageEx::IsGrayMat, &ImageEx::SetGrayMat)
        .Stored()
        .Property("atlas", &ImageEx::GetAtlas, &ImageEx::SetAtlas)
        .Property("spriteName", &ImageEx::GetSpriteName,
                  [](ImageEx& self, std::optional<std::string> name) { self.SetSpriteName(name.value_or("")); })
        .Property(
            "alpha", [](const ImageEx& self) { return self.GetColor().a; },
            [](ImageEx& self, float alpha) { self.SetColor(self.GetColor().WithAlpha(alpha)); })
        .Method("GetCachedSpriteName", &ImageEx::GetCachedSpriteName)
        .Method("SetSprite", &ImageEx::SetSprite)
        .Method("TrySetSpriteByName", &ImageEx::TrySetSpriteByName)
        .Method("MakePixelPerfect", &ImageEx::MakePixelPerfect)
        .Method("SetSpriteToHD", &ImageEx::SetSpriteToHD);
    // Scripts may call these, which do nothing.
    for (const char* name :
         {"SetSpriteToSD", "SetSpriteToSDByPath", "SetSpriteToHDByPath", "OnBeforeSerialize", "OnAfterDeserialize"}) {
        type.Method(name, [](ImageEx&, const Rest&) {});
    }
}

}  // namespace zorva::ui
