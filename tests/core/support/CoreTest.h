#pragma once

#include <gmock/gmock.h>

#include <mutex>

#include "core/CoreTypes.h"
#include "core/events/EventManager.h"
#include "core/files/AppLocation.h"
#include "core/files/File.h"
#include "core/log/ConsoleLog.h"
#include "core/store/LocalData.h"
#include "tests/support/Folders.h"

namespace zorva::testing {

/// An empty persistent storage with the store open, an empty bus, and the console caught.
class CoreTest : public ::testing::Test {
protected:
    CoreTest() {
        Directory::Delete(Storage().Path());
        Directory::Create(Storage().Path());
        AppLocation::Set({.persistentDataPath = Storage().Path()});
        RegisterCoreTypes();
        LocalData::instance().InitData();
        console.clear();
        ConsoleLog::SetSink([](ConsoleLog::Level, std::string_view line) {
            static std::mutex lock;
            const std::lock_guard guard(lock);
            console.emplace_back(line);
        });
    }

    ~CoreTest() override {
        ConsoleLog::SetSink(nullptr);
        EventManager::instance().Init();
    }

    /// One for the process, because the store never moves once it is open.
    static const TempFolder& Storage() {
        static const TempFolder folder;
        return folder;
    }

    static inline std::vector<std::string> console;
};

}  // namespace zorva::testing
