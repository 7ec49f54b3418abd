#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/scene/Component.h"

namespace zorva::engine {

class Scene;

enum class Space { World, Self };

/// A game object's place in the hierarchy and its pose. Every object has exactly one; adding a subclass replaces it.
class Transform : public Component {
public:
    static void Describe(TypeBuilder<Transform>& type);

    Vector3 GetLocalPosition() const { return localPosition; }
    Quaternion GetLocalRotation() const { return localRotation; }
    Vector3 GetLocalEulerAngles() const { return localRotation.EulerAngles(); }
    Vector3 GetLocalScale() const { return localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    void SetLocalScale(Vector3 scale);

    Vector3 GetPosition() const { return GetLocalToWorldMatrix().GetPosition(); }
    Quaternion GetRotation() const;
    Vector3 GetEulerAngles() const { return GetRotation().EulerAngles(); }
    /// The world scale, exact unless a rotated child lies under an unevenly scaled parent.
    Vector3 GetLossyScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 GetRight() const { return GetRotation() * Vector3::Right; }
    Vector3 GetUp() const { return GetRotation() * Vector3::Up; }
    Vector3 GetForward() const { return GetRotation() * Vector3::Forward; }
    void SetRight(Vector3 right) { SetRotation(Quaternion::FromToRotation(Vector3::Right, right)); }
    void SetUp(Vector3 up) { SetRotation(Quaternion::FromToRotation(Vector3::Up, up)); }
    void SetForward(Vector3 forward) { SetRotation(Quaternion::LookRotation(forward)); }

    void Translate(Vector3 offset, Space space = Space::Self);
    void Rotate(Vector3 degrees, Space space = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    /// Does nothing when the point is this transform's own position.
    void LookAt(Vector3 worldPoint, Vector3 up = Vector3::Up);

    /// Cached until the pose changes.
    const Matrix4x4& GetLocalToWorldMatrix() const {
        if (isWorldStale) RefreshWorldMatrix();
        return localToWorld;
    }
    Matrix4x4 GetWorldToLocalMatrix() const;

    /// Points take the whole pose, vectors rotation and scale, directions the rotation alone. The inverse forms give 0
    /// along an axis that is scaled to zero.
    Vector3 TransformPoint(Vector3 point) const { return GetLocalToWorldMatrix().MultiplyPoint3x4(point); }
    Vector3 TransformVector(Vector3 vector) const { return GetLocalToWorldMatrix().MultiplyVector(vector); }
    Vector3 TransformDirection(Vector3 direction) const { return GetRotation() * direction; }
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 InverseTransformVector(Vector3 vector) const;
    Vector3 InverseTransformDirection(Vector3 direction) const;

    /// Differs from any earlier reading, and from 0, once the world pose has changed.
    uint32_t GetPoseVersion() const {
        if (isWorldStale) RefreshWorldMatrix();
        return poseVersion;
    }
    /// Changes whenever any object is created, destroyed, re-parented, reordered, activated or deactivated.
    static uint64_t GetHierarchyVersion() { return hierarchyVersion; }

    Transform* GetParent() const { return parent; }
    Transform* GetRoot();
    /// Becomes the last child, or with null a top-level object. Throws for a cycle, for an object that is being
    /// destroyed and for a move into or out of a template.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    /// Also true for the transform itself.
    bool IsChildOf(const Transform* ancestor) const;

    int GetChildCount() const { return static_cast<int>(children.size()); }
    /// Throws for a bad index.
    Transform* GetChild(int index) const;
    /// Walk a copy if the walk may run hooks.
    const std::vector<Transform*>& GetChildren() const { return children; }
    /// The descendant, active or not, at a path of names joined by "/"; ".." is the parent and "" this transform.
    Transform* Find(std::string_view path);
    void DetachChildren();

    int GetSiblingIndex() const;
    /// An index out of range means last.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }

protected:
    /// For a subclass that derives its position from other data: stores it without calling OnLocalPositionSet.
    void WriteLocalPosition(Vector3 position);

    /// These run on inactive objects too. Someone set the local or world position.
    virtual void OnLocalPositionSet() {}
    /// The transform has a new parent, or its parent was replaced by a subclass. A world pose is restored afterwards.
    virtual void OnParentSet() {}
    /// The world pose changed, for the first time since it was last read. Must not change the scene.
    virtual void OnWorldPoseChanged() {}

private:
    friend class GameObject;
    friend class Scene;
    friend class TreeBuilder;

    void RefreshWorldMatrix() const;
    void InvalidateWorldPose();
    void SetLossyScale(Vector3 scale);
    Vector3 Unscaled(Vector3 inParentSpace) const;

    std::vector<Transform*>& Siblings() const;
    /// `topScene` counts only without a parent.
    void Link(Transform* newParent, Scene* topScene);
    void Unlink();
    void MoveUnder(Transform* newParent, bool worldPositionStays);
    void TakePlaceOf(Transform& old);
    void NotifyChildrenChanged();
    void CheckCanMoveTo(const Transform* newParent) const;

    static inline uint64_t hierarchyVersion = 1;

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::One;
    mutable Matrix4x4 localToWorld;
    mutable uint32_t poseVersion = 0;
    /// The descendants of a stale transform are stale too.
    mutable bool isWorldStale = true;

    Transform* parent = nullptr;
    /// Set on top-level transforms only.
    Scene* scene = nullptr;
    std::vector<Transform*> children;
};

}  // namespace zorva::engine
