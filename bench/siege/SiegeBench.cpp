#include <algorithm>
#include <chrono>

#include "bench/support/Ratio.h"
#include "tests/siege/support/SiegeTest.h"

namespace zorva {
namespace {

/// Two troops of 200 in a fight that never ends, under 200 arrows. Nothing is drawn.
class Crowd : public testing::SiegeTest {
public:
    Crowd() {
        SetUp();
        RunLua(R"(
            Data.SiegeBattleControler.TroopDead = function() end
            function Army(z) return Troop{at = V(0, 0, z), count = 200, kind = "Gpu", canBeset = true, hp = 1e9} end
            red, blue = Army(1), Army(3)
            Fight(red, blue)
            DealDamage(red, 1)
            DealDamage(blue, 1)
            SiegeBulletBase.AddBulletSrc(Bullet("Arrow"), 0)
            for index, archer in ipairs(Soldiers(red)) do
                local arrow, target = SiegeBulletBase.GetBullet("Arrow"), blue.armyList[index - 1]
                local function Fire()
                    arrow:ReadyShot(archer, archer.transform, target.transform)
                    arrow:Init(target, target.myPos, red, false)
                end
                arrow.onDamageHandler = Fire
                Fire()
            end)");
        PlaySeconds(3);
    }
    ~Crowd() override { TearDown(); }

    /// The least of several means, each over a cool-down.
    double MeasureFight() {
        constexpr int Frames = 30;
        double least = 1;
        for (int round = 0; round < 10; ++round) {
            double sum = 0;
            for (int frame = 0; frame < Frames; ++frame) sum += MeasureFrame();
            least = std::min(least, sum / Frames);
        }
        return least;
    }

    /// The frame in which one side dies, and the other turns to a fresh troop.
    double MeasureRout() {
        double least = 1;
        for (int round = 0; round < 5; ++round) {
            RunLua("fresh = Army(3); Fight(red, fresh)");
            Play(2);
            least = std::min(least, MeasureFrame("blue:Dead(false); blue = fresh"));
        }
        return least;
    }

private:
    void TestBody() override {}

    /// As a share of the frame, and by the wall clock, so that waits for the lock count.
    double MeasureFrame(std::string_view order = {}) {
        const auto start = std::chrono::steady_clock::now();
        if (!order.empty()) RunLua(order);
        Step();
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        DrainUpdateThread();
        return taken.count() / FrameSeconds;
    }
};

const bench::Ratio fight("siege: 400 soldiers and 200 bullets, share of a frame", bench::AtMost(0.15),
                         [] { return Crowd().MeasureFight(); });
const bench::Ratio rout("siege: the same when a troop of 200 dies, share of a frame", bench::AtMost(0.15),
                        [] { return Crowd().MeasureRout(); });

}  // namespace
}  // namespace zorva
