#pragma once

#include <thread>

#include "scripting/lua/ScriptEnvironment.h"

namespace zorva {

/// The game's scripts: they are read through the asset manager, and their errors go to the client log.
class GameScripts : public ScriptEnvironment {
public:
    BytesPtr ReadScript(std::string_view path) override;
    void ReportError(std::string_view message) override;
    void ReportWarning(std::string_view message) override;
    void ReportMistake(std::string_view message) override;
    void ReportBadModule(std::string_view name, std::string_view message) override;
    void Print(std::string_view message) override;

private:
    void LogAndWrite(std::string text) const;

    const std::thread::id mainThread = std::this_thread::get_id();
};

}  // namespace zorva
