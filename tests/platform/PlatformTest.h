#pragma once

#include "core/events/EventManager.h"
#include "core/log/ConsoleLog.h"
#include "core/log/LogHost.h"
#include "platform/PlatformHost.h"
#include "platform/PlatformManager.h"
#include "platform/native/NativeSide.h"
#include "tests/scripting/support/ScriptTest.h"

namespace zorva::testing {

/// The platform layer under running scripts. `Boot` makes the bridges, so a test may change the native side first.
/// Warnings name the script's line as the client's do; a chunk of `RunLua` is "test".
class PlatformTest : public ScriptTest, public PlatformHost, public LogHost {
protected:
    PlatformTest() {
        PlatformHost::Set(this);
        LogHost::Set(this);
        ConsoleLog::SetSink([](ConsoleLog::Level, std::string_view line) { engine::Console::Log(line); });
    }

    ~PlatformTest() override {
        LogHost::Set(nullptr);
        PlatformHost::Set(nullptr);
        PlatformSettings::statisticsUrl.clear();
        EventManager::instance().Init();
    }

    void Boot() {
        platform.InitPlatformInfo();
        platform.Init();
    }

    static NativeClass& Native(const char* name) { return Require(NativeSide::Current().FindClass(name)); }

    void AddPingManager(engine::GameObject&) override { ++pingManagerCount; }
    bool HasAssetsInNotAB(const std::string& path) const override { return storage.Has(path); }
    engine::Behaviour* gameStartMono() const override { return root.get(); }
    std::string curVersionTime() const override { return resourceVersion; }
    std::string CallingScript(int outward) const override {
        return LuaManager::luaSvr ? LuaManager::luaSvr->CallerLocation(outward) : "";
    }

    PlatformManager& platform = PlatformManager::instance();
    Handle<engine::Behaviour> root = Spawn<engine::Behaviour>();
    std::string resourceVersion = "1.2.3";
    int pingManagerCount = 0;
};

}  // namespace zorva::testing
