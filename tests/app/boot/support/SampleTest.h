#pragma once

#include <cstdio>

#include "tests/engine/support/EngineTest.h"
#include "tests/engine/support/HttpServer.h"

namespace zorva::testing {

/// The packed sample in this process, with its game server and a resource server that has no update.
class SampleTest : public virtual EngineTest {
protected:
    SampleTest();
    ~SampleTest() override;

    /// Asks for the start scene.
    static void Launch();
    /// Steps until the player is logged in and nothing lies over the lobby.
    static void AwaitLobby();

    /// Packs that content as a version for the resource server, which keeps the versions published before. Pack before
    /// `Launch`: the packer uses the engine.
    void Publish(const std::string& contentFolder, const std::string& version);
    /// From now on a start finds this published version on the resource server, and downloads what it changed.
    void Offer(const std::string& version);

private:
    HttpServer resourceServer;
    TempFolder published;
    std::FILE* gameServer;
    int gameServerProcess = 0;
};

}  // namespace zorva::testing
