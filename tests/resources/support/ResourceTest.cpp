/*
 * Takes a test's files through packer, package and client to a loaded asset: write first, then
 * start, then load.
 */
#include "tests/resources/support/ResourceTest.h"

#include "resources/TypeAB.h"
#include "tools/pack/Packer.h"

namespace zorva::testing {

ResourceTest::ResourceTest() {
    content.Write(PackSettings::FileName, R"({"loose": ["Assets/"]})");
}

void ResourceTest::WriteAsset(std::string_view path, std::string_view bytes) const {
    content.Write(TypeAB::AddRoot(path), bytes);
}

void ResourceTest::StartResources(const std::string& contentFolder) {
    Packer({.contentFolder = contentFolder}).WritePackage(package.Path());
    StartClient();
}

void ResourceTest::StartClient() {
    client.Start();
    // A failed ASSERT leaves only this function; the test itself goes on.
    ASSERT_TRUE(client.RunUntil([&] { return client.IsStarted(); })) << "The resources did not start";
}

void ResourceTest::RestartResources() {
    client.Stop();
    Step();
    StartClient();
}

Value ResourceTest::Load(std::string_view path) {
    // Shared with the callback, which may still come after the wait gave up and this call
    // returned; the optional tells a null asset from no answer.
    const auto answer = std::make_shared<std::optional<Value>>();
    AssetManager::LoadAsset(path, [answer](const Value& asset) { *answer = asset; });
    EXPECT_TRUE(ResourceClient::RunUntil([&] { return answer->has_value(); })) << "No answer for " << path;
    return answer->value_or(Value());
}

}  // namespace zorva::testing
