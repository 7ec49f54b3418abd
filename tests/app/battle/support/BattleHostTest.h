#pragma once

#include "tests/ui/windows/support/WindowTest.h"

namespace zorva::testing {

/// Real scripts on packed resources that hold the sample's battle tables and this build's battle module.
///
/// In Lua, `IL` is the facade, `call(id, method, ...)` calls a battle, `open(id, inModule)` starts level 1 with a fixed
/// seed, and `play(id)` runs one host frame of a simple player and tells whether the battle goes on.
class BattleHostTest : public WindowTest {
protected:
    BattleHostTest();
    void SetUp() override;
    void StartPlayerScript();

    static std::string ModulePath();
    static bool IsModuleMapped();
};

}  // namespace zorva::testing
