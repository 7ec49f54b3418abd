/*
 * Exercises the loading of atlases on demand and the spinners shown over images meanwhile. Atlas
 * requests come from Lua with a target object and a callback, and a pending one holds back the
 * disposal of windows. Spinners are made from a template handed over in SetUp, attached as
 * children of an image, and kept in a pool for the next one. Attach and Shows stand between the
 * tests and the manager, so timing and reuse can be checked without a real download.
 */
#include "engine/render/Texture2D.h"
#include "tests/ui/windows/support/WindowTest.h"
#include "ui/widgets/graphics/ImageEx.h"
#include "ui/windows/atlas/WebLoadingUI.h"
#include "ui/windows/atlas/WebUIAtlasManager.h"
#include "ui/windows/layers/UIManager.h"

namespace zorva::ui {
namespace {

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class WebUIAtlasManagerTest : public testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        WriteWindow("Shop");
        WriteAsset("UI/Icons.png", AsText(Texture2D(2, 2).EncodeToPNG()));
        WriteAsset("UI/Spinner.prefab", R"({"components": [{"type": "Engine.RectTransform"}, {"type": "WebLoadingUI"}],
            "children": [{"name": "sign", "components": [{"type": "Engine.Image"}]}]})");
        Boot();
        // The manager copies its spinners from this template, so it must be set before the first
        // Attach.
        Atlases().SetObject(Load("UI/Spinner.prefab").As<GameObject>());
        RunLua("atlases = GameFrameWork.WebUIAtlasManager.instance");
    }

    static WebUIAtlasManager& Atlases() { return WebUIAtlasManager::instance(); }
    static ImageEx* NewImage() {
        return Spawn<ImageEx>("Image", UIManager::Instance().GetLayerGOUGUI(eUILayer::Layer_UI));
    }
    // Gives null if the manager attached no spinner, as happens after DestroyAll.
    static WebLoadingUI* Attach(ImageEx* image) {
        Atlases().AddSprite(*image);
        return image->GetComponentInChildren<WebLoadingUI>();
    }
    // CheckShow brings the spinner up to date first. The world scale is read, so a zero scale on
    // the sign or on a parent counts as hidden.
    static bool Shows(WebLoadingUI* spinner) {
        spinner->CheckShow();
        return spinner->GetTransform()->Find("sign")->GetLossyScale().x > 0;
    }
};

TEST_F(WebUIAtlasManagerTest, APendingLoadHoldsBackDisposalAndALoadedAtlasComesAtOnce) {
    Open("Shop");
    Close("Shop", true);
    TakeNotes();
    Texture2D target;
    auto* doomed = NewAsset<Texture2D>();
    SetGlobal("target", &target);
    SetGlobal("doomed", doomed);
    // Both requests wait for the same atlas. The target of the second is destroyed before the load
    // ends, so its callback must not run.
    RunLua(R"(
        function get(target, param)
            atlases:GetRes("UI/Icons.png", function(atlas, param) note(atlas.name, param) end, target, param)
        end
        get(target, "first")
        get(doomed, "unheard"))");
    DestroyImmediate(doomed);
    Wins().CheckDispose(false);
    EXPECT_THAT(TakeNotes(), IsEmpty());
    // The log says that a resource is loading and windows are not destroyed, which is why Shop
    // outlives this check.
    EXPECT_TRUE(WasLogged("有资源正在加载 不销毁窗体"));

    ASSERT_TRUE(StepUntil([] { return !Atlases().checkLoad(); }));
    EXPECT_THAT(TakeNotes(), ElementsAre("Icons first"));
    // The atlas is loaded, so the callback runs within the call. With nothing pending, the next
    // check disposes of Shop.
    RunLua(R"(get(target, "second"))");
    Wins().CheckDispose(false);
    EXPECT_THAT(TakeNotes(), ElementsAre("Icons second", "Shop Dispose"));

    Atlases().CheckUnLoad();
    EXPECT_TRUE(WasLogged("检测AB资源出现游离数据：AB包：UI/Icons.png，依赖包："));
}

TEST_F(WebUIAtlasManagerTest, ASpinnerShowsAfterHalfASecondCountedFromTheLastRequest) {
    ImageEx* image = NewImage();
    WebLoadingUI* spinner = Attach(image);
    Advance(0.4);
    EXPECT_FALSE(Shows(spinner));
    Advance(0.2);
    EXPECT_TRUE(Shows(spinner));

    // A second request for the same image keeps its spinner and adds no child, but the wait starts
    // over: 0.6 seconds had passed, and the spinner is hidden again.
    EXPECT_EQ(Attach(image), spinner);
    EXPECT_EQ(image->GetTransform()->GetChildCount(), 1);
    EXPECT_FALSE(Shows(spinner));
}

TEST_F(WebUIAtlasManagerTest, ASpinnerThatWasMarkedDoneServesOneImageAgain) {
    ImageEx* first = NewImage();
    WebLoadingUI* spinner = Attach(first);
    spinner->state = WebLoadingUI::Done;
    // A spinner can be queued for the check once; the repeat is refused.
    EXPECT_TRUE(Atlases().AddToCheck(*spinner));
    EXPECT_FALSE(Atlases().AddToCheck(*spinner));
    Step();
    // The check has already dealt with the spinner, so this must not put it in the pool a second
    // time. Otherwise the two images below would be given the same one.
    Atlases().RemoveSprite(first);

    EXPECT_EQ(Attach(NewImage()), spinner);
    EXPECT_THAT(Attach(first), ::testing::AllOf(::testing::NotNull(), ::testing::Ne(spinner)));
}

TEST_F(WebUIAtlasManagerTest, ThePoolIsBoundedAndStraysAreDestroyed) {
    std::vector<ImageEx*> images;
    std::vector<Handle<WebLoadingUI>> spinners;
    for (int count = 0; count < 33; ++count) spinners.push_back(Attach(images.emplace_back(NewImage())));
    // The clone brings a copy of the spinner that the manager did not attach itself, so it is
    // destroyed and not pooled.
    const Handle<WebLoadingUI> stray = Instantiate(images[0])->GetComponentInChildren<WebLoadingUI>();
    images[0]->GetGameObject()->SetActive(false);
    for (ImageEx* image : images) Atlases().RemoveSprite(image);
    Step();
    EXPECT_FALSE(stray);
    EXPECT_FALSE(spinners.front()) << "Its image was inactive";
    EXPECT_FALSE(spinners.back()) << "The pool was full";
    const Transform& pool = *UIManager::Instance().GetLayerGOUGUI(eUILayer::Layer_Pool);
    // Of 33 spinners, one is lost with its inactive image and one finds the pool full: 33 - 2 =
    // 31.
    EXPECT_EQ(pool.GetChildCount(), 31);

    Atlases().DestroyAll();
    Step();
    EXPECT_EQ(pool.GetChildCount(), 0);
    EXPECT_EQ(Attach(images[1]), nullptr);
}

}  // namespace
}  // namespace zorva::ui
