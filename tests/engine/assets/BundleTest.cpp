/*
 * Builds small bundles in memory, writes them to test storage and opens them again as AssetBundle
 * objects. The two sample bundles belong together, since an asset in one refers to a file in the
 * other. Handles show the lifetime of objects: they turn empty when their object is destroyed, by
 * an unload or by the collection of unused assets.
 */
#include <gmock/gmock.h>

#include "base/TypeBuilder.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/support/EngineTest.h"

namespace zorva::engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct Link : Asset {
    static void Describe(TypeBuilder<Link>& type) { type.Base<Asset>().Field("next", &Link::next); }

    Handle<Asset> next;
};

class Bundles : public testing::EngineTest {
protected:
    Bundles() { Register<Link>("Test.Link"); }

    // The file is named after the bundle, so saving it again replaces the file. The bytes in
    // before come ahead of the bundle and have to be skipped by an offset.
    std::string Save(const BundleFile& bundle, const std::string& before = "") const {
        return storage.Write(bundle.name, before + std::string(AsText(bundle.Serialize())));
    }

    const BundleFile texts{"texts", {{"Data/a.txt", ToBytes("first")}, {"Data/b.txt.txt", ToBytes("second")}}};
    // The link refers to a file of the other bundle, so it can be resolved only while that one is
    // open.
    const BundleFile links{"links",
                           {{"Data/link.asset", ToBytes(R"({"type": "Test.Link", "next": "Data/a.txt"})")},
                            {"Data/Thing.prefab", ToBytes("{}")},
                            {"Scenes/City.scene", ToBytes(R"({"objects": [{"name": "Gate"}]})")}}};
};

TEST_F(Bundles, OpensAtAnOffsetAndFindsAssetsByPathOrName) {
    const std::string path = Save(texts, "filler");
    AssetBundle* bundle = AssetBundle::LoadFromFile(path, 6);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->LoadAsset("a")->ToString(), "first");
    // Full path, file name and bare name lead to one and the same object.
    EXPECT_EQ(bundle->LoadAsset("Data/a.txt"), bundle->LoadAsset("a.txt"));
    EXPECT_EQ(bundle->LoadAsset("c"), nullptr);
    EXPECT_THAT(bundle->LoadAllAssets(), ElementsAre(bundle->LoadAsset("a"), bundle->LoadAsset("b")));

    EXPECT_EQ(AssetBundle::LoadFromFile(path, 6), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("already open")));
}

TEST_F(Bundles, ReferencesCrossBundlesAndUnloadingDecidesTheFateOfObjects) {
    const Handle<AssetBundle> textBundle = AssetBundle::LoadFromFile(Save(texts));
    const Handle<AssetBundle> linkBundle = AssetBundle::LoadFromFile(Save(links));
    const Handle<Link> link = dynamic_cast<Link*>(linkBundle->LoadAsset("link"));
    const Handle<EngineObject> thing = linkBundle->LoadAsset("Thing");
    const Handle<Asset> text = link->next;
    EXPECT_EQ(text.get(), textBundle->LoadAsset("a"));
    // The copy belongs to no bundle, so Unload(true) below destroys link but leaves the copy, and
    // also the objects of the loaded scene.
    const Handle<Link> copy = Instantiate(link.get());
    SceneManager::LoadScene("City");
    Step();

    // False closes the bundle but keeps what was loaded from it; true destroys that as well.
    textBundle->Unload(false);
    linkBundle->Unload(true);
    EXPECT_FALSE(textBundle || linkBundle || link || thing);
    EXPECT_TRUE(text && copy->next == text && GameObject::Find("Gate"));

    const auto* orphan = dynamic_cast<Link*>(AssetBundle::LoadFromFile(Save(links))->LoadAsset("link"));
    // The old text object is still alive, but references are looked up only in open bundles, so
    // this one stays empty and a message is logged.
    EXPECT_FALSE(orphan->next);
    EXPECT_TRUE(WasLogged("Data/link.asset refers to Data/a.txt, which is in no open bundle"));
}

TEST_F(Bundles, UnusedAssetsGoAtTheEndOfTheFrame) {
    // Each instance holds a share of the counter, so use_count() - 1 is the number of instances
    // alive.
    struct Counted : Link {
        explicit Counted(std::shared_ptr<int> count) : count(std::move(count)) {}
        std::shared_ptr<int> count;
    };
    const auto alive = std::make_shared<int>();
    const Handle<Link> kept = NewAsset<Counted>(alive);
    kept->next = NewAsset<Counted>(alive);
    // Nothing outside holds this pair, so both go, although one refers to the other.
    NewAsset<Counted>(alive)->next = NewAsset<Counted>(alive);
    AssetBundle::LoadFromFile(Save(texts));

    Resources::UnloadUnusedAssets();
    // The call alone destroys nothing yet: all four instances last until the frame has run.
    EXPECT_EQ(alive.use_count() - 1, 4);
    Step();
    EXPECT_EQ(alive.use_count() - 1, 2);
    EXPECT_EQ(AssetBundle::GetAllLoaded().size(), 1u);
}

TEST_F(Bundles, AsynchronousLoadsReportProgress) {
    const auto open = AssetBundle::LoadFromFileAsync(Save({"big", {{"a", ByteArray(6 << 20)}, {"b", {}}}}));
    const auto missing = AssetBundle::LoadFromFileAsync(storage.Path("missing"));
    EXPECT_EQ(open->GetProgress(), 0);
    Step();
    // The first frame reads about 4 of the 6 MiB, hence 2 / 3, and the second reads the rest.
    EXPECT_NEAR(open->GetProgress(), 2 / 3.0, 0.01);
    EXPECT_TRUE(missing->IsDone() && !missing->GetAssetBundle());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("missing")));
    Step();
    ASSERT_TRUE(open->IsDone());

    const auto all = open->GetAssetBundle()->LoadAllAssetsAsync();
    Step();
    EXPECT_EQ(all->GetProgress(), 0.5f);
    Step();
    EXPECT_TRUE(all->IsDone());
    EXPECT_EQ(all->GetAllAssets().size(), 2u);
}

TEST_F(Bundles, EveryTruncationAndEveryChangedByteIsRefused) {
    const std::string whole(AsText(texts.Serialize()));
    for (size_t position = 0; position < whole.size(); ++position) {
        std::string changed = whole;
        // XOR with a nonzero value is sure to change the byte. Each position gives two refusals
        // with one error apiece, and the negative offset below adds the last one.
        changed[position] ^= 0x41;
        EXPECT_EQ(AssetBundle::LoadFromFile(storage.Write("cut", whole.substr(0, position))), nullptr);
        EXPECT_EQ(AssetBundle::LoadFromFile(storage.Write("changed", changed)), nullptr);
    }
    EXPECT_EQ(AssetBundle::LoadFromFile(Save(texts), -1), nullptr);
    EXPECT_EQ(TakeErrors().size(), 2 * whole.size() + 1);
}

TEST_F(Bundles, TheManifestOutlivesItsBundleAndFollowsIndirectDependencies) {
    // Here a needs c, c needs b and d, and b needs a again. The walk has to end despite this
    // cycle, and a is left out of its own list.
    const AssetBundleManifest::Dependencies graph = {{"a", {"c"}}, {"b", {"a"}}, {"c", {"b", "d"}}, {"d", {}}};
    AssetBundle* bundle = AssetBundle::LoadFromFile(Save(AssetBundleManifest::Pack("index", graph)));
    const Handle<AssetBundleManifest> manifest =
        dynamic_cast<AssetBundleManifest*>(bundle->LoadAsset("assetbundlemanifest"));
    bundle->Unload(false);
    Step();
    EXPECT_THAT(manifest->GetAllDependencies("a"), ElementsAre("b", "c", "d"));
    EXPECT_THAT(manifest->GetDirectDependencies("a"), ElementsAre("c"));
    EXPECT_THAT(manifest->GetAllDependencies("unknown"), ElementsAre());
}

}  // namespace
}  // namespace zorva::engine
