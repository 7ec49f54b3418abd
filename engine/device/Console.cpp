/*
 * Prints a message at once on the thread that logs it, then passes it to the listeners on the main
 * thread. The main thread's own messages are raised directly; those of other threads wait in a
 * locked queue for DeliverPending, which must therefore run on the main thread. Listeners may so
 * hear messages in another order than they were printed.
 */
#include "engine/device/Console.h"

#include <cstdio>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "base/Text.h"

namespace zorva::engine {
namespace {

/// Bounds the memory taken while no frames run, as when the application is in the background.
constexpr size_t MostPendingMessages = 1000;

// Set during static initialization, so the thread that starts the program counts as the main one.
const std::thread::id mainThread = std::this_thread::get_id();

struct Message {
    LogType type;
    std::string text;
};

struct Pending {
    std::mutex mutex;
    std::deque<Message> messages;
};

Pending& ThePending() {
    static Pending pending;
    return pending;
}

void Print(LogType type, std::string_view message) {
    std::FILE* stream = type == LogType::Log ? stdout : stderr;
    std::string line = type == LogType::Log ? "" : type == LogType::Warning ? "warning: " : "error: ";
    line.append(EscapeLogRecord(message)).push_back('\n');
    // The text and its line end go out in one fwrite, so lines from several threads don't mix.
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fflush(stream);
}

void Raise(LogType type, std::string_view message) {
    static bool isRaising = false;
    // A plain bool is enough, since only the main thread raises. A listener that logs arrives here
    // with the flag set and turns back, where it would otherwise recurse without end.
    if (std::exchange(isRaising, true)) return;
    Console::MessageReceived().Raise(message, type);
    isRaising = false;
}

void Queue(LogType type, std::string_view message) {
    Pending& pending = ThePending();
    const std::lock_guard lock(pending.mutex);
    // The oldest message gives way, so listeners never hear of it, though it was printed.
    if (pending.messages.size() == MostPendingMessages) pending.messages.pop_front();
    pending.messages.push_back({type, std::string(message)});
}

}  // namespace

void Console::LogException(const std::exception& error, std::string_view where) {
    Write(LogType::Exception, std::string(where) + (where.empty() ? "" : ": ") + error.what());
}

void Console::Write(LogType type, std::string_view message) {
    Print(type, message);
    if (std::this_thread::get_id() == mainThread) {
        Raise(type, message);
    } else {
        Queue(type, message);
    }
}

Notification<std::string_view, LogType>& Console::MessageReceived() {
    // Never destroyed: the destructors of other statics may still log.
    static auto& notification = *new Notification<std::string_view, LogType>;
    return notification;
}

void Console::DeliverPending() {
    Pending& pending = ThePending();
    std::unique_lock lock(pending.mutex);
    if (pending.messages.empty()) return;
    // Taken out whole and unlocked before the listeners run, so that threads that log don't wait
    // for them. What arrives meanwhile is left for the next call.
    const std::deque<Message> messages = std::exchange(pending.messages, {});
    lock.unlock();
    for (const Message& message : messages) Raise(message.type, message.text);
}

void LogListenerError(const std::exception& error) {
    Console::LogException(error, "Listener");
}

}  // namespace zorva::engine
