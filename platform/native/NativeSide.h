#pragma once

#include <mutex>

#include "platform/native/NativeClass.h"

namespace zorva {

/// The device's native side: classes to call, and messages back to named scene objects. Owned by the engine. It starts
/// with the desktop's classes. A test changes one function so:
///
///     NativeSide::Current().FindClass(NativeClassName::Framework)->Define("getSDAvailableSize", [] { return 0; });
class NativeSide {
public:
    static NativeSide& Current();

    NativeSide();
    ~NativeSide();

    /// Null when the class is absent.
    NativeClassPtr FindClass(std::string_view name) const;
    /// Null makes it absent for those who look for it from now on.
    void SetClass(std::string name, NativeClassPtr nativeClass) {
        classes.Set(std::move(name), std::move(nativeClass));
    }
    /// What the native classes take as their context.
    Value GetCurrentActivity() const { return CallIfPresent(FindClass(NativeClassName::Player), "currentActivity"); }

    /// For any thread. Early in the next frame, the named object's components get `method` called with the text.
    void PostMessage(std::string object, std::string method, std::string text = "");

private:
    struct Message {
        std::string object;
        std::string method;
        std::string text;
    };

    void DeliverMessages();

    std::mutex messagesLock;
    std::vector<Message> messages;
    OrderedMap<std::string, NativeClassPtr> classes;
    std::unique_ptr<class DesktopDevice> device;  ///< Last, so that its threads end before what they post to.
};

}  // namespace zorva
