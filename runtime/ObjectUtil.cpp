/*
 * Reads an object's property by name through its type description, and builds a table of the game
 * objects under a root, keyed by name.
 */
#include "runtime/ObjectUtil.h"

#include "base/TypeBuilder.h"
#include "engine/scene/GameObject.h"

namespace zorva {

Value ObjectUtil::GetFiled(const Value& obj, std::string_view name) {
    const Type& type = Require(obj.AsObject()).GetType();
    const PropertyInfo* field = type.FindProperty(name);
    // A hidden property fails with the same error as an unknown name.
    if (!field || field->isHidden) Throw<KeyError>("{} has no field \"{}\"", type.Name(), name);
    return field->Get(obj);
}

void EngineObjectUtil::Describe(TypeBuilder<EngineObjectUtil>& type) {
    type.Constructor<>().StaticMethod("GetNameObjHash", &GetNameObjHash);
}

TablePtr EngineObjectUtil::GetNameObjHash(engine::GameObject& root) {
    TablePtr objects = MakeTable();
    for (const engine::Transform* node : root.GetComponentsInChildren<engine::Transform>(true)) {
        // Objects that share a name share one entry.
        objects->Set(node->GetName(), node->GetGameObject());
    }
    return objects;
}

}  // namespace zorva
