#pragma once

#include <deque>
#include <memory>
#include <mutex>

#include "battle/core/IdCreator.h"

namespace zorva::battle {

class BattleEnvironment;
class TDServerBattleScene;

/// Owns the server's scenes and lends them out, making one when none is idle. Any thread may use it.
class ServerPool {
public:
    struct GiveBack {
        void operator()(TDServerBattleScene* scene) const;
    };
    /// Disposes of the scene's battle and gives the scene back when it ends, on whatever path.
    using Loan = std::unique_ptr<TDServerBattleScene, GiveBack>;

    explicit ServerPool(BattleEnvironment& environment);
    ~ServerPool();

    Loan GetBattleScene();
    /// Ignores a scene that is idle already.
    void ToPool(TDServerBattleScene& scene);
    /// Makes 64 idle scenes ahead of need.
    void InitPool();

private:
    void AddIdleScene();

    BattleEnvironment& environment;
    std::mutex mutex;
    std::deque<std::unique_ptr<TDServerBattleScene>> scenes;
    std::deque<TDServerBattleScene*> m_pool;
    IdCreator creator;
};

}  // namespace zorva::battle
