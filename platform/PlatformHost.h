#pragma once

#include <string>

namespace zorva {

namespace engine {
class Behaviour;
class GameObject;
}  // namespace engine

/// What the platform layer needs from higher ones. The start-up code installs its own; this one has nothing.
class PlatformHost {
public:
    static PlatformHost& Current();
    /// `host` must last until it is replaced. Null restores the default.
    static void Set(PlatformHost* host);

    /// Gives the object "PingManager" its component.
    virtual void AddPingManager(engine::GameObject& /*object*/) {}
    /// The top inset of a notched screen, for `windowsTopAnchorSize`.
    virtual void SetWindowsTopAnchorSize(int /*pixels*/) {}
    /// Whether the path is a plain file of the current resources that lies in the storage.
    virtual bool HasAssetsInNotAB(const std::string& /*path*/) const { return false; }
    /// The root component, which runs routines until a restart.
    virtual engine::Behaviour* gameStartMono() const { return nullptr; }
    /// The version text of the resources in use.
    virtual std::string curVersionTime() const { return ""; }

protected:
    ~PlatformHost() = default;
};

/// The deployment's settings. The start-up code fills them in before the first frame.
struct PlatformSettings {
    /// The statistics endpoint, "https://<host>/log/". While it is empty no record is sent.
    static inline std::string statisticsUrl;
    /// The crash reporter's app ids: the one that the root starts it with, and the one for when the SDK is ready.
    static inline std::string crashReportId;
    static inline std::string sdkCrashReportId;
};

}  // namespace zorva
