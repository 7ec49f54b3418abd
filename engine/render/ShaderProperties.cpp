/*
 * Interns property names as process-wide numbers and keeps shader values in a flat list that is
 * searched by those numbers. The setters reach their entry through Slot, which adds it when
 * missing, while the getters use Find and fall back to a neutral value.
 */
#include "engine/render/ShaderProperties.h"

#include <deque>
#include <unordered_map>

#include "base/Errors.h"
#include "engine/render/PropertyMembers.h"

namespace zorva::engine {
namespace {

struct PropertyNames {
    std::deque<std::string> names;  // A deque, since the keys below point into it.
    std::unordered_map<std::string_view, int> ids;
};

PropertyNames& TheNames() {
    static PropertyNames names;
    return names;
}

}  // namespace

PropertyId::PropertyId(std::string_view name) {
    auto& [names, ids] = TheNames();
    if (const auto known = ids.find(name); known != ids.end()) {
        value = known->second;
        return;
    }
    // Numbers start at 1, so the 0 of an unset id belongs to no name. The first name gets 1 and
    // lies at names[0], hence the subtraction in Name.
    value = static_cast<int>(names.size()) + 1;
    // The key must view the deque's copy, since the caller's text may be gone after this call.
    ids.emplace(names.emplace_back(name), value);
}

const std::string& PropertyId::Name() const {
    return At(TheNames().names, int64_t{value} - 1);
}

Vector4 ShaderProperties::GetVector(PropertyId id) const {
    const Entry* entry = Find(id);
    return entry ? entry->numbers.columns[0] : Vector4::Zero;
}

Matrix4x4 ShaderProperties::GetMatrix(PropertyId id) const {
    const Entry* entry = Find(id);
    // The identity stands in only for a missing entry; one made by SetFloat has zeros in its other
    // columns.
    return entry ? entry->numbers : Matrix4x4::Identity;
}

Texture* ShaderProperties::GetTexture(PropertyId id) const {
    const Entry* entry = Find(id);
    return entry ? entry->texture.get() : nullptr;
}

void ShaderProperties::FillFrom(const ShaderProperties& defaults) {
    for (const Entry& entry : defaults.entries) {
        // Entries count as a whole: one with only a texture here also keeps out the numbers of the
        // default.
        if (!Find(entry.id)) entries.push_back(entry);
    }
}

ShaderProperties::Entry& ShaderProperties::Slot(PropertyId id) {
    for (Entry& entry : entries) {
        if (entry.id == id) return entry;
    }
    // Adding may move the vector's storage, so a reference from an earlier call must not be kept.
    return entries.emplace_back(Entry{id, Matrix4x4::Zero, {}});
}

void MaterialPropertyBlock::Describe(TypeBuilder<MaterialPropertyBlock>& type) {
    DescribeShaderProperties(type);
    type.Constructor<>().Property("isEmpty", &ShaderProperties::IsEmpty).Method("Clear", &ShaderProperties::Clear);
}

}  // namespace zorva::engine
