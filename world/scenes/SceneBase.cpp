/*
 * Describes scene objects to the type system and enters them in the level manager's registry,
 * which then shares their ownership.
 */
#include "world/scenes/SceneBase.h"

#include "base/TypeBuilder.h"
#include "ui/windows/camera/CameraManager.h"
#include "world/scenes/LevelManager.h"

namespace zorva {

void IScene::Describe(TypeBuilder<IScene>& type) {
    type.Method("BeforeInit", &IScene::BeforeInit)
        .Method("Init", &IScene::Init)
        .Method("BeforeDispose", &IScene::BeforeDispose)
        .Method("Dispose", &IScene::Dispose);
}

void SceneBase::Describe(TypeBuilder<SceneBase>& type) {
    type.Base<IScene>()
        .Factory([](std::string name) { return Create<SceneBase>(std::move(name)); })
        .Field("sceneName", &SceneBase::sceneName);
}

void SceneBase::Init(bool /*isSameScene*/) {
    ui::CameraManager::instance().InitMainCamera();
}

// Called by `Create` once a shared pointer owns the object, which a constructor could not offer to
// `SharedFrom`.
void SceneBase::JoinRegistry() {
    LevelManager::instance().AddSVO(sceneName, SharedFrom(this));
}

}  // namespace zorva
