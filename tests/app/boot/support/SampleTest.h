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

private:
    HttpServer resourceServer;
    std::FILE* gameServer;
    int gameServerProcess = 0;
};

}  // namespace zorva::testing
