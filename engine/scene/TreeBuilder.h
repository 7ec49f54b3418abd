#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace zorva::engine {

/// A new, unattached component of a registered class. Throws for any other type.
std::unique_ptr<Component> NewComponent(const Type& type);

/// Puts trees of objects together without waking them, for cloning and for loading templates and scenes. The steps
/// come in the order of the functions. Trees that were not activated are destroyed with the builder.
class TreeBuilder {
public:
    /// Top-level objects go to this scene.
    explicit TreeBuilder(Scene& scene) : scene(scene) {}
    ~TreeBuilder();
    TreeBuilder(const TreeBuilder&) = delete;
    TreeBuilder& operator=(const TreeBuilder&) = delete;

    GameObject& AddRoot(std::string name, bool isActive, std::unique_ptr<Transform> transform, Transform* parent);
    GameObject& AddChild(std::string name, bool isActive, std::unique_ptr<Transform> transform, GameObject& parent);
    Component& AddComponent(GameObject& object, std::unique_ptr<Component> component);

    /// The caller sets the stored members between these two.
    void NotifyAttached();
    void NotifyDeserialized();

    /// Gives a root the world pose of another transform.
    static void MatchWorldPose(Transform& root, const Transform& model);

    /// Runs the creation and enable hooks.
    void Activate();

private:
    GameObject& AddObject(std::string name, bool isActive, std::unique_ptr<Transform> transform, Transform* parent);
    void NotifyAll(const char* hookName, void (Component::*hook)());

    Scene& scene;
    std::vector<GameObject*> roots;
    std::vector<Component*> components;
};

}  // namespace zorva::engine
