#pragma once

#include <string>
#include <vector>

#include "base/Handle.h"

namespace zorva::engine {
class RenderTexture;
}

namespace zorva::ui {

/// A captured picture and the path of the window that it was taken for. Shared.
struct TextureInfoData : Object {
    static void Describe(TypeBuilder<TextureInfoData>& type);

    std::string textureName;
    Handle<engine::RenderTexture> texture;
};

/// The backgrounds of the open windows, oldest first. It destroys the texture of a picture that it drops.
class ScreenshotsStack : public Object {
public:
    using Picture = std::shared_ptr<TextureInfoData>;

    static void Describe(TypeBuilder<ScreenshotsStack>& type);

    /// Throws for null.
    void Add(Picture info);
    int Count() const { return static_cast<int>(list.size()); }
    bool CheckHasTexture(std::string_view name) const { return Find(name) != list.end(); }
    Picture GetTop() const { return list.empty() ? nullptr : list.back(); }
    /// The texture is the caller's from then on.
    Picture PopTop();
    void RemoveWithKey(std::string_view name);
    /// Drops the pictures above the named one and gives that. Without one it drops nothing and gives null.
    Picture PopToKey(std::string_view name);
    void Clear();

private:
    std::vector<Picture>::const_iterator Find(std::string_view name) const;
    void DropTop();

    std::vector<Picture> list;
};

}  // namespace zorva::ui
