#include "ui/windows/screenshots/ScreenshotsToRT.h"

#include "base/TypeBuilder.h"
#include "core/events/GameEventType.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace zorva::ui {

using namespace engine;

void ScreenshotsToRT::Describe(TypeBuilder<ScreenshotsToRT>& type) {
    type.Base<Behaviour>()
        .StaticField("Instance", &Instance)
        .Field("TextureWidth", &ScreenshotsToRT::TextureWidth)
        .Field("TextureHeight", &ScreenshotsToRT::TextureHeight)
        .Field("BlurMaterial", &ScreenshotsToRT::BlurMaterial)
        .Field("BlurSize", &ScreenshotsToRT::BlurSize)
        .Field("BlurCount", &ScreenshotsToRT::BlurCount)
        .Field("OutputRT", &ScreenshotsToRT::OutputRT)
        .Method("ProcScreenShot", &ScreenshotsToRT::ProcScreenShot);
    type.Field("ShowCount", &ScreenshotsToRT::ShowCount).Transient();
    type.Field("TextureStack", &ScreenshotsToRT::TextureStack).Transient();
    type.Field("shot", &ScreenshotsToRT::shot).Transient();
    type.Field("shotWinName", &ScreenshotsToRT::shotWinName).Transient();
}

void ScreenshotsToRT::Awake() {
    Instance = this;
    const auto listen = [this](const char* event, auto method) {
        handlers.emplace_back(event, EventManager::instance().AddHandler(event, Callback(this, method)));
    };
    listen(GameEventType::WINDOW_LIFE_READY_OPEN, &ScreenshotsToRT::OnWindowComing);
    listen(GameEventType::WINDOW_SHOW, &ScreenshotsToRT::OnWindowComing);
    listen(GameEventType::WINDOW_CLOSE, &ScreenshotsToRT::OnWindowClosed);
}

void ScreenshotsToRT::OnDestroy() {
    for (const auto& [event, token] : handlers) EventManager::instance().DelHandler(event, token);
    TextureStack->Clear();
}

void ScreenshotsToRT::OnWindowComing(const Value& /*self*/, std::string_view /*event*/, const ListPtr& args) {
    const bool wantsBackground = At(Require(args), 1).AsBool();
    if (wantsBackground) ProcScreenShot(args->front().AsText());
}

void ScreenshotsToRT::OnWindowClosed(const Value& /*self*/, std::string_view /*event*/, const ListPtr& args) {
    TextureStack->RemoveWithKey(At(Require(args), 0).AsText());
    ShowCount = TextureStack->Count();
}

void ScreenshotsToRT::ProcScreenShot(const std::string& path) {
    if (const auto picture = TextureStack->PopToKey(path)) return Show(*picture);
    shotWinName = path;
    shot = true;
}

void ScreenshotsToRT::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
    Graphics::Blit(source, destination);
    if (std::exchange(shot, false)) Capture(source, std::exchange(shotWinName, ""));
}

void ScreenshotsToRT::Capture(RenderTexture* source, std::string path) {
    const auto picture = std::make_shared<TextureInfoData>();
    picture->textureName = std::move(path);
    picture->texture = NewAsset<RenderTexture>(TextureWidth, TextureHeight);

    RenderTexture* blurred = Blurred(source);
    Graphics::Blit(blurred, picture->texture.get());
    RenderTexture::ReleaseTemporary(blurred);

    TextureStack->Add(picture);
    Show(*picture);
}

RenderTexture* ScreenshotsToRT::Blurred(RenderTexture* source) const {
    const auto draw = [&](RenderTexture* from, Material* material, int pass) {
        RenderTexture* to = RenderTexture::GetTemporary(TextureWidth, TextureHeight);
        to->filterMode = FilterMode::Bilinear;
        Graphics::Blit(from, to, material, pass);
        return to;
    };
    RenderTexture* current = draw(source, nullptr, Graphics::AllPasses);
    if (!BlurMaterial) return current;

    const int passCount = std::min(BlurMaterial->GetPassCount(), 2);
    for (int round = 1; round <= BlurCount; ++round) {
        BlurMaterial->SetFloat("_BlurSize", static_cast<float>(BlurSize) * static_cast<float>(round));
        for (int pass = 0; pass < passCount; ++pass)
            RenderTexture::ReleaseTemporary(std::exchange(current, draw(current, BlurMaterial.get(), pass)));
    }
    return current;
}

void ScreenshotsToRT::Show(const TextureInfoData& picture) {
    ShowCount = TextureStack->Count();
    if (OutputRT) Graphics::Blit(picture.texture.get(), OutputRT.get());
}

}  // namespace zorva::ui
