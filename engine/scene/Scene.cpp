/*
 * Lists, takes in and destroys the top-level objects of a scene.
 */
#include "engine/scene/Scene.h"

#include "base/TypeBuilder.h"
#include "engine/scene/GameObject.h"

namespace zorva::engine {

void Scene::Describe(TypeBuilder<Scene>& type) {
    type.Property("name", &Scene::GetName).Method("GetRootGameObjects", &Scene::GetRootGameObjects);
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> objects;
    for (const Transform* root : roots) objects.push_back(root->GetGameObject());
    return objects;
}

void Scene::Adopt(Transform& root) {
    if (root.scene == this) return;
    // Objects move only between scenes of the same kind: a template can't enter an ordinary scene,
    // nor the reverse.
    if (!root.scene || root.scene->holdsTemplates != holdsTemplates) {
        Throw<ArgumentError>("\"{}\" is not a top-level object of a scene", root.GetName());
    }
    root.Unlink();
    root.Link(nullptr, this);
}

void Scene::DestroyObjects() {
    // The hooks may move objects out of the scene, or to its top.
    while (!roots.empty()) {
        // Walks a copy, because destroying changes `roots`; the outer loop catches objects that
        // arrive meanwhile.
        for (GameObject* object : GetRootGameObjects()) {
            if (object->GetTransform()->scene == this) DestroyImmediate(object);
        }
    }
}

}  // namespace zorva::engine
