/*
 * Gives the scripts the UI layers as properties and prepares the screenshot background. `init`
 * finds the original under the UI root, makes one hidden copy beside it and keeps the copy's
 * "Texture" child, and then hides the original. It can be called repeatedly, as objects it already
 * holds are reused.
 */
#include "ui/windows/layers/LayerManager.h"

#include "base/TypeBuilder.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace zorva::ui {

using namespace engine;

namespace {

// The layer is a template argument, so each constant becomes a function of its own that can serve
// as a property getter. The manager is taken only to fit that form.
template <eUILayer layer>
eUILayer Always(const LayerManager& /*manager*/) {
    return layer;
}

}  // namespace

void LayerManager::Describe(TypeBuilder<LayerManager>& type) {
    type.StaticProperty("instance", [] { return &instance(); })
        .Property("LAYER_POOL", &Always<eUILayer::Layer_Pool>)
        .Property("SCENE", &Always<eUILayer::Layer_SCENE>)
        .Property("HUD", &Always<eUILayer::Layer_HUD>)
        .Property("MENU", &Always<eUILayer::Layer_MENU>)
        .Property("UI", &Always<eUILayer::Layer_UI>)
        .Property("POPUP", &Always<eUILayer::Layer_POPUP>)
        .Property("TOP_UI", &Always<eUILayer::Layer_TOP_UI>)
        .Property("EFFECT", &Always<eUILayer::Layer_EFFECT>)
        .Property("GUIDE", &Always<eUILayer::Layer_GUIDE>)
        .Property("LOADING", &Always<eUILayer::Layer_LOADING>)
        .Property("TIPS", &Always<eUILayer::Layer_TIPS>)
        .Field("SCREENSHOOT_BG", &LayerManager::SCREENSHOOT_BG)
        .Field("ORI_BG", &LayerManager::ORI_BG)
        .Field("SCREENSHOOT_TEXTURE", &LayerManager::SCREENSHOOT_TEXTURE)
        .Method("init", &LayerManager::init)
        .Method("GetDepth", &LayerManager::GetDepth)
        .Method("LayerNameToLayerEnum", &LayerManager::LayerNameToLayerEnum);
}

LayerManager& LayerManager::instance() {
    return Engine::Get<LayerManager>();
}

void LayerManager::init() {
    if (!ORI_BG) ORI_BG = GameObject::Find(std::string(ConstData::UI_PREFIX) + "/ScreenShotBG");
    // Without the original nothing is changed, and a later call can search again.
    if (!ORI_BG) return;
    if (!SCREENSHOOT_BG) {
        SCREENSHOOT_BG = Instantiate(ORI_BG.get(), ORI_BG->GetTransform()->GetParent());
        SCREENSHOOT_BG->SetActive(false);
        SCREENSHOOT_TEXTURE = Require(SCREENSHOOT_BG->GetTransform()->Find("Texture")).GetGameObject();
    }
    // This runs on every call, so an original that was shown in between is hidden again.
    ORI_BG->SetActive(false);
}

}  // namespace zorva::ui
