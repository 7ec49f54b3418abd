#include "app/boot/FrameSteps.h"

#include "base/Numbers.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "runtime/ServerTimeManager.h"
#include "runtime/TimeUtil.h"
#include "scripting/host/LuaManager.h"

namespace zorva {

using engine::Time;

void RefreshTimeCaches() {
    TimeUtil::unscaledTime = Time::GetUnscaledTime();
    TimeUtil::timeScale = Time::GetTimeScale();
}

bool WasBackKeyReleased() {
    return engine::Input::GetKeyUp(engine::KeyCode::Escape);
}

void CallMainUpdate() {
    if (const LuaFunctionPtr update = LuaManager::mainUpdate) {
        update->call(SaturatingCast<int32_t>(Time::GetUnscaledDeltaTime() * 1000), WasBackKeyReleased(),
                     ServerTimeManager::instance().curTime());
    }
}

}  // namespace zorva
