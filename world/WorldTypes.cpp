#include "world/WorldTypes.h"

#include "base/TypeBuilder.h"
#include "ui/windows/WindowTypes.h"
#include "world/animation/WorldAnimationTypes.h"
#include "world/scenes/LevelManager.h"
#include "world/scenes/SceneBase.h"

namespace zorva {

void RegisterWorldTypes() {
    ui::RegisterWindowTypes();

    Register<IScene>("IScene");
    Register<SceneBase>("SceneBase");
    Register<LevelManager>("LevelManager");
    RegisterWorldAnimationTypes();
}

}  // namespace zorva
