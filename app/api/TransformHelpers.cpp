/*
 * Gives scripts flat functions to read and write positions, angles and scales, and to turn an
 * object towards a point. Three small templates do the work, each taking the Transform method to
 * call as a template argument, so a new binding needs only a line in the table below.
 * SetPos(value, 1, 2, 3), for example, runs SetNumbers, which builds the vector (1, 2, 3) and
 * hands it to SetVector, which calls SetPosition.
 */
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

// The same setter from three loose numbers, which spares the script from building a vector.
template <class Holder, void (Transform::*set)(Vector3)>
void SetNumbers(Holder& holder, float x, float y, float z) {
    SetVector<Holder, set>(holder, {x, y, z});
}

// The references are the results, so a script gets three numbers and no vector. Only `value` is
// named as a parameter where this is bound.
template <Vector3 (Transform::*get)() const>
void GetNumbers(Transform& value, float& x, float& y, float& z) {
    // One call for the three numbers, so they belong to the same reading.
    const Vector3 vector = (value.*get)();
    x = vector.x;
    y = vector.y;
    z = vector.z;
}

}  // namespace

// The bindings form four groups: getters, setters on a transform, setters on a game object, and
// LookAt. The setters exist in both forms so that a script holding a game object need not fetch
// its transform first; the getters take a transform alone.
void DescribeTransformHelpers(TypeBuilder<LuaManager>& type) {
    type.StaticMethod("GetPos", &GetNumbers<&Transform::GetPosition>)
        .Named("value")
        .StaticMethod("GetLocalPos", &GetNumbers<&Transform::GetLocalPosition>)
        .Named("value")
        .StaticMethod("GetEulerAngles", &GetNumbers<&Transform::GetEulerAngles>)
        .Named("value")
        .StaticMethod("GetLocalEulerAngles", &GetNumbers<&Transform::GetLocalEulerAngles>)
        .Named("value")
        .StaticMethod("GetLocalScale", &GetNumbers<&Transform::GetLocalScale>)
        .Named("value");
    // Position and local position can also be set from a vector; angles and scale take numbers
    // only.
    type.StaticMethod("SetPos", &SetNumbers<Transform, &Transform::SetPosition>)
        .Named("value", "x", "y", "z")
        .StaticMethod("SetPosVec3", &SetVector<Transform, &Transform::SetPosition>)
        .Named("value", "v")
        .StaticMethod("SetLocalPos", &SetNumbers<Transform, &Transform::SetLocalPosition>)
        .Named("value", "x", "y", "z")
        .StaticMethod("SetLocalPosV3", &SetVector<Transform, &Transform::SetLocalPosition>)
        .Named("value", "v")
        .StaticMethod("SetEuler", &SetNumbers<Transform, &Transform::SetEulerAngles>)
        .Named("value", "x", "y", "z")
        .StaticMethod("SetLocalEuler", &SetNumbers<Transform, &Transform::SetLocalEulerAngles>)
        .Named("value", "x", "y", "z")
        .StaticMethod("SetLocalScale", &SetNumbers<Transform, &Transform::SetLocalScale>)
        .Named("value", "x", "y", "z");
    // The names with "GO" differ from those above only in the holder: SetVector asks the game
    // object for its transform and calls the same method.
    type.StaticMethod("SetGOPos", &SetNumbers<GameObject, &Transform::SetPosition>)
        .Named("go", "x", "y", "z")
        .StaticMethod("SetGOPosVec3", &SetVector<GameObject, &Transform::SetPosition>)
        .Named("go", "v")
        .StaticMethod("SetGOLocalPos", &SetNumbers<GameObject, &Transform::SetLocalPosition>)
        .Named("go", "x", "y", "z")
        .StaticMethod("SetGOLocalPosV3", &SetVector<GameObject, &Transform::SetLocalPosition>)
        .Named("go", "v")
        .StaticMethod("SetGOEuler", &SetNumbers<GameObject, &Transform::SetEulerAngles>)
        .Named("go", "x", "y", "z")
        .StaticMethod("SetGOLocalEuler", &SetNumbers<GameObject, &Transform::SetLocalEulerAngles>)
        .Named("go", "x", "y", "z")
        .StaticMethod("SetGOLocalScale", &SetNumbers<GameObject, &Transform::SetLocalScale>)
        .Named("go", "x", "y", "z");
    // Written out because the method takes a second vector, `up`, which the setter templates have
    // no room for.
    type.StaticMethod("LookAt",
                      [](Transform& value, float x, float y, float z, Vector3 up) {
                          value.LookAt({x, y, z}, up);
                      })
        .Named("value", "x", "y", "z", "up")
        .StaticMethod("LookAtV3", [](Transform& value, Vector3 pos, Vector3 up) { value.LookAt(pos, up); })
        .Named("value", "pos", "up");
}

}  // namespace zorva
