#include <fcntl.h>
#include <unistd.h>

#include <ctime>

#include "app/boot/GameStart.h"
#include "bench/support/Ratio.h"
#include "engine/Engine.h"
#include "scripting/host/LuaManager.h"
#include "tests/app/boot/support/SampleTest.h"

namespace zorva {
namespace {

double ThreadSeconds() {
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// While one exists, the client's log stays out of the table of results.
class Silence {
public:
    Silence() { Redirect(open("/dev/null", O_WRONLY)); }
    ~Silence() { Redirect(original); }

private:
    static void Redirect(int descriptor) {
        std::fflush(stdout);
        dup2(descriptor, STDOUT_FILENO);
        close(descriptor);
    }

    const int original = dup(STDOUT_FILENO);
};

/// Without a graphics device, so nothing is rasterised.
class TwoStarts : public testing::SampleTest {
public:
    double SecondStartSeconds() {
        const Silence silence;
        RunToStart();
        StopEngine();

        const double began = ThreadSeconds();
        const engine::Engine second;
        RunToStart();
        return ThreadSeconds() - began;
    }

private:
    void TestBody() override {}

    // "Start" is called in the frame in which "Update" is looked up.
    static void RunToStart() {
        Launch();
        if (!StepUntil([] { return LuaManager::mainUpdate != nullptr; })) throw StateError("The sample did not start");
    }
};

const bench::Ratio secondStart("start-up: a second start of the sample against 30 frames", bench::AtMost(1),
                               [] { return TwoStarts().SecondStartSeconds() / (30.0 / GameStart::FrameRate); });

}  // namespace
}  // namespace zorva
