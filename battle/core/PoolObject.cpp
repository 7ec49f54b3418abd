/*
 * Sends pooled battle objects back to their pool and names them for logs; `isToPool` keeps one
 * pointer from lying in a pool twice.
 */
#include "battle/core/PoolObject.h"

#include "base/Errors.h"
#include "battle/core/TDBattleLog.h"

namespace zorva::battle {

void PoolObject::Dispose() {
    if (isToPool) {
        TDBattleLog::Error("ToPool error: {0}, {1}", FullClassName(), ToString());
        return;
    }
    OnPoolDispose();
    isToPool = true;
    Require(_pool).push_back(this);
}

std::string PoolObject::ToString() {
    return FullClassName();
}

std::string PoolObject::FullClassName() const {
    // A class named `ComBuff` would give `TDBattle.Component.ComBuff`, and `Bullet` would give
    // `TDBattle.Bullet`.
    const bool isComponent = ClassName().starts_with("Com");
    return fmt::format("TDBattle.{}{}", isComponent ? "Component." : "", ClassName());
}

}  // namespace zorva::battle
