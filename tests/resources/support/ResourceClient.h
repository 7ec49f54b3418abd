#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "resources/ResourceHost.h"

namespace zorva::testing {

/// The least client that the resource layer runs in: the start-up chain as far as the scripts, a root component that
/// updates the asset manager, and a host that notes what it is asked. It uses the current engine and its folders.
class ResourceClient : public ResourceHost {
public:
    struct Alert {
        std::string content;
        std::string button;
        std::function<void()> click;
    };

    ResourceClient();
    ~ResourceClient() override;

    /// Runs the chain as far as it goes without frames. An unpack goes on in the frames that follow.
    void Start();
    /// The chain has reached the point where the scripts would start.
    bool IsStarted() const { return isStarted; }
    /// What a soft restart tears down.
    void Stop();

    /// Steps frames until the condition holds, and tells whether it did in time. The clock runs at about its real
    /// speed, so that a busy machine does not look like a stalled download.
    static bool RunUntil(const std::function<bool()>& condition);

    /// The names of the host's functions that were called, such as "RestartGame".
    std::vector<std::string> calls;
    /// The one that is open. A text of the language table is its key in angle brackets.
    std::optional<Alert> alert;

private:
    void RestartGame() override { calls.emplace_back("RestartGame"); }
    void DllUpdateRestartGame() override { calls.emplace_back("DllUpdateRestartGame"); }
    void QuitGame() override { calls.emplace_back("QuitGame"); }
    void BtnFixGame() override { calls.emplace_back("BtnFixGame"); }
    void FixGame(bool /*restart*/) override { calls.emplace_back("FixGame"); }
    void CallAlertWindow(const std::string& content, const std::string& button, const Callback& onClick,
                         const Value& clickParam) override;
    void DestoryAlertWindow() override { alert.reset(); }
    std::string GetResourcesLanguage(std::string_view key) override { return fmt::format("<{}>", key); }
    /// A sheet is the list of its assets.
    Value FindSpriteSheet(const std::string& path) override { return sheets.Get(path); }
    Value MakeSpriteSheet(const std::string& path, const ListPtr& assets) override { return sheets.Set(path, assets); }

    void Unpack();

    Handle<engine::Behaviour> root;
    Table sheets;
    bool isStarted = false;
};

}  // namespace zorva::testing
