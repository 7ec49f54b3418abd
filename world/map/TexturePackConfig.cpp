/*
 * Reads an atlas description from JSON into frames that are looked up by name, and maps points of
 * a frame to texture coordinates. ParseConfig copies the JSON into a tree of tables, then reads
 * the texture size and the frames from it. UvOf divides by that size, so parsing has to come
 * first.
 */
#include "world/map/TexturePackConfig.h"

#include "base/TypeBuilder.h"
#include "core/convert/SamePropertyObjectUtil.h"
#include "core/json/JSONNode.h"
#include "engine/render/Material.h"
#include "scripting/host/ScriptData.h"

namespace zorva {

using engine::Vector2;

namespace {

// Stops at a missing member and names it, rather than letting a default pass for a real number.
const Value& Member(const Value& object, std::string_view name) {
    const Value& member = Require(object.AsTable()).Get(name);
    if (member.IsAbsent()) Throw<FormatError>("The atlas description lacks \"{}\"", name);
    return member;
}

// The group "frame" is the place in the atlas, "spriteSourceSize" the trimmed picture's offset in
// the untrimmed sprite, and "sourceSize" the untrimmed size.
std::shared_ptr<TexturePackConfig::Frame> ReadFrame(const Value& entry) {
    const auto number = [&](std::string_view group, std::string_view name) {
        return Member(Member(entry, group), name).AsInt32();
    };
    auto frame = std::make_shared<TexturePackConfig::Frame>();
    frame->x = number("frame", "x");
    frame->y = number("frame", "y");
    frame->w = number("frame", "w");
    frame->h = number("frame", "h");
    frame->source_x = number("spriteSourceSize", "x");
    frame->source_y = number("spriteSourceSize", "y");
    frame->source_w = number("sourceSize", "w");
    frame->source_h = number("sourceSize", "h");
    frame->rotated = Member(entry, "rotated").AsBool();
    frame->trimmed = Member(entry, "trimmed").AsBool();
    return frame;
}

}  // namespace

void TexturePackConfig::ParseConfig(std::string_view RawJsonData) {
    // The old frames go first, so a description that fails to parse does not leave them behind.
    FramesTable.Clear();
    const Value root = MakeTable();
    // A description comes with the downloaded resources: what its decode would build is counted first.
    ScriptData::RequireDecodable(RawJsonData, ScriptData::Decoder::Tree);
    const JSONNode json = JSON::Parse(RawJsonData);
    // Text whose root is not an object leaves the tree empty, and the search for "meta" below then
    // reports the failure.
    if (!json.IsAbsent() && json.IsObject()) SamePropertyObjectUtil::CopyJsonToHashtable(json, root.AsTable());

    const Value& size = Member(Member(root, "meta"), "size");
    _TextureWidth = Member(size, "w").AsInt32();
    _TextureHeight = Member(size, "h").AsInt32();
    for (const auto& [name, entry] : *Member(root, "frames").AsTable())
        FramesTable.Add(name.AsText(), ReadFrame(entry));
}

TexturePackConfig::Frame* TexturePackConfig::GetFrameInfoByName(std::string_view frameName) const {
    const std::shared_ptr<Frame>* frame = FramesTable.Find(frameName);
    // The table keeps ownership. A caller must not hold the pointer across another ParseConfig,
    // which clears the table.
    return frame ? frame->get() : nullptr;
}

// The point runs from (0, 0) at the upright sprite's top-left corner to (1, 1) at its
// bottom-right.
Vector2 TexturePackConfig::UvOf(const Frame& frame, Vector2 point) const {
    const Vector2 atlas(_TextureWidth, _TextureHeight);
    const Vector2 upright = point * Vector2(frame.w, frame.h);
    // A rotated frame lies in the atlas turned a quarter clockwise, h wide and w high, while w and
    // h stay the upright sizes. For x 100, y 50, w 30 and h 20, the top-left corner is at pixel
    // (120, 50) and the top-right at (120, 80).
    const Vector2 pixel =
        Vector2(frame.x, frame.y) + (frame.rotated ? Vector2(frame.h - upright.y, upright.x) : upright);
    // Pixels count down from the top and v up from the bottom: in a 200 by 100 atlas, pixel (120,
    // 50) becomes (0.6, 0.5).
    return Vector2(pixel.x, atlas.y - pixel.y) / atlas;
}

void TexturePackConfig::Frame::Describe(TypeBuilder<Frame>& type) {
    type.Field("x", &Frame::x)
        .Field("y", &Frame::y)
        .Field("w", &Frame::w)
        .Field("h", &Frame::h)
        .Field("source_x", &Frame::source_x)
        .Field("source_y", &Frame::source_y)
        .Field("source_w", &Frame::source_w)
        .Field("source_h", &Frame::source_h)
        .Field("rotated", &Frame::rotated)
        .Field("trimmed", &Frame::trimmed);
}

void TexturePackConfig::Describe(TypeBuilder<TexturePackConfig>& type) {
    type.Property("TextureWidth", &TexturePackConfig::TextureWidth)
        .Property("TextureHeight", &TexturePackConfig::TextureHeight)
        .Method("GetFrameInfoByName", &TexturePackConfig::GetFrameInfoByName);
}

void TexturePackMaterial::Describe(TypeBuilder<TexturePackMaterial>& type) {
    type.Base<engine::Component>()
        .Field("material", &TexturePackMaterial::material)
        .Field("textureJsonConfig", &TexturePackMaterial::textureJsonConfig);
}

}  // namespace zorva
