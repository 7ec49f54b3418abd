/*
 * Turns files into textures, sprites, meshes, materials, shaders and render textures, and looks up
 * built-in assets by name. RegisterRenderImporters ties each file suffix to a function that adds
 * its assets to the ImportContext. Settings and JSON files are first checked against a list of
 * keys, and a key that is left out falls back to a default. Mesh arrays take a shorter path
 * through ReadArray and the small readers above it, and the mesh's own setters check what they
 * get.
 */
#include "engine/render/RenderImporters.h"

#include "base/Numbers.h"
#include "base/Type.h"
#include "engine/assets/Importer.h"
#include "engine/assets/MemberReader.h"
#include "engine/assets/StrictJson.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"

namespace zorva::engine {
namespace {

// The texture's present modes are the defaults, so a key that is left out changes nothing.
void ReadSampling(MemberReader& reader, const JSONNode& settings, Texture& texture) {
    texture.filterMode = reader.Read(settings, "filterMode", texture.filterMode);
    texture.wrapMode = reader.Read(settings, "wrapMode", texture.wrapMode);
}

// Used twice for an image with several sprites: the image's own settings fill the gaps of each
// sprite's, so a pivot given once holds for all sprites that name none.
SpriteLayout ReadLayout(MemberReader& reader, const JSONNode& settings, const SpriteLayout& defaults) {
    return {.textureRect = reader.Read(settings, "rect", defaults.textureRect),
            .pivot = reader.Read(settings, "pivot", defaults.pivot),
            .pixelsPerUnit = reader.Read(settings, "pixelsPerUnit", defaults.pixelsPerUnit),
            .border = reader.Read(settings, "border", defaults.border),
            .padding = reader.Read(settings, "padding", defaults.padding)};
}

void ImportImage(ImportContext& file) {
    Texture2D* texture = file.Add<Texture2D>(file.GetName());
    texture->LoadImage(file.GetBytes());

    MemberReader reader(file);
    const JSONNode settings = file.GetSettings();
    ExpectObject(settings, {"filterMode", "wrapMode", "alphaTexture", "pivot", "pixelsPerUnit", "border", "sprites"});
    ReadSampling(reader, settings, *texture);
    auto* alphaTexture = reader.Read<Texture2D*>(settings, "alphaTexture", nullptr);
    // The size is known only after LoadImage. The keys allowed above include neither "rect" nor
    // "padding", so this layout spans the whole texture.
    const SpriteLayout whole = ReadLayout(reader, settings, {.textureRect = {Vector2::Zero, texture->GetSize()}});
    // With "sprites", the layout above serves only as defaults and no sprite is added for the
    // image as a whole; an empty object therefore gives a texture without sprites.
    if (!settings.HasKey("sprites")) {
        file.Add<Sprite>(file.GetName(), texture, whole, alphaTexture);
        return;
    }
    const JSONNode sprites = settings["sprites"];
    for (const auto& sprite : ExpectObject(sprites).Linq()) {
        Within("sprite " + sprite.first, [&] {
            ExpectObject(sprite.second, {"rect", "pivot", "pixelsPerUnit", "border", "padding"});
            file.Add<Sprite>(sprite.first, texture, ReadLayout(reader, sprite.second, whole), alphaTexture);
        });
    }
}

/// An array of `fewest` to `most` numbers; those that are left out are taken from `tuple`.
Vector4 ReadTuple(const JSONNode& node, int fewest, int most, Vector4 tuple = {}) {
    const int count = ExpectArray(node).Count();
    // Tested before the loop, which would otherwise write past the four components of the vector.
    if (count < fewest || count > most)
        Throw<FormatError>("{} numbers are too {}", count, count < fewest ? "few" : "many");
    // Overwrites only the leading components. The colour [1, 0, 0] starts from Vector4::One and so
    // becomes (1, 0, 0, 1), which is opaque, while the UV [0.5, 1] starts from zeros and becomes
    // (0.5, 1, 0, 0).
    for (int index = 0; index < count; ++index) tuple[index] = static_cast<float>(ExpectNumber(node[index]));
    return tuple;
}

Vector3 ReadPoint(const JSONNode& node) {
    return ReadTuple(node, 3, 3).XYZ();
}

Vector4 ReadTangent(const JSONNode& node) {
    return ReadTuple(node, 4, 4);
}

Color ReadColor(const JSONNode& node) {
    return Color(ReadTuple(node, 3, 4, Vector4::One));
}

Vector4 ReadUv(const JSONNode& node) {
    return ReadTuple(node, 2, 4);
}

// Saturates instead of wrapping round: 4294967296 becomes 2147483647, which the mesh refuses as
// past its vertices, and not 0, which would pass as a valid index.
int ReadIndex(const JSONNode& node) {
    return SaturatingCast<int>(static_cast<double>(ExpectInteger(node)));
}

/// Meshes are large, so their arrays are read directly and not through the type registry.
template <class Item>
std::vector<Item> ReadArray(const JSONNode& node, Item (*readItem)(const JSONNode&)) {
    std::vector<Item> items;
    for (const JSONNode& item : ExpectArray(node).Values()) items.push_back(readItem(item));
    return items;
}

// The order of the steps is fixed here and doesn't depend on the order of keys in the file.
// Positions come first because they set the vertex count, which the other channels must match and
// against which triangles are checked.
void ImportMesh(ImportContext& file) {
    const JSONNode json = file.ParseJson();
    ExpectObject(json,
                 {"vertices", "normals", "tangents", "colors", "uv", "uv2", "uv3", "uv4", "triangles", "subMeshes"});
    // Skips a key that is absent, which leaves that part of the mesh as it was created.
    const auto with = [&](std::string_view key, const auto& read) {
        if (json.HasKey(key)) Within(key, [&] { read(json[key]); });
    };
    Mesh& mesh = *file.Add<Mesh>(file.GetName());
    with("vertices", [&](const JSONNode& node) { mesh.SetPositions(ReadArray(node, ReadPoint)); });
    with("normals", [&](const JSONNode& node) { mesh.SetNormals(ReadArray(node, ReadPoint)); });
    with("tangents", [&](const JSONNode& node) { mesh.SetTangents(ReadArray(node, ReadTangent)); });
    with("colors", [&](const JSONNode& node) { mesh.SetColors(ReadArray(node, ReadColor)); });
    constexpr std::string_view UvKeys[Mesh::UvChannelCount] = {"uv", "uv2", "uv3", "uv4"};
    for (int channel = 0; channel < Mesh::UvChannelCount; ++channel) {
        with(UvKeys[channel], [&](const JSONNode& node) { mesh.SetUVs(channel, ReadArray(node, ReadUv)); });
    }
    // These triangles become the first sub-mesh, and those of "subMeshes" follow. Without
    // "triangles", the first entry of "subMeshes" takes that place.
    with("triangles", [&](const JSONNode& node) { mesh.SetTriangles(ReadArray(node, ReadIndex)); });
    with("subMeshes", [&](const JSONNode& node) {
        for (const JSONNode& triangles : ExpectArray(node).Values()) mesh.AddSubMesh(ReadArray(triangles, ReadIndex));
    });
    // Needs the triangles, so it comes last. The presence of the key decides: an empty "normals"
    // array leaves the mesh without normals.
    if (!json.HasKey("normals")) mesh.RecalculateNormals();
}

// The kind of JSON value picks the setter: a number sets a float, an array a vector or colour, and
// anything else is read as a reference to a texture.
void ReadProperty(MemberReader& reader, Material& material, PropertyId id, const JSONNode& node) {
    // A shader from a bundle that is not open is missing, and can't be asked.
    if (material.GetShader() && !material.HasProperty(id)) throw FormatError("the shader has no such property");
    if (node.IsNumber()) {
        material.SetFloat(id, reader.Read<float>(node));
    } else if (node.IsArray()) {
        // Components that are left out keep the material's present value: [5, 6] over (1, 2, 3, 4)
        // gives (5, 6, 3, 4).
        material.SetVector(id, ReadTuple(node, 2, 4, material.GetVector(id)));
    } else {
        material.SetTexture(id, reader.Read<Texture*>(node));
    }
}

void ImportMaterial(ImportContext& file) {
    const JSONNode json = file.ParseJson();
    ExpectObject(json, {"shader", "renderQueue", "keywords", "properties"});
    // Tested apart from the read below, whose default would let an absent key pass as a null
    // shader.
    if (!json.HasKey("shader")) throw FormatError("a material needs a \"shader\"");
    MemberReader reader(file);
    // The shader is given at creation because ReadProperty asks it which properties exist.
    Material& material = *file.Add<Material>(file.GetName(), reader.Read<Shader*>(json, "shader", nullptr));
    material.SetRenderQueue(reader.Read(json, "renderQueue", -1));
    for (const std::string& keyword : reader.Read<std::vector<std::string>>(json, "keywords", {}))
        material.EnableKeyword(keyword);
    // An empty object stands in for absent properties, so the loop simply does nothing.
    const JSONNode properties = json.GetValueOrDefault("properties", JSONObject());
    for (const auto& property : ExpectObject(properties).Linq()) {
        Within(property.first, [&] { ReadProperty(reader, material, property.first, property.second); });
    }
}

void ImportShader(ImportContext& file) {
    file.AddObject(Shader::Load(AsText(file.GetBytes())));
}

void ImportRenderTexture(ImportContext& file) {
    const JSONNode json = file.ParseJson();
    ExpectObject(json, {"width", "height", "depth", "format", "filterMode", "wrapMode"});
    MemberReader reader(file);
    // A width, height or depth that is left out is passed on as 0.
    auto* texture =
        file.Add<RenderTexture>(file.GetName(), reader.Read(json, "width", 0), reader.Read(json, "height", 0),
                                reader.Read(json, "depth", 0), reader.Read(json, "format", TextureFormat::RGBA32));
    ReadSampling(reader, json, *texture);
}

// Gives the first asset of that name, or null. The assets themselves must not be null, since each
// is asked for its name.
Asset* FindNamed(std::string_view name, std::initializer_list<Asset*> assets) {
    for (Asset* asset : assets) {
        if (asset->GetName() == name) return asset;
    }
    return nullptr;
}

}  // namespace

void RegisterRenderImporters() {
    for (const std::string_view suffix : {".png", ".jpg", ".jpeg"}) RegisterImporter(suffix, ImportImage);
    RegisterImporter(".mesh", ImportMesh);
    RegisterImporter(".mat", ImportMaterial);
    RegisterImporter(".glsl", ImportShader);
    RegisterImporter(".rendertexture", ImportRenderTexture);

    RegisterBuiltInAssets(TypeOf<Shader>(), [](std::string_view name) -> Asset* { return Shader::FindBuiltIn(name); });
    // Each built-in shader has a built-in material of the same name. Asking for the shader first
    // gives null for an unknown name, without passing that name to Material::BuiltIn.
    RegisterBuiltInAssets(TypeOf<Material>(), [](std::string_view name) -> Asset* {
        return Shader::FindBuiltIn(name) ? Material::BuiltIn(name) : nullptr;
    });
    // The built-in meshes are fetched when a name is looked up, not when this function runs.
    RegisterBuiltInAssets(TypeOf<Mesh>(), [](std::string_view name) {
        return FindNamed(name, {Mesh::Quad(), Mesh::Cube()});
    });
    RegisterBuiltInAssets(TypeOf<Texture2D>(), [](std::string_view name) {
        return FindNamed(name, {Texture2D::White(), Texture2D::Black()});
    });
}

}  // namespace zorva::engine
