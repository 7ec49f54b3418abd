// A battle report, read and replayed on one of the levels whose recorded reports are the seeds, which the first byte
// picks. The replay stops after a few hundred frames, where most battles are in full swing: the rest of a battle costs
// far more time than it finds.
#include "battle/verifier/ServerHost.h"
#include "battle/verifier/TDServerBattleScene.h"
#include "tests/fuzz/support/Input.h"
#include "tests/fuzz/support/VerifierFolder.h"

using namespace zorva;
using namespace zorva::battle;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ServerHost host(fuzz::VerifierFolder());
    fuzz::Input input(data, size);
    static constexpr int32_t levels[] = {1, 2, 3, 4, 5, 60, 61, 62, 63, 70, 71, 72, 73, 74, 75};
    const int32_t level = levels[input.Byte() % std::size(levels)];
    fuzz::Expecting([&] {
        const ServerPool::Loan scene = host.scenes.GetBattleScene();
        scene->Init({.report = input.Rest(), .levelId = level, .playerId = 7, .frameLimit = 300}, host.settings);
    });
    return 0;
}
