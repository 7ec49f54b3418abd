/*
 * Keeps the tree of transforms and converts between local and world space. The local position,
 * rotation and scale are the source; the world matrix is a cache that InvalidateWorldPose marks
 * stale for a whole subtree and RefreshWorldMatrix rebuilds. World setters convert their value
 * through the parent and end in the local setters. A linked transform is listed either among its
 * parent's children or among its scene's roots, and Link, Unlink and TakePlaceOf keep both sides
 * of that relation in step. SetParent wraps the relinking in checks and hooks.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "base/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace zorva::engine {
namespace {

// Zero, subnormal, infinite and NaN values give 0, so undoing a flattened scale yields 0 instead
// of infinity: a scale of (2, 0, 4) becomes (0.5, 0, 0.25).
float ReciprocalOrZero(float value) {
    return std::isnormal(value) ? 1 / value : 0;
}

Vector3 ReciprocalOrZero(Vector3 scale) {
    return {ReciprocalOrZero(scale.x), ReciprocalOrZero(scale.y), ReciprocalOrZero(scale.z)};
}

}  // namespace

void Transform::Describe(TypeBuilder<Transform>& type) {
    type.Base<Component>();
    type.Property("localPosition", &Transform::GetLocalPosition, &Transform::SetLocalPosition).Stored();
    type.Property("localRotation", &Transform::GetLocalRotation, &Transform::SetLocalRotation).Stored();
    type.Property("localScale", &Transform::GetLocalScale, &Transform::SetLocalScale).Stored();
    type.Property("localEulerAngles", &Transform::GetLocalEulerAngles, &Transform::SetLocalEulerAngles)
        .Property("position", &Transform::GetPosition, &Transform::SetPosition)
        .Property("rotation", &Transform::GetRotation, &Transform::SetRotation)
        .Property("eulerAngles", &Transform::GetEulerAngles, &Transform::SetEulerAngles)
        .Property("lossyScale", &Transform::GetLossyScale)
        .Property("right", &Transform::GetRight, &Transform::SetRight)
        .Property("up", &Transform::GetUp, &Transform::SetUp)
        .Property("forward", &Transform::GetForward, &Transform::SetForward)
        .Property("localToWorldMatrix", &Transform::GetLocalToWorldMatrix)
        .Property("worldToLocalMatrix", &Transform::GetWorldToLocalMatrix)
        .Method("SetPositionAndRotation", &Transform::SetPositionAndRotation)
        .Method("Translate", &Transform::Translate, {Space::Self})
        .Method("Rotate", &Transform::Rotate, {Space::Self})
        .Method("RotateAround", &Transform::RotateAround)
        .Method("LookAt", &Transform::LookAt, {ToValue(Vector3::Up)})
        .Method("TransformPoint", &Transform::TransformPoint)
        .Method("TransformVector", &Transform::TransformVector)
        .Method("TransformDirection", &Transform::TransformDirection)
        .Method("InverseTransformPoint", &Transform::InverseTransformPoint)
        .Method("InverseTransformVector", &Transform::InverseTransformVector)
        .Method("InverseTransformDirection", &Transform::InverseTransformDirection);
    // Assigning the property goes through SetParent, so its checks and hooks apply here too.
    type.Property("parent", &Transform::GetParent, [](Transform& self, Transform* to) { self.SetParent(to); })
        .Property("root", &Transform::GetRoot)
        .Property("childCount", &Transform::GetChildCount)
        .Method("SetParent", &Transform::SetParent, {true})
        .Named("parent", "worldPositionStays")
        .Method("IsChildOf", &Transform::IsChildOf)
        .Method("GetChild", &Transform::GetChild)
        .Named("index")
        .Method("Find", &Transform::Find)
        .Named("path")
        .Method("DetachChildren", &Transform::DetachChildren)
        .Method("GetSiblingIndex", &Transform::GetSiblingIndex)
        .Method("SetSiblingIndex", &Transform::SetSiblingIndex)
        .Method("SetAsFirstSibling", &Transform::SetAsFirstSibling)
        .Method("SetAsLastSibling", &Transform::SetAsLastSibling);
}

void Transform::SetLocalPosition(Vector3 position) {
    WriteLocalPosition(position);
    // Runs on every set, even when the value is unchanged; WriteLocalPosition alone leaves it out.
    OnLocalPositionSet();
}

void Transform::WriteLocalPosition(Vector3 position) {
    // The new value is stored first and the old one compared with it, so setting an equal position
    // keeps the cached world matrix.
    if (!std::exchange(localPosition, position).Equals(position)) InvalidateWorldPose();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    // Rotate multiplies onto the stored rotation again and again; normalizing keeps rounding
    // errors from growing.
    rotation = rotation.Normalized();
    if (!std::exchange(localRotation, rotation).Equals(rotation)) InvalidateWorldPose();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (!std::exchange(localScale, scale).Equals(scale)) InvalidateWorldPose();
}

Quaternion Transform::GetRotation() const {
    return parent ? parent->GetRotation() * localRotation : localRotation;
}

Vector3 Transform::GetLossyScale() const {
    if (!parent) return localScale;
    // Undoing the world rotation leaves the scale on the diagonal. Under a parent scaled (2, 1,
    // 1), an unscaled child turned 90 degrees about z gets (1, 2, 1). At other angles the matrix
    // also has skew, which is dropped.
    const Matrix4x4 unrotated = Matrix4x4::Rotate(Quaternion::Inverse(GetRotation())) * GetLocalToWorldMatrix();
    return {unrotated(0, 0), unrotated(1, 1), unrotated(2, 2)};
}

void Transform::SetLossyScale(Vector3 scale) {
    // With a local scale of one, GetLossyScale gives what the parents contribute. If that is 2 and
    // 6 is wanted, the local scale becomes 3; an axis that the parents flatten to 0 gets 0.
    SetLocalScale(Vector3::One);
    SetLocalScale(Vector3::Scale(scale, ReciprocalOrZero(GetLossyScale())));
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    // The parent's rotation is taken off from the left. Without a parent, SetLocalRotation does
    // the normalizing.
    SetLocalRotation(parent ? Quaternion::Inverse(parent->GetRotation()) * rotation.Normalized() : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::Translate(Vector3 offset, Space space) {
    SetPosition(GetPosition() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(Vector3 degrees, Space space) {
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self) {
        SetLocalRotation(localRotation * Quaternion::Euler(degrees));
    } else {
        SetRotation(Quaternion::Euler(degrees) * GetRotation());
    }
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    // Both the arm from the point to the object and the object itself are turned. From (3, 0, 0),
    // 180 degrees about y around (1, 0, 0) leads to (-1, 0, 0).
    SetPositionAndRotation(point + turn * (GetPosition() - point), turn * GetRotation());
}

void Transform::LookAt(Vector3 worldPoint, Vector3 up) {
    const Vector3 forward = worldPoint - GetPosition();
    // A target at the object's own position gives no direction, so the rotation stays.
    if (forward != Vector3::Zero) SetRotation(Quaternion::LookRotation(forward, up));
}

void Transform::RefreshWorldMatrix() const {
    const Matrix4x4 local = Matrix4x4::TRS(localPosition, localRotation, localScale);
    localToWorld = parent ? parent->GetLocalToWorldMatrix() * local : local;
    // When the counter wraps round it skips 0, so a refreshed matrix has a version of at least 1.
    poseVersion = std::max(poseVersion + 1, 1u);
    isWorldStale = false;
}

void Transform::InvalidateWorldPose() {
    // Descendants of a stale transform were marked along with it, so repeated moves between two
    // refreshes cost one walk. This holds as long as refreshing a child also refreshes its
    // parents.
    if (std::exchange(isWorldStale, true)) return;
    for (Transform* child : children) child->InvalidateWorldPose();
    OnWorldPoseChanged();
}

Matrix4x4 Transform::GetWorldToLocalMatrix() const {
    // The inverse is built from the inverted parts in reverse order, not by inverting the matrix,
    // so a zero scale is allowed. It is worked out anew up to the root on each call.
    const Matrix4x4 fromParent = Matrix4x4::Scale(ReciprocalOrZero(localScale)) *
                                 Matrix4x4::Rotate(Quaternion::Inverse(localRotation)) *
                                 Matrix4x4::Translate(-localPosition);
    return parent ? fromParent * parent->GetWorldToLocalMatrix() : fromParent;
}

// Undoes rotation before scale, the reverse of how the local matrix applies them.
Vector3 Transform::Unscaled(Vector3 inParentSpace) const {
    return Vector3::Scale(Quaternion::Inverse(localRotation) * inParentSpace, ReciprocalOrZero(localScale));
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    // A point loses the position at each level, a vector does not. For a root at (10, 0, 0) with
    // scale 2 and no rotation, the point (14, 0, 0) becomes (2, 0, 0) but the vector becomes (7,
    // 0, 0).
    return Unscaled((parent ? parent->InverseTransformPoint(point) : point) - localPosition);
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    return Unscaled(parent ? parent->InverseTransformVector(vector) : vector);
}

Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
    // Only rotation is undone, so the length stays as it was.
    return Quaternion::Inverse(GetRotation()) * direction;
}

Transform* Transform::GetRoot() {
    return parent ? parent->GetRoot() : this;
}

// A transform counts as its own child, which lets CheckCanMoveTo refuse an object as its own
// parent.
bool Transform::IsChildOf(const Transform* ancestor) const {
    return this == ancestor || (parent && parent->IsChildOf(ancestor));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent) return;
    GameObject& object = *GetGameObject();
    // Checked before the hooks too, so that a refused move raises none.
    CheckCanMoveTo(newParent);
    object.Notify(Scope::Children, "OnBeforeTransformParentChanged", &Component::OnBeforeTransformParentChanged);
    CheckCanMoveTo(newParent);  // The hooks may have changed anything.

    // Read after the hooks, which may have moved the object already.
    Transform* oldParent = parent;
    MoveUnder(newParent, worldPositionStays);
    // Whether the object is active in the hierarchy depends on its parents, so this follows the
    // move and precedes the hooks that report it.
    object.RefreshActivity();
    object.Notify(Scope::Children, "OnTransformParentChanged", &Component::OnTransformParentChanged);
    if (oldParent) oldParent->NotifyChildrenChanged();
    if (newParent) newParent->NotifyChildrenChanged();
}

void Transform::CheckCanMoveTo(const Transform* newParent) const {
    GetGameObject()->CheckAlive();
    if (IsDestroyed()) ThrowNull(typeid(Transform));
    if (!newParent) return;
    newParent->GetGameObject()->CheckAlive();
    if (newParent->IsChildOf(this)) Throw<ArgumentError>("\"{}\" can't become its own descendant", GetName());
    if (newParent->GetGameObject()->IsTemplate() != GetGameObject()->IsTemplate()) {
        Throw<ArgumentError>("\"{}\" can't be moved into or out of a template: instantiate it first", GetName());
    }
}

void Transform::MoveUnder(Transform* newParent, bool worldPositionStays) {
    // The world pose depends on the old parent, so it is read before unlinking.
    const Vector3 position = GetPosition();
    const Quaternion rotation = GetRotation();
    const Vector3 scale = GetLossyScale();
    // Only top-level transforms hold their scene, so it is asked of the root. An object that
    // leaves its parent for the top level thus stays in its scene.
    Scene* currentScene = GetRoot()->scene;
    // A destruction hook may be rescuing this object from a tree that has left its scene already.
    if (!currentScene) currentScene = SceneManager::GetActiveScene();

    Unlink();
    Link(newParent, currentScene);
    OnParentSet();
    if (!worldPositionStays) return;
    SetPositionAndRotation(position, rotation);
    // Comes last because the lossy scale depends on the rotation when a parent is scaled unevenly.
    SetLossyScale(scale);
}

std::vector<Transform*>& Transform::Siblings() const {
    return parent ? parent->children : Require(scene).roots;
}

// Going through the parent's object finds the successor of a transform that has been replaced.
void Transform::Link(Transform* newParent, Scene* topScene) {
    parent = newParent ? newParent->GetTransform() : nullptr;
    scene = parent ? nullptr : topScene;
    // Siblings picks the list by parent and scene, so both must be set by now. A new arrival goes
    // last.
    Siblings().push_back(this);
    ++hierarchyVersion;
    InvalidateWorldPose();
}

void Transform::Unlink() {
    // Must come before the two resets, which would leave no list to look in.
    std::erase(Siblings(), this);
    parent = nullptr;
    scene = nullptr;
    ++hierarchyVersion;
}

void Transform::TakePlaceOf(Transform& old) {
    // Done while the children still belong to the old transform, so the whole subtree is marked.
    old.InvalidateWorldPose();
    parent = old.parent;
    scene = old.scene;
    children = std::exchange(old.children, {});
    localRotation = old.localRotation;
    localScale = old.localScale;
    // Continuing the count gives the next refresh a different version from the old transform's
    // last one.
    poseVersion = old.poseVersion;
    *std::find(Siblings().rbegin(), Siblings().rend(), &old) = this;  // Usually the last.
    for (Transform* child : children) child->parent = this;
    ++hierarchyVersion;

    OnParentSet();
    SetLocalPosition(old.localPosition);
    for (Transform* child : children) child->OnParentSet();
}

void Transform::NotifyChildrenChanged() {
    GetGameObject()->Notify(Scope::Self, "OnTransformChildrenChanged", &Component::OnTransformChildrenChanged);
}

Transform* Transform::GetChild(int index) const {
    return At(children, index);
}

Transform* Transform::Find(std::string_view path) {
    if (path.empty()) return this;
    // For "a/b" this gives "a" and the rest "b"; at the last part the rest is empty, and the empty
    // path returns the transform reached.
    const std::string_view first = path.substr(0, path.find('/'));
    const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));
    if (first == "..") return parent ? parent->Find(rest) : nullptr;
    for (Transform* child : children) {
        if (child->GetName() != first) continue;
        // If the rest is not found below this child, later siblings of the same name are tried.
        if (Transform* found = child->Find(rest)) return found;
    }
    return nullptr;
}

void Transform::DetachChildren() {
    // Walks a copy, because SetParent takes entries out of the list.
    for (Transform* child : std::vector(children)) {
        // Hooks run for an earlier child may have moved this one elsewhere.
        if (child->parent == this && !child->GetGameObject()->isBeingDestroyed) child->SetParent(nullptr);
    }
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (IsDestroyed()) return;
    std::vector<Transform*>& siblings = Siblings();
    const int last = static_cast<int>(siblings.size()) - 1;
    const int from = GetSiblingIndex();
    // Among four siblings, -1 and 9 both mean 3.
    const int to = index < 0 ? last : std::min(index, last);
    if (from == to) return;
    siblings.erase(siblings.begin() + from);
    // The index is the final one: moving A to 2 in A, B, C, D leaves B, C, D after the erase and
    // gives B, C, A, D.
    siblings.insert(siblings.begin() + to, this);
    ++hierarchyVersion;
    if (parent) parent->NotifyChildrenChanged();
}

}  // namespace zorva::engine
