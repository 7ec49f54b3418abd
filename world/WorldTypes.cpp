#include "world/WorldTypes.h"

#include "base/TypeBuilder.h"
#include "net/NetTypes.h"
#include "ui/windows/WindowTypes.h"
#include "world/animation/WorldAnimationTypes.h"
#include "world/map/MapTypes.h"
#include "world/render/EffectTypes.h"
#include "world/scenes/LevelManager.h"
#include "world/scenes/SceneBase.h"
#include "world/scenes/SceneHelpers.h"

namespace zorva {

void RegisterWorldTypes() {
    ui::RegisterWindowTypes();
    net::RegisterNetTypes();

    Register<IScene>("IScene");
    Register<SceneBase>("SceneBase");
    Register<LevelManager>("LevelManager");
    RegisterSceneHelperTypes();
    RegisterMapTypes();
    RegisterEffectTypes();
    RegisterWorldAnimationTypes();
}

}  // namespace zorva
