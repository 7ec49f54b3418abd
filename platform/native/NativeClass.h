#pragma once

#include "base/Callback.h"

namespace zorva {

/// A class of the device's native side, whose static functions are called by name on the main thread. Shared.
/// This base calls the functions given to `Define`; a port to a phone overrides `Call`.
class NativeClass : public Object {
public:
    static void Describe(TypeBuilder<NativeClass>& type);

    explicit NativeClass(std::string name) : name(std::move(name)) {}

    std::string ToString() const override { return name; }

    /// Throws KeyError when the class has no such function.
    virtual Value Call(std::string_view function, const List& arguments);
    template <class... Natives>
    Value CallStatic(std::string_view function, const Natives&... arguments) {
        return Call(function, List{Value(arguments)...});
    }

    /// Adds or replaces a function.
    NativeClass& Define(std::string function, Callback body);

protected:
    bool IsDefined(std::string_view function) const { return functions.Contains(function); }

private:
    std::string name;
    OrderedMap<std::string, Callback> functions;
};

using NativeClassPtr = std::shared_ptr<NativeClass>;

/// Calls a function of a class that may be absent, in which case the result is absent too.
template <class... Natives>
Value CallIfPresent(const NativeClassPtr& nativeClass, std::string_view function, const Natives&... arguments) {
    return nativeClass ? nativeClass->CallStatic(function, arguments...) : Value();
}

/// The names of the native classes that the client calls.
struct NativeClassName {
    /// The engine's own: "currentActivity", and "setPrimaryClip" for the clipboard.
    static constexpr char Player[] = "com.zorvaworks.engine.Player";
    static constexpr char Utility[] = "com.zorvaworks.mysdk.JavaContext";
    static constexpr char PublisherSdk[] = "com.tamrisk.sdk.QoUtil";
    static constexpr char Framework[] = "com.game.android.androidcustomframe.AndroidCustomManager";
    static constexpr char CrashReporter[] = "CrashReporter";
    static constexpr char Push[] = "Push";
    static constexpr char Analytics[] = "Analytics";
};

}  // namespace zorva
