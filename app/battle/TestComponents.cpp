/*
 * Drives battle 0 from plain components, so that the battle code can be tried without scripts. One
 * component makes a battle and steps it each frame and fixed step. The other makes one in the
 * module and turns button presses into calls of a test method. Both use the same id, so the later
 * to start replaces the other's battle.
 */
#include "app/battle/TestComponents.h"

#include "app/battle/ILManager.h"
#include "base/TypeBuilder.h"
#include "engine/ui/Gui.h"

namespace zorva {
namespace {

constexpr int testBattleId = 0;

struct TestButton {
    engine::Rect rect;
    std::string_view caption;
    int32_t caseId;
};

// Each entry pairs a button with the case number that it sends, so pressing "TestAdd" calls
// TestFix64 with 7.
constexpr TestButton testButtons[] = {
    {{0, 0, 100, 50}, "TestCtor", 1},
    {{0, 60, 150, 50}, "TestAdd", 7},
    {{0, 120, 150, 50}, "TestSubtraction", 9},
    {{0, 180, 150, 50}, "TestMultiply", 10},
    {{0, 240, 150, 50}, "TestDivision", 11},
    {{0, 300, 150, 50}, "TestModulusAndShift", 12},
    {{0, 360, 150, 50}, "TestCompare", 13},
    {{0, 420, 150, 50}, "TestExplicit", 14},
    {{160, 0, 150, 50}, "TestFunction", 15},
    {{160, 60, 150, 50}, "TestFixVector2", 16},
    {{160, 120, 150, 50}, "TestOpFixVector2", 17},
    {{160, 180, 150, 50}, "TestFixVector2Fucntion", 18},
    {{160, 240, 150, 50}, "TestFixVector4Ctor", 19},
    {{160, 300, 150, 50}, "TestOpFixVector4", 20},
    {{160, 360, 150, 50}, "TestFixVector4Function", 21},
    {{160, 420, 150, 50}, "TestRuntimeStackError", 22},
};

}  // namespace

void ILGameStart::Describe(TypeBuilder<ILGameStart>& type) {
    type.Base<Behaviour>();
}

void ILGameStart::Start() {
    // `force` is false, so the `false` after it is not used, and the empty callback is skipped.
    ILManager::instance().InvokeUseIL({}, false, false, testBattleId);
}

void ILGameStart::Update() {
    ILManager::instance().Update(testBattleId);
}

void ILGameStart::FixedUpdate() {
    ILManager::instance().FixedUpdate(testBattleId);
}

void ILGameStart::OnDestroy() {
    ILManager::instance().Destroy(testBattleId);
}

void ILTest::Describe(TypeBuilder<ILTest>& type) {
    type.Base<Behaviour>();
}

void ILTest::Start() {
    ILManager::instance().InvokeUseIL([] { engine::Console::Log("BattleInitSucess!!"); }, true, true, testBattleId);
}

void ILTest::OnGUI() {
    for (const TestButton& button : testButtons) {
        // The number goes as an int32_t, because an argument must have its parameter's exact kind.
        // If the module did not load there is no battle 0, and a press throws.
        if (engine::Gui::Button(button.rect, button.caption))
            ILManager::instance().InvokeMethodWithParam("TestFix64", testBattleId, List{button.caseId});
    }
}

}  // namespace zorva
