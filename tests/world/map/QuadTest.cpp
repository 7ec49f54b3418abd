/*
 * Checks the textured quads of the world map, from the atlas description to the pixels drawn. The
 * fixture paints a small atlas, describes its frames in JSON and prepares a map controller with
 * template objects for its factories. Tests then build quads directly or through Lua and read
 * pixels, frame names, meshes or script notes. Later tests load the same atlas from bundles and
 * send a map move through a real socket to a test server. Limits and singletons that outlive a
 * test are put back by the test that changed them.
 */
#include "core/codecs/LZCompresser.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "net/commands/GameCommandBase.h"
#include "net/socket/SocketConnection.h"
#include "scripting/host/ScriptData.h"
#include "tests/engine/support/OffscreenScreen.h"
#include "tests/net/support/TestServer.h"
#include "tests/support/AllocationCounter.h"
#include "tests/world/support/MapTest.h"
#include "world/map/GeomUtil.h"
#include "world/map/LineSegmentSetting.h"
#include "world/map/QuadUVAnimation.h"
#include "world/map/WorldMapController.h"

namespace zorva {
namespace {

using namespace engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::LooksLike;

// Doubled braces stand for single ones in the format string, and the flag prints as true or false,
// which JSON accepts. The frame is trimmed: it sits 4 pixels right and 2 down inside a source
// picture of 17 x 9.
std::string FrameJson(std::string_view name, int x, int width, int height, bool isRotated) {
    return fmt::format(R"("{}": {{"frame": {{"x": {}, "y": 0, "w": {}, "h": {}}}, "rotated": {}, "trimmed": true,
                         "spriteSourceSize": {{"x": 4, "y": 2, "w": 0.5}}, "sourceSize": {{"w": 17, "h": 9}}}})",
                       name, x, width, height, isRotated);
}

/// The frames "a" and "b" are one picture of 8 x 4 pixels, upright and rotated: red and green above blue and white.
/// "c" is its red quarter.
const std::string Description =
    fmt::format(R"({{"meta": {{"size": {{"w": 16, "h": 8}}}}, "frames": {{{}, {}, {}}}}})",
                FrameJson("a", 0, 8, 4, false), FrameJson("b", 8, 8, 4, true), FrameJson("c", 0, 4, 2, false));

class QuadTest : public testing::MapTest {
protected:
    // Paints the picture twice, once upright and once turned. Texture rows count from the bottom
    // while frames count from the top, hence 7 - down.
    QuadTest() {
        // Point filtering keeps the four colours from blending at their borders, so a sampled
        // pixel has exactly one of them.
        texture = NewAsset<Texture2D>(16, 8);
        texture->filterMode = FilterMode::Point;
        for (int down = 0; down < 4; ++down) {
            for (int right = 0; right < 8; ++right) {
                // The index picks a quarter: down 3 and right 5 give 2 + 1 = 3, white.
                const Color color =
                    std::array{Color::Red, Color::Green, Color::Blue, Color::White}[down / 2 * 2 + right / 4];
                texture->SetPixel(right, 7 - down, color);
                // The turned copy fills columns 8 to 11. The top row of the picture becomes column
                // 11, and moving right in the picture moves down in the texture, a quarter turn
                // clockwise.
                texture->SetPixel(11 - down, 7 - right, color);
            }
        }
        texture->Apply();
        atlas = Spawn<TexturePackMaterial>();
        // The clone keeps the new name and texture away from the shared built-in material. The
        // name matters because descriptions are kept by material name.
        atlas->material = Material::BuiltIn("Sprites/Default")->Clone();
        atlas->material->SetName("Atlas");
        atlas->material->SetMainTexture(texture);
        atlas->textureJsonConfig = Description;
    }

    // The base set-up has to run first. Each template carries the component that the map's
    // factories expect, and the globals give scripts the map and the atlas.
    void SetUp() override {
        MapTest::SetUp();
        map = Spawn<WorldMapController>();
        map->TileQuad = Spawn<QuadTile>()->GetGameObject();
        map->TileQuadDec = map->TileBuilding = Spawn<QuadSprite>()->GetGameObject();
        SetGlobal("map", map);
        SetGlobal("atlas", atlas->GetGameObject());
    }

    // Spawns a quad and calls ReInit last, after all the fields it works from are set. Four pixels
    // make one world unit, so the 8 x 4 frame is 2 x 1 units.
    template <class Quad = QuadSprite>
    Quad* Show(std::vector<std::string> names) {
        Quad* quad = Spawn<Quad>();
        quad->TexturePackPrefab = atlas->GetGameObject();
        quad->PixelsPreUnit = 4;
        quad->SpriteNames = std::make_shared<std::vector<std::string>>(std::move(names));
        quad->FPS = 60;
        quad->ReInit();
        return quad;
    }

    // Collects the name shown before each step, so the first letter is the frame on display when
    // the call begins and the last step's result is not included.
    static std::string Play(const AnimatedQuad* quad, int frames) {
        std::string shown;
        for (; frames > 0; --frames, Step()) shown += quad->currFrameName;
        return shown;
    }

    Texture2D* texture;
    TexturePackMaterial* atlas;
    WorldMapController* map;
};

TEST_F(QuadTest, RotatedTrimmedAndMirroredFramesShowTheSamePicture) {
    testing::OffscreenScreen screen(200, 200);
    for (const char* name : {"a", "b"}) {
        for (const float side : {1, -1}) {
            SCOPED_TRACE(fmt::format("{} {}", name, side));
            QuadSprite* quad = Show({name});
            SetGlobal("quad", quad);
            // IsScale mirrors the quad about x 0, which is why the sample points below multiply x
            // by side.
            RunLua(fmt::format("quad.IsScale = {}; quad:UpdateMesh()", side < 0));
            Step();
            // The trim moves the picture by 4 / 4 = 1 to the right and 2 / 4 = 0.5 down, so it
            // covers x 1 to 3 and y -0.5 to -1.5. The first four points are the centres of its
            // quarters, and the last two lie just outside.
            const std::pair<Vector2, Color> pixels[] = {{{1.5f, -0.75f}, Color::Red},   {{2.5f, -0.75f}, Color::Green},
                                                        {{1.5f, -1.25f}, Color::Blue},  {{2.5f, -1.25f}, Color::White},
                                                        {{0.8f, -0.75f}, Color::Black}, {{1.5f, -0.3f}, Color::Black}};
            for (const auto& [point, color] : pixels)
                EXPECT_THAT(screen.Pixel(OnScreen({point.x * side, point.y})), LooksLike(color));
            // Removed at once, so that the next variant is not drawn together with this one.
            DestroyImmediate(quad->GetGameObject());
        }
    }
}

TEST_F(QuadTest, APickedPointGivesTheCellDrawnThereAndARotatedTileLooksUpright) {
    testing::OffscreenScreen screen(200, 200);
    // The factory returns inactive objects, so the tile is activated by hand. Its position is the
    // centre of cell (3, 3), as 3 * 0.5 = 1.5 downwards.
    RunLua(R"(
        tile = map:CreateBackQuad("b", atlas, 128)[0]
        tile:SetActive(true)
        map:SetTilesPosition({tile.transform}, {3, -1.5})
    )");
    Step();
    EXPECT_THAT(screen.Pixel(OnScreen({2.7f, -1.35f})), LooksLike(Color::Red));
    EXPECT_THAT(screen.Pixel(OnScreen({3.3f, -1.65f})), LooksLike(Color::White));
    int mismatches = 0;
    for (int x = 130; x < 190; ++x) {
        for (int y = 55; y < 85; ++y) {
            const Vector3 point = camera->ScreenToWorldPoint({x + 0.5f, y + 0.5f, 1});
            const bool isPicked = GeomUtil::WorldPosToCellPos(point.x, point.y, 1, 0.5f) == Vector2(3, 3);
            // Picked and black must never agree. A picked pixel left black and a coloured pixel
            // that picks another cell both count as a mismatch.
            mismatches += isPicked == LooksLike(Color::Black).Matches(screen.Pixel(x, y));
        }
    }
    EXPECT_EQ(mismatches, 0);
    // The depth is a tenth of y with a further 0.000003, a difference large enough for this
    // comparison to notice.
    EXPECT_FLOAT_EQ(RunLua("return tile.transform.position.z").ToFloat(), -0.150003f);
}

TEST_F(QuadTest, AnAnimationShowsItsFirstFrameTwiceAndWaitsOffScreen) {
    QuadSprite* quad = Show({"a", "b", "c"});
    Step();
    // The first frame lasts two reads, then the names go on in order and wrap. Without the loop
    // the last frame stays.
    EXPECT_EQ(Play(quad, 6), "aabcab");
    quad->IsLoop = false;
    quad->ReInit();
    EXPECT_EQ(Play(quad, 6), "aabccc");

    quad = Show({"a", "b"});
    auto* bird = Show<BirdEffectQuadSprite>({"a", "b"});
    // Moves every quad out of view. The plain quad waits on its first frame, while the bird effect
    // keeps playing.
    camera->GetTransform()->SetPosition({100, 0, -10});
    EXPECT_EQ(Play(bird, 4), "aaba");
    EXPECT_EQ(Play(quad, 4), "aaaa");
    // The fourth step above had already moved the bird on to b, and Clear holds it there.
    bird->Clear();
    EXPECT_EQ(Play(bird, 2), "bb");
}

TEST_F(QuadTest, AFailingOrDestroyedQuadDoesNotStopTheOthers) {
    QuadSprite* destroyed = Show({"a", "b"});
    QuadSprite* failing = Show({"a", "b"});
    QuadSprite* last = Show({"a", "b"});
    Step();
    DestroyImmediate(destroyed->GetGameObject());
    // The quad has two names, so index 7 makes its update fail. The error must be reported once
    // while the quad after it still advances.
    failing->frameIndex = 7;
    Step();
    EXPECT_EQ(TakeErrors().size(), 1u);
    // Stops the broken quad, so it raises no more errors during the steps that follow.
    failing->Clear();
    EXPECT_EQ(Play(last, 3), "aba");
}

TEST_F(QuadTest, QuadsOfOneAtlasAreOneDrawAndASteadyFrameAllocatesNothing) {
    for (int count = 0; count < 50; ++count) Show({"a", "b", "c"});
    SpawnDrawn<LineSegmentSetting>("Map/MarchLine");
    // The first steps may still build meshes and buffers. The counter starts after them, so that
    // only steady frames are measured.
    Step(5);
    const testing::AllocationCounter allocations;
    Step(5);
    EXPECT_EQ(allocations.Count(), 0u);
    // One draw serves all fifty quads, which share the atlas material, and the other is the line.
    EXPECT_EQ(Graphics::GetDrawCallCount(), 2);
}

TEST_F(QuadTest, ADescriptionIsParsedOnceForEachMaterialNameAndMustBeComplete) {
    QuadSprite* first = Show({"a"});
    // The material name has been seen before, so this text is not parsed and the second quad gets
    // the very same description object. It still draws with a material of its own.
    atlas->textureJsonConfig = "never read";
    auto* own = Show<UIQuadSprite>({"a"});
    EXPECT_EQ(own->TextureConfig, first->TextureConfig);
    EXPECT_NE(own->GetComponent<Renderer>()->GetSharedMaterial(), atlas->material.get());
    own->IsCenterSourceOrigin = true;
    own->UpdateMesh();
    // Half of the 17 x 9 source size in whole pixels, with the remainders dropped.
    EXPECT_EQ(own->SourceOrigin, Vector2(8, 4));

    for (const char* text : {"", "[]", R"({"frames": {}})", R"({"meta": {"size": {"w": 1.5, "h": 1}}, "frames": {}})",
                             R"({"meta": {"size": {"w": 1, "h": 1}}, "frames": {"a": {}}})"})
        EXPECT_THROW(TexturePackConfig{text}, Error) << text;
    // One whose decode would build more than an honest text of the longest size is refused before it is parsed.
    const size_t bound = std::exchange(ScriptData::maxTextBytes, 1);
    EXPECT_THAT([] { TexturePackConfig(R"({"meta": {"size": {"w": 1, "h": 1}}, "frames": {}})"); },
                ::testing::ThrowsMessage<FormatError>(::testing::HasSubstr("would decode to")));
    ScriptData::maxTextBytes = bound;
}

TEST_F(QuadTest, FactoriesGiveBatchesOfInactiveClones) {
    // All four batches are created before the loop reads the first one. Each note lists the count,
    // the active flag, the pixels per unit, the origin's y and the frame name.
    RunLua(R"(
        map.PoolAddStep, map.PoolSpecialAddStep = 2, 5
        for _, name in ipairs {"a1-1", "1-1b", "a"} do note(map:CreateBackQuad(name, atlas, 128).Count) end
        for _, batch in ipairs {map:CreateWonderQuad({"b"}, 1, 2, atlas, 64, 3), map:CreateMonsterQuad({"c"}, 32, 3, 4, atlas),
                                map:CreateDecQuad({"a"}, atlas, true, 5, 6, 16), map:CreateBuildingQuad({"a"}, atlas, 8)} do
            local quad = batch[0]:GetComponent(QuadSprite)
            note(batch.Count, batch[0].activeSelf, quad.PixelsPreUnit, quad.SourceOrigin.y, quad.currFrameName)
        end
    )");
    EXPECT_THAT(TakeNotes(),
                ElementsAre("5", "2", "2", "3 false 64 2 b", "2 false 32 4 c", "2 false 16 6 a", "2 false 8 0 "));
    // Each transform needs two numbers, x and y, so a list with one number for one transform is an
    // error.
    EXPECT_NE(ErrorOf("map:SetTilesPosition({atlas.transform}, {1})"), "");
    EXPECT_NE(ErrorOf("map.TileQuad = atlas; map:CreateBackQuad('a', atlas, 1)"), "");
}

TEST_F(QuadTest, SheetsAndConfigurationComeFromTheBundles) {
    WriteAsset("Map/Sheet.png", AsText(texture->EncodeToPNG()));
    WriteAsset("Map/Sheet.png.import",
               R"({"sprites": {"one": {"rect": [0, 0, 4, 4]}, "two": {"rect": [4, 0, 4, 4]}}})");
    WriteAsset("Map/Atlas.json", Description);
    WriteAsset("Scenes/WorldMap/config/client_slg1.txt", AsText(LZCompresser::Compress(AsBytes("tiles"))));
    StartResources();
    // The second callback asks for the same sheet again from inside its own call, so a request
    // made while callbacks run must be answered too.
    RunLua(R"(
        map:LoadSprite("Map/Sheet.png", note, "A")
        map:LoadSprite("Map/Sheet.png", function(_, parm) note(parm) map:LoadSprite("Map/Sheet.png", note, "C") end, "B", true)
    )");
    std::vector<std::string> calls;
    // The condition first moves new notes into calls and then tests their number, so notes from
    // different steps add up.
    StepUntil([&] { return std::ranges::move(TakeNotes(), std::back_inserter(calls)), calls.size() >= 3; });
    EXPECT_THAT(calls, ElementsAre("Map/Sheet.png A", "B", "Map/Sheet.png C"));

    auto* quad = Spawn<WorldMapBaseSprite>();
    quad->spriteRenderer = quad->GetGameObject()->AddComponent<SpriteRenderer>();
    // Without a frame time each step turns to the next sprite, so three steps are enough to reach
    // the second.
    quad->frameTime = 0;
    quad->ChangeSprite({"one.png", "two.png"});
    Step(3);
    EXPECT_EQ(quad->spriteRenderer->sprite->GetName(), "two");
    // Clearing the map drops the loaded sprites. A name that is no longer found leaves the old
    // sprite on the renderer.
    map->Clear();
    quad->ChangeSprite({"one.png"});
    EXPECT_EQ(quad->spriteRenderer->sprite->GetName(), "two");

    // Entry 0 holds the unpacked tile bytes and entry 1 the parsed JSON table.
    const ListPtr data = RunLua("return WorldMapData.instance:LoadTileConfigData(nil, 'Map/Atlas.json')").AsList();
    EXPECT_EQ(AsText(*data->at(0).AsBytes()), "tiles");
    EXPECT_TRUE(data->at(1).AsTable()->Contains(Value("frames")));
    const size_t bound = std::exchange(ScriptData::maxTextBytes, 1);
    // Text above the limit gives an absent entry and a log line, and the call itself still
    // returns.
    EXPECT_TRUE(RunLua("return WorldMapData.instance:LoadTileConfigData(nil, 'Map/Atlas.json')[1]").IsAbsent());
    EXPECT_TRUE(WasLogged("above the limit of 27 bytes,json:"));
    ScriptData::maxTextBytes = bound;
    constexpr auto Load = "WorldMapBaseQuad.LoadPackConfig({'Map/Atlas.json'}, {'Loaded'})";
    RunLua(Load);
    EXPECT_EQ(RunLua("return WorldMapBaseQuad.configTable.Loaded.TextureWidth").ToInt32(), 16);
    EXPECT_THAT(ErrorOf(Load), HasSubstr("already"));
    // A path that is not text, a name that is not text and lists of different length are all
    // refused, and no entry is left behind.
    for (const char* lists : {"{1}, {'Number'}", "{'Map/Atlas.json'}, {false}", "{'Map/Atlas.json'}, {}"})
        EXPECT_NE(ErrorOf(fmt::format("WorldMapBaseQuad.LoadPackConfig({})", lists)), "") << lists;
    EXPECT_TRUE(RunLua("return WorldMapBaseQuad.configTable.Number").IsAbsent());
}

TEST_F(QuadTest, AMapMoveTravelsOnTheSocketThreadAndItsAnswerCarriesTheClientTable) {
    testing::TestServer server;
    server.Listen();
    // The panel functions are stubs for the calls made around a request. The move is sent from the
    // socket event handler, and the flag tells the test that this has happened.
    RunLua(R"(
        Data.WaitingPanelManager = {Open = function() end, Close = function() end, CloseAll = function() end}
        GameFrameWork.Borvik.SocketConnection.instance.socketEventHandler = function()
            map:MapMoveSend(5, 3, 1, 7, 8, {3, 4}, {5, 6}, false, 0)
            isSent = true
        end
        GameLuaCommand(5):LuaRegisterHandler(3, function(answer) client = answer.clientData end, "Move")
    )");
    auto& connection = net::SocketConnection::instance();
    connection.Connect("127.0.0.1", server.Port());
    server.Accept();
    // Responses reach the script only through DispatchResponse, so every step calls it before it
    // tests the condition. The assertion returns from the lambda alone, which must therefore
    // return nothing.
    const auto dispatchUntil = [&](const char* condition) {
        ASSERT_TRUE(StepUntil([&] { return connection.DispatchResponse(), RunLua(condition).ToBool(); }));
    };
    dispatchUntil("return isSent");
    // The two lists are joined in pairs into packed keys: (3, 5) gives 3 * 65536 + 5 = 196613, and
    // (4, 6) gives 262150.
    const std::string body = R"({"k":1,"x":7,"y":8,"coordIds":[196613,262150],"onlyElems":0})";
    // The header is 29 bytes long, and its last four hold the length of the body, high byte first.
    EXPECT_EQ(server.Read(29).substr(25), testing::BigEndian(body.size()));
    EXPECT_EQ(server.Read(body.size()), body);
    // The payload is empty, so the x, y and onlyElems that the handler sees can only come from the
    // request, matched by its serial number.
    server.Answer({.payload = "{}", .sn = 1});
    dispatchUntil("return client ~= nil");
    EXPECT_EQ(RunLua("return client.x .. client.y .. client.onlyElems").AsText(), "780");
    EXPECT_NE(ErrorOf("map:MapMoveSend(5, 3, 1, 7, 8, {3, 4}, {5}, false, 0)"), "");

    // The connection and the commands are singletons, so they are taken down here to keep later
    // tests apart from this one.
    connection.Shutdown();
    net::GameCommandBase::Destroy();
}

TEST_F(QuadTest, AUvAnimationWithoutALoopPlaysItsTilesOnce) {
    GameObject* object = SpawnDrawn<MeshFilter>()->GetGameObject();
    // The object stays inactive while it is set up, so the animation finds all its fields filled
    // in when it is first enabled.
    object->SetActive(false);
    object->GetComponent<MeshFilter>()->SetSharedMesh(Mesh::Quad());
    object->GetComponent<Renderer>()->SetSharedMaterial(atlas->material.get());
    auto* animation = object->AddComponent<QuadUVAnimation>();
    // Tiles of 4 x 4 pixels on the 16 x 8 texture are 0.25 wide and 0.5 high in texture
    // coordinates, with four in a row.
    animation->TileWidth = animation->TileHeight = animation->Cols = 4;
    // The animation covers tiles 3, 4 and 5. Tile 3 ends the upper row, so its lower left corner
    // is (0.75, 0.5).
    animation->OffsetIndex = animation->TileCount = 3;
    animation->IsLoop = false;
    object->SetActive(true);
    EXPECT_EQ(MeshOf(object).GetUVs()[0], Vector2(0.75f, 0.5f));
    Advance(1);
    // Enabling the object again must not restart an animation that has finished. It still shows
    // tile 5, the second of the lower row, from (0.25, 0) to (0.5, 0.5).
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_THAT(MeshOf(object).GetUVs(),
                ElementsAre(Vector2(0.25f, 0), Vector2(0.5f, 0.5f), Vector2(0.5f, 0), Vector2(0.25f, 0.5f)));
}

}  // namespace
}  // namespace zorva
