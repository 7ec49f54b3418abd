#pragma once

#include <string>

#include "base/Handle.h"
#include "base/Object.h"
#include "engine/math/Quaternion.h"

namespace zorva::engine {

class Transform;
struct Placement;

/// The base of game objects, components and assets. The engine owns them: pass them as plain pointers and keep them
/// as `Handle`s. Destruction makes the handles null at once, but a plain pointer stays usable until the frame ends.
class EngineObject : public Object {
public:
    static void Describe(TypeBuilder<EngineObject>& type);

    EngineObject();
    EngineObject(const EngineObject&) = delete;
    EngineObject& operator=(const EngineObject&) = delete;

    /// A component's name is that of its game object.
    virtual const std::string& GetName() const { return name; }
    virtual void SetName(std::string newName) { name = std::move(newName); }

    /// Positive, and never used twice in a process.
    int GetInstanceID() const { return instanceId; }
    bool IsDestroyed() const { return isDestroyed; }

protected:
    /// Makes every handle read null.
    void MarkDestroyed();

private:
    friend class GameObject;
    friend void DestroyImmediate(EngineObject* object);
    friend EngineObject* InstantiateObject(EngineObject* original, const Placement& placement);

    virtual void DestroyNow() = 0;
    virtual EngineObject* Duplicate(const Placement& placement) = 0;

    std::string name;
    int instanceId;
    bool isDestroyed = false;
};

/// Destroys the object after this frame's updates, or that many scaled seconds later. Null does nothing.
void Destroy(EngineObject* object, float delay = 0);
void DestroyImmediate(EngineObject* object);

/// Where the copy of a game object goes.
struct Placement {
    enum class Pose { KeepLocal, KeepWorld, Given };

    Transform* parent = nullptr;
    Pose pose = Pose::KeepLocal;
    /// In the world, for Pose::Given.
    Vector3 position;
    Quaternion rotation;
};

/// Copies an asset, or a game object with its descendants and the stored members of all their components; references
/// into the copied tree lead into the copy. Given a component, it copies that component's object and gives the
/// matching component. The copy is in place before its creation hooks run, inside this call.
EngineObject* InstantiateObject(EngineObject* original, const Placement& placement);

template <class T>
T* Instantiate(T* original, Transform* parent = nullptr, bool worldPositionStays = false) {
    const auto pose = worldPositionStays ? Placement::Pose::KeepWorld : Placement::Pose::KeepLocal;
    return static_cast<T*>(InstantiateObject(original, {parent, pose}));
}

template <class T>
T* Instantiate(T* original, Vector3 position, Quaternion rotation, Transform* parent = nullptr) {
    return static_cast<T*>(InstantiateObject(original, {parent, Placement::Pose::Given, position, rotation}));
}

}  // namespace zorva::engine
