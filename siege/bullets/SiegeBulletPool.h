#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/scene/Routine.h"
#include "siege/bullets/SiegeBulletBase.h"

namespace zorva {

/// The prototype and the free bullets of each type. An engine service, which scripts reach through SiegeBulletBase.
/// It owns no bullet: any may be destroyed with its launcher or its scene, and then no longer counts.
class SiegeBulletPool {
public:
    /// Makes copies, one a frame, until that many are free. Nothing when the type has a prototype.
    void AddBulletSrc(SiegeBulletBase& bullet, int buffNum);
    /// The oldest free bullet, else a new one, else null.
    SiegeBulletBase* Take(const std::string& bulletType);
    void Add(SiegeBulletBase& bullet) { _bulletBuff[bullet.bulletType].push_back(&bullet); }
    void Clear();

private:
    engine::Routine Precreate(Handle<SiegeBulletBase> prototype, int count);

    std::map<std::string, Handle<SiegeBulletBase>> _bulletSrcMap;
    std::map<std::string, std::deque<Handle<SiegeBulletBase>>> _bulletBuff;
    /// Those that have ended stay until they are replaced.
    std::map<std::string, std::shared_ptr<engine::RunningRoutine>> _creatingBuff;
};

}  // namespace zorva
