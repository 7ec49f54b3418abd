#pragma once

#include <optional>

#include "core/log/ConsoleLog.h"
#include "engine/Engine.h"
#include "engine/device/Application.h"
#include "tests/support/Folders.h"

namespace zorva::fuzz {

/// An engine without a window, on a package and a storage folder of its own, which start empty. Made at the first
/// call and ended at exit, with the folders. The core's console log is silenced.
class Stage {
public:
    static Stage& Get() {
        static Stage stage;
        return stage;
    }

    /// Moves the engine's clock on by that much, and runs a frame.
    void Step(double seconds = 1.0 / 30) { engine->Step(seconds); }

    const testing::TempFolder package;
    const testing::TempFolder storage;

private:
    Stage() {
        ConsoleLog::SetSink([](ConsoleLog::Level, std::string_view) {});
        engine::Application::SetFolders(package.Path(), storage.Path());
        engine.emplace();
    }

    std::optional<engine::Engine> engine;
};

}  // namespace zorva::fuzz
