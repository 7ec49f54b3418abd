#pragma once

#include "tests/resources/support/ResourceTest.h"
#include "tests/ui/widgets/support/WidgetTest.h"
#include "ui/windows/WinsManager.h"

namespace zorva::testing {

/// The window system on real scripts and packed bundles. A test writes its content and then calls `Boot`. Each frame
/// runs the window manager, the scripts' update list and the spinner check, as the client's root does.
///
/// In Lua, `wins` is the window manager and `layers` the layer manager.
class WindowTest : public WidgetTest, public ResourceTest {
protected:
    WindowTest();
    void SetUp() override { WidgetTest::SetUp(); }
    void TearDown() override { WidgetTest::TearDown(); }

    /// Writes the template "UI/<name>.prefab": a Lua window with a canvas, whose script notes each call that it gets
    /// as "<name> <function> <arguments>". `members` go to the window, `components` next to it; both start with ",".
    void WriteWindow(const std::string& name, std::string_view members = "", std::string_view components = "",
                     std::string_view children = "");
    /// Gives the script "LuaScript/<name>.lua" of that kind. Its module is the Lua global of that name.
    void WriteNotingScript(const std::string& name);
    static std::string PathOf(std::string_view name) { return fmt::format("UI/{}.prefab", name); }

    /// Packs the content, loads the start scene and stamps the server clock.
    void Boot();
    /// The part of that which needs neither bundles nor scripts. The scene "Start" has the UI root and a main camera.
    void OpenStartScene();
    /// What a soft restart does to the windows and the resources, up to the new root.
    void Restart();
    static void InitRoot();

    static ui::WinsManager& Wins() { return ui::WinsManager::instance(); }
    /// Queues an open, and steps until the window has started and the queue is free.
    ui::Windows* Open(std::string_view name, ui::eUILayer layer = ui::eUILayer::Layer_UI);
    /// Queues a close, and steps until it is served.
    static void Close(std::string_view name, bool rightNowKill = false);
    /// The window events since the last call, as "<event> <arguments>".
    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

private:
    std::vector<std::string> events;
};

}  // namespace zorva::testing
