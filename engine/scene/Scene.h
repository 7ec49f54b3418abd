#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Object.h"

namespace zorva::engine {

class GameObject;
class Transform;

/// A set of top-level objects that are loaded and unloaded together. Owned by the engine; keep a Handle.
class Scene final : public Object {
public:
    static void Describe(TypeBuilder<Scene>& type);

    explicit Scene(std::string name, bool holdsTemplates = false)
        : name(std::move(name)), holdsTemplates(holdsTemplates) {}

    /// Without folder and suffix.
    const std::string& GetName() const { return name; }
    bool HoldsTemplates() const { return holdsTemplates; }

    std::vector<GameObject*> GetRootGameObjects() const;

    /// Moves a top-level object here.
    void Adopt(Transform& root);
    /// Destroys every object at once.
    void DestroyObjects();

private:
    friend class Transform;
    friend class World;

    std::string name;
    bool holdsTemplates;
    std::vector<Transform*> roots;
};

}  // namespace zorva::engine
