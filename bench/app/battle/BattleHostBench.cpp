#include "bench/support/Ratio.h"
#include "engine/scene/Time.h"
#include "tests/app/battle/support/BattleHostTest.h"

namespace zorva {
namespace {

class ScriptedLevel : public testing::BattleHostTest {
public:
    ScriptedLevel() {
        SetUp();
        Step();
        RunLua("open(9, true)");  // Keeps the module loaded.
    }
    ~ScriptedLevel() override { TearDown(); }

    /// The whole level from Lua, view commands included, against the time of the frames that it takes.
    double ShareOfFrame() {
        const char* script =
            "open(0, false); local frames = 1; while play(0) do frames = frames + 1 end; return frames";
        const double frames = RunLua(script).AsDouble();
        return bench::CpuSeconds([&] { RunLua(script); }) / (frames * FrameSeconds);
    }

    /// With long host frames, so that nearly all of the time is the battle's own.
    double BattleSeconds(bool inModule) {
        const std::string script = fmt::format(R"(open(0, {})
            for row = 0, 4 do call(0, "GuideAddHoney", 100); call(0, "CreatePlant", 102, "2|" .. row) end
            while call(0, "CheckIsWin") == -1 do IL.Update(0); call(0, "ClearTask") end)",
                                               inModule);
        engine::Time::SetTimeScale(30);
        Step();
        return bench::CpuSeconds([&] { RunLua(script); });
    }

private:
    void TestBody() override {}
};

const bench::Ratio module("battle host: a battle in the module against the compiled one", bench::AtMost(1.2), [] {
    ScriptedLevel level;
    return level.BattleSeconds(true) / level.BattleSeconds(false);
});

const bench::Ratio frame("battle host: stepping level 1 from Lua against 2% of a frame", bench::AtMost(1),
                         [] { return ScriptedLevel().ShareOfFrame() / 0.02; });

}  // namespace
}  // namespace zorva
