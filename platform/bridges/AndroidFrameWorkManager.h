#pragma once

#include "engine/scene/Behaviour.h"
#include "platform/native/NativeClass.h"

namespace zorva {

/// The road to the native framework class, on an object of its own that `Init` creates. Where the class is absent
/// nothing vibrates, no storage is free and the language is "".
class AndroidFrameWorkManager final : public engine::Behaviour {
public:
    /// Takes the size as an int64.
    using GetPkgSizeDelegate = Callback;

    static void Describe(TypeBuilder<AndroidFrameWorkManager>& type);

    /// The native side addresses its messages to this name.
    static constexpr char ObjectName[] = "AndroidFrameWorkManager";

    /// Only the first call does anything.
    static void Init();
    /// Throws before `Init`.
    static AndroidFrameWorkManager& instance() { return *_instance; }

    void Vibrate(int64_t milliseconds);
    void Vibrate(const std::vector<int64_t>& patternArr, int repeat);
    /// The free storage in bytes.
    int64_t getSDAvailableSize() const;
    std::string getLanguage() const;
    /// `receiver` gets this answer and all later ones, until it is replaced.
    void getPkgSize(GetPkgSizeDelegate receiver, std::string_view pack);
    /// The native side's answer, as decimal text.
    void getPkgSizeBack(const Value& value);

    NativeClassPtr customframe;

private:
    static inline Handle<AndroidFrameWorkManager> _instance;

    Value currentActivity;
    GetPkgSizeDelegate pkgDelegate;
};

}  // namespace zorva
