#pragma once

#include "base/Handle.h"
#include "ui/windows/layers/ConstData.h"

namespace zorva::engine {
class GameObject;
}

namespace zorva::ui {

/// The layers as the scripts name them, and the objects that show the screenshot background. Owned by the engine.
class LayerManager : public Object {
public:
    static void Describe(TypeBuilder<LayerManager>& type);
    static LayerManager& instance();

    /// Makes the background, switched off, from "UGUI_Root/ScreenShotBG" if the root has one.
    void init();
    int GetDepth(eUILayer layer) const { return static_cast<int>(layer) * 100'000; }
    eUILayer LayerNameToLayerEnum(std::string_view name) const { return ConstData::NameToLayer(name); }

    /// The copy of `ORI_BG` that is shown, and its child "Texture".
    Handle<engine::GameObject> SCREENSHOOT_BG;
    Handle<engine::GameObject> SCREENSHOOT_TEXTURE;
    Handle<engine::GameObject> ORI_BG;
};

}  // namespace zorva::ui
