/*
 * Combines a shader with property values, keywords and a queue for drawing. The values sit in the
 * ShaderProperties base, and keywords are kept by name. SetShader ties them together: it adds the
 * shader's defaults and rebuilds the keyword mask, and construction, cloning and copying all pass
 * through it. The mask is derived from the names and the current shader, so code that changes
 * either must call RefreshKeywordMask.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <map>

#include "base/Errors.h"
#include "engine/Engine.h"
#include "engine/render/PropertyMembers.h"
#include "engine/render/Shader.h"

namespace zorva::engine {
namespace {

const PropertyId ColorId = "_Color";
const PropertyId MainTexId = "_MainTex";

// A std::map never moves its elements, so the pointers that BuiltIn hands out stay valid as more
// are added.
struct BuiltInMaterials {
    std::map<std::string, Material, std::less<>> byShader;
};

// "_MainTex" becomes "_MainTex_ST", a vector with the scale in x and y and the offset in z and w.
PropertyId PlacementOf(PropertyId texture) {
    return texture.Name() + "_ST";
}

}  // namespace

Material::Material(Shader* shader) {
    SetShader(shader);
    if (shader) SetName(shader->GetName());
}

Material::~Material() = default;

Material* Material::BuiltIn(std::string_view shaderName) {
    auto& materials = Engine::Get<BuiltInMaterials>().byShader;
    if (const auto known = materials.find(shaderName); known != materials.end()) return &known->second;
    Shader* shader = Shader::FindBuiltIn(shaderName);
    // Thrown before the map is touched, so an unknown name leaves no entry.
    if (!shader) Throw<KeyError>("There is no built-in shader \"{}\"", shaderName);
    return &materials.try_emplace(std::string(shaderName), shader).first->second;
}

Material* Material::Clone() const {
    Material* copy = NewAsset<Material>(GetShader());
    // Needed because the constructor has named the copy after its shader.
    copy->SetName(GetName());
    copy->CopyPropertiesFromMaterial(*this);
    return copy;
}

Shader* Material::GetShader() const {
    return shader.get();
}

void Material::SetShader(Shader* value) {
    shader = value;
    // A null shader leaves the values alone, so they are still there when another one is set.
    if (value) FillFrom(value->GetSource().defaults);
    RefreshKeywordMask();
}

int Material::GetPassCount() const {
    return shader ? shader->GetPassCount() : 0;
}

bool Material::HasProperty(PropertyId id) const {
    return shader && shader->HasProperty(id);
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
    // Assigns the base part alone, so this material keeps its own name and shader.
    ShaderProperties::operator=(other);
    keywords = other.keywords;
    renderQueue = other.renderQueue;
    // Setting the same shader again is no waste: it supplies defaults for properties the other
    // material lacked and computes the mask from the new keywords.
    SetShader(GetShader());
}

Color Material::GetMainColor() const {
    return GetColor(ColorId);
}

void Material::SetMainColor(Color value) {
    SetColor(ColorId, value);
}

Texture* Material::GetMainTexture() const {
    return GetTexture(MainTexId);
}

void Material::SetMainTexture(Texture* value) {
    SetTexture(MainTexId, value);
}

Vector2 Material::GetTextureScale(PropertyId texture) const {
    // Uses Find to tell a missing entry from a stored one. A texture never placed has scale 1,
    // while a zero scale would shrink it to a single point.
    const Entry* placement = Find(PlacementOf(texture));
    return placement ? placement->numbers.columns[0].XY() : Vector2::One;
}

Vector2 Material::GetTextureOffset(PropertyId texture) const {
    return GetVector(PlacementOf(texture)).ZW();
}

void Material::SetTextureScale(PropertyId texture, Vector2 scale) {
    // Scale and offset share one vector, so the other half is read and written back. Scale (2, 2)
    // with a present offset of (0.5, 0) stores (2, 2, 0.5, 0).
    const Vector2 offset = GetTextureOffset(texture);
    SetVector(PlacementOf(texture), Vector4(scale, offset.x, offset.y));
}

void Material::SetTextureOffset(PropertyId texture, Vector2 offset) {
    // Where no placement was stored yet, this also writes the scale of 1.
    SetVector(PlacementOf(texture), Vector4(GetTextureScale(texture), offset.x, offset.y));
}

void Material::EnableKeyword(std::string_view keyword) {
    // Names the shader doesn't know are kept too; they have no bit now but take effect once a
    // shader that declares them is set.
    if (!IsKeywordEnabled(keyword)) keywords.emplace_back(keyword);
    RefreshKeywordMask();
}

void Material::DisableKeyword(std::string_view keyword) {
    std::erase(keywords, keyword);
    RefreshKeywordMask();
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::ranges::find(keywords, keyword) != keywords.end();
}

int Material::GetRenderQueue() const {
    // Any negative number counts as unset, not just -1.
    if (renderQueue >= 0) return renderQueue;
    return shader ? shader->GetSource().queue : queues::Geometry;
}

void Material::RefreshKeywordMask() {
    keywordMask = 0;
    if (!shader) return;
    const std::vector<std::string>& known = shader->GetSource().keywords;
    // Bits follow the order of the shader's list. If it declares A, B and C, and A and C are
    // enabled, the mask is 1 + 4 = 5.
    for (size_t bit = 0; bit < known.size(); ++bit) {
        if (IsKeywordEnabled(known[bit])) keywordMask |= 1u << bit;
    }
}

void Material::Describe(TypeBuilder<Material>& type) {
    DescribeShaderProperties(type);
    type.Base<Asset>()
        .Factory([](Shader* shader) { return NewAsset<Material>(shader); })
        .Factory([](const Material& original) { return original.Clone(); })
        .Property("shader", &Material::GetShader, &Material::SetShader)
        .Property("passCount", &Material::GetPassCount)
        .Property("renderQueue", &Material::GetRenderQueue, &Material::SetRenderQueue)
        .Property("color", &Material::GetMainColor, &Material::SetMainColor)
        .Property("mainTexture", &Material::GetMainTexture, &Material::SetMainTexture)
        .Property(
            "mainTextureOffset", [](const Material& self) { return self.GetTextureOffset(MainTexId); },
            [](Material& self, Vector2 offset) { self.SetTextureOffset(MainTexId, offset); })
        .Property(
            "mainTextureScale", [](const Material& self) { return self.GetTextureScale(MainTexId); },
            [](Material& self, Vector2 scale) { self.SetTextureScale(MainTexId, scale); })
        .Method("GetTextureOffset", &Material::GetTextureOffset)
        .Method("SetTextureOffset", &Material::SetTextureOffset)
        .Method("GetTextureScale", &Material::GetTextureScale)
        .Method("SetTextureScale", &Material::SetTextureScale)
        .Method("HasProperty", &Material::HasProperty)
        .Method("CopyPropertiesFromMaterial", &Material::CopyPropertiesFromMaterial)
        .Method("EnableKeyword", &Material::EnableKeyword)
        .Method("DisableKeyword", &Material::DisableKeyword)
        .Method("IsKeywordEnabled", &Material::IsKeywordEnabled);
}

}  // namespace zorva::engine
