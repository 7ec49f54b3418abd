#pragma once

#include <string>
#include <string_view>

#include "base/Callback.h"

namespace zorva {

/// What the resource layer needs of the layers above it. The start-up code owns the one implementation.
class ResourceHost {
public:
    /// Throws while none is set.
    static ResourceHost& Current();
    static void Set(ResourceHost* host);

    /// Follows a warning that a resource is missing with the script's file and line that asked for it, when a script's
    /// call is under way.
    static void LogCallingScript(const std::string& path);
    /// `CallingScript()` of the host; empty while none is set.
    static std::string CurrentCallingScript();

    virtual ~ResourceHost() = default;

    /// Begins a soft restart.
    virtual void RestartGame() = 0;
    /// Has the native side restart the whole app.
    virtual void DllUpdateRestartGame() = 0;
    virtual void QuitGame() = 0;
    /// Writes the marker that makes the next start a repair.
    virtual void BtnFixGame() = 0;
    /// Deletes the installed resources at once.
    virtual void FixGame(bool restart) = 0;

    /// The built-in alert with one button, whose click calls `onClick(clickParam)`.
    virtual void CallAlertWindow(const std::string& content, const std::string& button, const Callback& onClick,
                                 const Value& clickParam) = 0;
    virtual void DestoryAlertWindow() = 0;
    /// A text of the packaged language table, which needs no bundle.
    virtual std::string GetResourcesLanguage(std::string_view key) = 0;

    /// The cached sprite sheet of an atlas; absent when there is none.
    virtual Value FindSpriteSheet(const std::string& path) = 0;
    /// Builds and caches it from the assets of the atlas's bundle.
    virtual Value MakeSpriteSheet(const std::string& path, const ListPtr& assets) = 0;

    /// The script's file and line of the call into native code under way, as "path:line"; empty when there is none.
    virtual std::string CallingScript() const { return ""; }
};

}  // namespace zorva
