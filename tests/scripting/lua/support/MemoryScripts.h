/*
 * Stands in for the host that scripts normally read from and report to: a test fills sources
 * beforehand, and afterwards inspects or empties the lists.
 */
#pragma once

#include "scripting/lua/ScriptEnvironment.h"

namespace zorva::testing {

/// Serves scripts from memory, and keeps what they say.
struct MemoryScripts : ScriptEnvironment {
    BytesPtr ReadScript(std::string_view path) override {
        // Counted before the lookup, so a path that isn't found counts as a read too.
        ++reads;
        const std::string* source = sources.Find(path);
        return source ? MakeBytes(ToBytes(*source)) : nullptr;
    }
    void ReportError(std::string_view message) override { errors.emplace_back(message); }
    void ReportWarning(std::string_view message) override { warnings.emplace_back(message); }
    void ReportMistake(std::string_view message) override { mistakes.emplace_back(message); }
    // Keeps the name alone, in the same list as ordinary warnings, and drops the second argument.
    void ReportBadModule(std::string_view name, std::string_view) override { warnings.emplace_back(name); }
    void Print(std::string_view message) override { printed.emplace_back(message); }

    OrderedMap<std::string, std::string> sources;
    std::vector<std::string> errors, warnings, mistakes, printed;
    int reads = 0;
};

}  // namespace zorva::testing
