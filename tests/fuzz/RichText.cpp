// Rich text: a line of the label's markup, with the chat's bracket markup in it, set on a rich label whose size, font
// size, alignment, wrapping, best fit and effect the first bytes pick; or, as messages, appended to a symbol label; or
// set on an extended text. It is laid out and drawn into a frame, animated for another, and pressed on.
//
// The frames are those of an engine without a window: built, culled and batched as for the screen, but not handed to
// the graphics driver, whose memory would make every leak check many times slower than the input.
//
// The markup may name the font "Title", the picture "gem", the cartoons "5", "12" and "123" and the chat colours 5
// (orange) and 7 (none), and have external objects of its own size; "{who}" is a chat keyword.
#include "core/log/ConsoleLog.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/device/Application.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "scripting/components/ScriptComponentTypes.h"
#include "scripting/host/GameGlobalData.h"
#include "tests/fuzz/support/Input.h"
#include "tests/scripting/lua/support/MemoryScripts.h"
#include "tests/support/Folders.h"
#include "tests/ui/widgets/richtext/SymbolFiles.h"
#include "ui/widgets/WidgetTypes.h"
#include "ui/widgets/graphics/RichLabelManager.h"
#include "ui/widgets/richtext/SymbolLabel.h"
#include "ui/widgets/richtext/markup/LabelMarkup.h"
#include "ui/widgets/richtext/markup/TagAttributes.h"
#include "ui/widgets/richtext/nodes/RectNodes.h"

using namespace std::literals;
using namespace zorva;
using namespace zorva::engine;
using namespace zorva::ui::richtext;
using zorva::ui::RichLabelManager;
using zorva::ui::TextEffectType;
using zorva::ui::TextEx;

namespace {

/// Of a line of chat, many times over; longer inputs are cut there.
constexpr size_t MaxMarkup = 4096;

constexpr std::string_view dataScript = R"(
Data = {BaseDataManager = {getSingleBaseDataByAttr = function(self, name, query)
    if query.colorType == "#C5" then return {color = "#FF8000"} end
    if query.colorType == "#C7" then return {color = ""} end
end}}
function main() return Data end)";

class Showcase;
/// Shows one input.
void Run(Showcase& scene, fuzz::Input input);

/// An engine without a window, with what the markup names, a canvas, and the scripts. Its package and storage are
/// folders of its own. The core's console log is silenced.
class Showcase {
public:
    Showcase() {
        ConsoleLog::SetSink([](ConsoleLog::Level, std::string_view) {});
        Application::SetFolders(package.Path(), storage.Path());
        engine.emplace();
        ui::RegisterWidgetTypes();
        RegisterScriptComponentTypes();
        testing::WriteSymbolFiles([&](std::string_view path, std::string_view content) {
            package.Write(fmt::format("{}{}", Resources::PathPrefix, path), content);
        });

        scripts->sources = {{"LuaScript/GameLuaMain.lua", "Main = {}; function main() return Main end"},
                            {"LuaScript/Datas/GameLuaGlobalData.lua", std::string(dataScript)}};
        LuaManager::InitLuaWith(scripts, nullptr);
        while (LuaManager::isInitLua) Step();
        LuaManager::StartMain();
        GameGlobalData::instance().initLuaData();
        LuaManager::CacheMainFunctions();
        RichLabelManager::intance().RegisterTransKeyValues("{who}",
                                                           Callback([] { return std::string("[#C5]Ann[#CEND]"); }));

        canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
        // What the widgets make at their first use is made now, and so outlives the engine, which it must.
        for (const std::string_view input : warmUp)
            Run(*this, {reinterpret_cast<const uint8_t*>(input.data()), input.size()});
    }
    Showcase(const Showcase&) = delete;
    Showcase& operator=(const Showcase&) = delete;
    ~Showcase() {
        DestroyImmediate(canvas->GetGameObject());
        LuaManager::DestoryLua();
        engine.reset();
    }

    /// A new object on the canvas, whose bottom-left corner is at (20, 20).
    template <class T>
    T* Add(float width, float height) {
        auto* rect = GameObject::Create("Text", canvas->GetTransform())->AddComponent<RectTransform>();
        rect->SetAnchors(Vector2::Zero, Vector2::Zero);
        rect->SetOffsets({20, 20}, {20 + width, 20 + height});
        return rect->GetGameObject()->AddComponent<T>();
    }

    /// Moves the clock on by that much, and runs a frame. A cartoon shows each picture for 0.1 s.
    void Step(double seconds = 1.0 / 30) { engine->Step(seconds); }

    /// Lets go of what one input has left behind.
    void Forget(Component* text) {
        DestroyImmediate(text->GetGameObject());
        RichLabelManager::intance().ClearAllCache();
        scripts->errors.clear();
        scripts->warnings.clear();
        scripts->printed.clear();
    }

private:
    static constexpr std::array<std::string_view, 3> warmUp{
        "\0\x5a\x50\x00\x05\x11[#C5]a[#CEND][#5]#ha{1}#h<hy t=b><sprite n=gem><RectSprite n=gem><face n=5><pos v=1>"
        "<external w=9><offset x=4>#x9#y9#z9\n\n#fTitle#s30<ol c=red>#u#e#b#t#m</ol><gr t=red>#12</gr>"sv,
        "\2\1a\nb#5"sv, "\3[#C5]a[b]b[/b]"sv};

    const testing::TempFolder package;
    const testing::TempFolder storage;
    std::optional<engine::Engine> engine;
    std::shared_ptr<testing::MemoryScripts> scripts = std::make_shared<testing::MemoryScripts>();
    Canvas* canvas = nullptr;
};

/// Makes the objects of "external" tags: children of the label of the size of their "w" and "h", within reason.
ExternalNodeFactory ExternalObjects(URichLabel& label) {
    return [&label](const std::shared_ptr<TagAttributes>& attributes) -> std::shared_ptr<IExternalNode> {
        const auto side = [&](std::string_view name) {
            const float value = attributes->getValueAsFloat(name, 10);
            return std::isfinite(value) ? std::clamp(value, 0.0f, 400.0f) : 0.0f;
        };
        auto* rect = GameObject::Create("External", label.GetTransform())->AddComponent<RectTransform>();
        rect->SetSizeDelta({side("w"), side("h")});
        return std::make_shared<RectTransformNode>(*rect);
    };
}

/// Presses and lets go where the byte says, on a grid over the label, as a finger would on a link.
void Tap(URichLabel& label, uint8_t where) {
    PointerEventData event;
    event.position = {20.0f + static_cast<float>(where % 16) * 25, 20.0f + static_cast<float>(where / 16) * 20};
    label.OnPointerDown(event);
    label.OnPointerUp(event);
}

void ShowOnLabel(Showcase& scene, fuzz::Input& input) {
    const uint8_t size = input.Byte();
    const uint8_t font = input.Byte();
    const uint8_t layout = input.Byte();
    const uint8_t effect = input.Byte();
    const uint8_t where = input.Byte();
    const std::string markup(AsText(input.Take(MaxMarkup)));

    auto* label = scene.Add<URichLabel>(static_cast<float>(size % 16) * 40, static_cast<float>(size / 16) * 20);
    label->SetFontSize(4 + font % 48);
    label->SetResizeTextForBestFit(font & 0x40);
    label->SetResizeTextMaxSize(10 + font % 32);
    label->SetAlignment(static_cast<TextAnchor>(layout % 9));
    label->SetLineAlignment(static_cast<LineAlignment>(layout / 9 % 4));
    label->SetHorizontalOverflow(layout & 0x80 ? HorizontalWrapMode::Overflow : HorizontalWrapMode::Wrap);
    label->m_MaxLine = effect / 64;
    label->m_IsRealWidth = effect & 0x08;
    label->m_IsRealHeight = effect & 0x10;
    label->wordSpacing = effect & 0x20 ? URichLabel::SpacingByFont : 1;
    label->m_EffectType = static_cast<TextEffectType>(effect % 6);
    label->m_EffectX = 0.5f;
    label->m_EffectY = -1;
    label->m_EffectColor = Color::Blue;
    label->getExternalNode = ExternalObjects(*label);

    label->SetText(where & 0x80 ? RichLabelManager::intance().TransString(markup, {}) : markup);
    label->GetPreferredWidth();
    label->GetPreferredHeight();
    scene.Step();
    Tap(*label, where);
    // As a script that reads the text and writes it back.
    label->SetText(label->GetText());
    scene.Step(0.15);
    FilterTextSpecialTags(markup, label->m_EffectType);
    scene.Forget(label);
}

void AppendToSymbols(Showcase& scene, fuzz::Input& input) {
    auto* symbols = scene.Add<SymbolLabel>(300, 200);
    symbols->m_MaxElement = input.Byte() % 4;
    for (size_t length = 0; !input.empty() && length < MaxMarkup;) {
        const std::string_view message = AsText(input.Until('\n'));
        symbols->Append(message);
        length += message.size() + 1;
    }
    scene.Step();
    scene.Step(0.15);
    scene.Forget(symbols);
}

void ShowOnText(Showcase& scene, fuzz::Input& input) {
    auto* text = scene.Add<TextEx>(300, 100);
    const std::string_view markup = AsText(input.Take(MaxMarkup));
    text->SetText(text->HandleOriginString(markup));
    RichLabelManager& chat = RichLabelManager::intance();
    chat.FormatOldBracketCode(chat.FormatColorCode(markup));
    TextEx::HandleBestFit(markup);
    scene.Step();
    scene.Forget(text);
}

void Run(Showcase& scene, fuzz::Input input) {
    switch (input.Byte() % 4) {
        case 0:
        case 1: ShowOnLabel(scene, input); break;
        case 2: AppendToSymbols(scene, input); break;
        default: ShowOnText(scene, input);
    }
}

Showcase& TheShowcase() {
    static Showcase scene;
    return scene;
}

}  // namespace

// Before the first input, so that what the scripts' libraries keep for good counts as no leak of an input's.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TheShowcase();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Run(TheShowcase(), {data, size});
    return 0;
}
