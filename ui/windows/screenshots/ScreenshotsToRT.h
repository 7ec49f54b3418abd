#pragma once

#include "core/events/EventManager.h"
#include "engine/render/Camera.h"
#include "ui/windows/screenshots/ScreenshotsStack.h"

namespace zorva::engine {
class Material;
}

namespace zorva::ui {

/// On a camera: when a window that wants a background is announced, it puts a small blurred copy of the camera's
/// picture into `OutputRT`. A window that is shown again gets the picture of its first open back.
class ScreenshotsToRT final : public engine::Behaviour, public engine::ImageEffect {
public:
    static void Describe(TypeBuilder<ScreenshotsToRT>& type);

    static inline Handle<ScreenshotsToRT> Instance;

    /// Shows the window's picture, or has one taken when the camera next draws.
    void ProcScreenShot(const std::string& path);
    void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;

    int TextureWidth = 128;
    int TextureHeight = 256;
    /// Takes "_BlurSize"; its first two passes are drawn in turn.
    Handle<engine::Material> BlurMaterial;
    int BlurSize = 1;
    int BlurCount = 1;
    Handle<engine::RenderTexture> OutputRT;

    int ShowCount = 0;
    const std::shared_ptr<ScreenshotsStack> TextureStack = std::make_shared<ScreenshotsStack>();
    /// A capture is due, for the window `shotWinName`.
    bool shot = false;
    std::string shotWinName;

private:
    void Awake() override;
    void OnDestroy() override;
    void OnWindowComing(const Value& self, std::string_view event, const ListPtr& args);
    void OnWindowClosed(const Value& self, std::string_view event, const ListPtr& args);
    void Capture(engine::RenderTexture* source, std::string path);
    /// A temporary texture.
    engine::RenderTexture* Blurred(engine::RenderTexture* source) const;
    void Show(const TextureInfoData& picture);

    std::vector<std::pair<const char*, EventToken>> handlers;
};

}  // namespace zorva::ui
