#include "app/api/ScriptHelpers.h"
#include "base/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "scripting/host/LuaManager.h"

namespace zorva {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

/// `Holder` is Transform or GameObject.
template <class Holder, void (Transform::*set)(Vector3)>
void SetVector(Holder& holder, Vector3 vector) {
    (holder.GetTransform()->*set)(vector);
}

template <class Holder, void (Transform::*set)(Vector3)>
void SetNumbers(Holder& holder, float x, float y, float z) {
    SetVector<Holder, set>(holder, {x, y, z});
}

template <Vector3 (Transform::*get)() const>
void GetNumbers(Transform& value, float& x, float& y, float& z) {
    const Vector3 vector = (value.*get)();
    x = vector.x;
    y = vector.y;
    z = vector.z;
}

}  // namespace

void DescribeTransformHelpers(TypeBuilder<LuaManager>& type) {
    type.StaticMethod("GetPos", &GetNumbers<&Transform::GetPosition>)
        .StaticMethod("GetLocalPos", &GetNumbers<&Transform::GetLocalPosition>)
        .StaticMethod("GetEulerAngles", &GetNumbers<&Transform::GetEulerAngles>)
        .StaticMethod("GetLocalEulerAngles", &GetNumbers<&Transform::GetLocalEulerAngles>)
        .StaticMethod("GetLocalScale", &GetNumbers<&Transform::GetLocalScale>);
    type.StaticMethod("SetPos", &SetNumbers<Transform, &Transform::SetPosition>)
        .StaticMethod("SetPosVec3", &SetVector<Transform, &Transform::SetPosition>)
        .StaticMethod("SetLocalPos", &SetNumbers<Transform, &Transform::SetLocalPosition>)
        .StaticMethod("SetLocalPosV3", &SetVector<Transform, &Transform::SetLocalPosition>)
        .StaticMethod("SetEuler", &SetNumbers<Transform, &Transform::SetEulerAngles>)
        .StaticMethod("SetLocalEuler", &SetNumbers<Transform, &Transform::SetLocalEulerAngles>)
        .StaticMethod("SetLocalScale", &SetNumbers<Transform, &Transform::SetLocalScale>);
    type.StaticMethod("SetGOPos", &SetNumbers<GameObject, &Transform::SetPosition>)
        .StaticMethod("SetGOPosVec3", &SetVector<GameObject, &Transform::SetPosition>)
        .StaticMethod("SetGOLocalPos", &SetNumbers<GameObject, &Transform::SetLocalPosition>)
        .StaticMethod("SetGOLocalPosV3", &SetVector<GameObject, &Transform::SetLocalPosition>)
        .StaticMethod("SetGOEuler", &SetNumbers<GameObject, &Transform::SetEulerAngles>)
        .StaticMethod("SetGOLocalEuler", &SetNumbers<GameObject, &Transform::SetLocalEulerAngles>)
        .StaticMethod("SetGOLocalScale", &SetNumbers<GameObject, &Transform::SetLocalScale>);
    type.StaticMethod("LookAt",
                      [](Transform& value, float x, float y, float z, Vector3 up) {
                          value.LookAt({x, y, z}, up);
                      })
        .StaticMethod("LookAtV3", [](Transform& value, Vector3 pos, Vector3 up) { value.LookAt(pos, up); });
}

}  // namespace zorva
