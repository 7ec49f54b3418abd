#pragma once

#include "engine/assets/ContentFolder.h"
#include "tests/scripting/support/ScriptTest.h"

namespace zorva::testing {

/// A running battle with a grid of 1, whose frames step the siege as the root does. Its Lua has:
///
///     Soldier(kind, position, class)        kind: "Gpu", "Baked" or "Animator" for the sample's ant, nil for no view
///     Troop{at=, count=, kind=, class=, soldierClass=, isAttack=, hp=, <other fields>}, with the soldiers in a row
///     Soldiers(troop), Fight(a, b), Near(a, b, tolerance), and V for a vector
///     DealDamage(troop, damage)             lets each blow's event harm the soldier's target
///     Bullet(type)                          a prototype
class SiegeTest : public ScriptTest {
protected:
    SiegeTest();

    void SetUp() override;
    void TearDown() override;
    /// Also after a new VM was started.
    void StartBattle();

    /// Each frame waits for the update thread, so that a test always ends the same way.
    void Play(int frames);
    void PlaySeconds(double seconds);
    /// Tells whether the Lua expression came true in time.
    bool PlayUntil(const std::string& condition, double seconds = 60);
    void DrainUpdateThread();

    static Value Get(const std::string& expression) { return RunLua("return " + expression); }
    static bool Is(const std::string& condition) { return Get(condition).ToBool(); }
    static double Number(const std::string& expression) { return Get(expression).ToDouble(); }

private:
    class Marker;

    std::optional<engine::ContentFolder> content;
    Marker* marker;
};

}  // namespace zorva::testing
