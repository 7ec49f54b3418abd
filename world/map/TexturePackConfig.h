#pragma once

#include <string>
#include <string_view>

#include "base/OrderedMap.h"
#include "engine/scene/Component.h"

namespace zorva {

namespace engine {
class Material;
}

/// Where each named sprite lies in an atlas, read from JSON in the "hash" layout of sprite packers. Shared by the quads
/// that use the atlas.
class TexturePackConfig final : public Object {
public:
    /// In pixels, with y downwards.
    struct Frame : Object {
        static void Describe(TypeBuilder<Frame>& type);

        /// The top-left corner in the atlas, and the upright size.
        int x = 0, y = 0, w = 0, h = 0;
        /// The top-left corner inside the untrimmed sprite, and that sprite's size.
        int source_x = 0, source_y = 0, source_w = 0, source_h = 0;
        /// Stored a quarter turn clockwise.
        bool rotated = false;
        bool trimmed = false;
    };

    static void Describe(TypeBuilder<TexturePackConfig>& type);

    explicit TexturePackConfig(std::string_view RawJsonData) { ParseConfig(RawJsonData); }

    /// Throws for a member that is missing or of the wrong kind, keeping the frames before it.
    void ParseConfig(std::string_view RawJsonData);
    /// Null for an unknown name.
    Frame* GetFrameInfoByName(std::string_view frameName) const;
    int TextureWidth() const { return _TextureWidth; }
    int TextureHeight() const { return _TextureHeight; }

    /// The texture coordinates of a point of the upright sprite, given in 0..1 from its top-left corner.
    engine::Vector2 UvOf(const Frame& frame, engine::Vector2 point) const;

private:
    OrderedMap<std::string, std::shared_ptr<Frame>> FramesTable;
    int _TextureWidth = 0;
    int _TextureHeight = 0;
};

/// Makes its object the template of an atlas. The description is cached under the material's name.
class TexturePackMaterial final : public engine::Component {
public:
    static void Describe(TypeBuilder<TexturePackMaterial>& type);

    Handle<engine::Material> material;
    std::string textureJsonConfig;
};

}  // namespace zorva
