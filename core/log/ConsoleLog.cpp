/*
 * Hands each line unchanged to the installed sink, or else escapes it and writes it to a standard
 * stream.
 */
#include "core/log/ConsoleLog.h"

#include <atomic>
#include <cstdio>
#include <string>

#include "base/Text.h"

namespace zorva {
namespace {

std::atomic<ConsoleLog::Sink> currentSink = nullptr;

}  // namespace

void ConsoleLog::Write(Level level, std::string_view line) {
    // Read once, so that SetSink on another thread cannot make it null before the call.
    if (const Sink sink = currentSink) return sink(level, line);
    const std::string text = EscapeLogRecord(line) + '\n';
    std::fwrite(text.data(), 1, text.size(), level == Level::Plain ? stdout : stderr);
}

void ConsoleLog::SetSink(Sink sink) {
    currentSink = sink;
}

}  // namespace zorva
