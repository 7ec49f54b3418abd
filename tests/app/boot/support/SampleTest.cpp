/*
 * Runs the sample against two local servers: an HTTP server in this process for resources and a
 * Python child process for the game. The constructor packs the sample, starts both and writes
 * their addresses to the settings file; launching then loads the start scene. Publishing writes a
 * version to disk, and a start can find it once it has been offered.
 */
#include "tests/app/boot/support/SampleTest.h"

#include <fmt/core.h>

#include <csignal>
#include <cstdlib>

#include "app/boot/GameTypes.h"
#include "base/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "tools/pack/Packer.h"

namespace zorva::testing {

using engine::GameObject;

SampleTest::SampleTest() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    RegisterGameTypes();
    const Packer packer({.contentFolder = SourcePath("sample/content")});
    packer.WritePackage(package.Path());
    // The same version as the package, so a start sees no update until `Offer` replaces this text.
    resourceServer.Serve("/VersionTime.txt", {.body = packer.GetVersion()});

    const std::string script = SourcePath("sample/servers/game_server.py");
    // The shell prints its own process ID, and `exec` keeps that ID for Python. The first number
    // read is thus the server's process, the second its port.
    gameServer = popen(fmt::format("echo $$; exec python3 -B '{}'", script).c_str(), "r");
    int port = 0;
    if (!gameServer || std::fscanf(gameServer, "%d %d", &gameServerProcess, &port) != 2) {
        throw IoError("The game server did not start");
    }
    storage.Write("servers.json", fmt::format(R"({{"resourceUrl": "{}", "gameHost": "127.0.0.1", "gamePort": {}}})",
                                              resourceServer.Url(), port));
}

SampleTest::~SampleTest() {
    // `pclose` waits for the child to end, so the signal must come first.
    kill(gameServerProcess, SIGTERM);
    pclose(gameServer);
}

void SampleTest::Publish(const std::string& contentFolder, const std::string& version) {
    Packer({.contentFolder = contentFolder, .version = version}).WriteServer(published.Path());
}

void SampleTest::Offer(const std::string& version) {
    resourceServer.HandleOthers([this](const HttpServer::Request& request) -> HttpServer::Response {
        // Drops the leading slash: "/a/b" is looked up as "a/b" in the published folder.
        const std::string name = request.Path().substr(1);
        return published.Has(name) ? HttpServer::Response{.body = published.Read(name)}
                                   : HttpServer::Response{.status = 404};
    });
    resourceServer.Serve("/VersionTime.txt", {.body = version});
}

void SampleTest::Launch() {
    engine::SceneManager::LoadScene("Start");
}

void SampleTest::AwaitLobby() {
    ASSERT_TRUE(StepUntil([] { return GameObject::Find("LobbyWindow/Player") != nullptr; }));
    // The overlays are also absent before they first appear, so time passes before their absence
    // is checked.
    Advance(1);
    ASSERT_TRUE(StepUntil([] { return !GameObject::Find("FlyWord") && !GameObject::Find("WaitingPanel"); }));
}

}  // namespace zorva::testing
