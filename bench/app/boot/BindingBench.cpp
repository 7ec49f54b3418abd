/*
 * Holds the processor time of opening a Lua VM and binding the registered types to it against the
 * length of one frame.
 */
#include "app/boot/GameTypes.h"
#include "base/Type.h"
#include "bench/support/Ratio.h"
#include "scripting/lua/LuaState.h"
#include "tests/scripting/lua/support/MemoryScripts.h"

namespace zorva {
namespace {

const bench::Ratio binding("lua: opening a VM and binding every class, in frames of 33 ms", bench::AtMost(1), [] {
    RegisterGameTypes();
    const double seconds = bench::CpuSeconds([] {
        LuaState state(std::make_shared<testing::MemoryScripts>());
        for (const Type* type : Type::All()) state.Bind(*type);
    });
    // At 30 frames a second, 0.02 s comes to 0.6 of a frame.
    return seconds * 30;
});

}  // namespace
}  // namespace zorva
