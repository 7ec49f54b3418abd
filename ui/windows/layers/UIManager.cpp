#include "ui/windows/layers/UIManager.h"

#include <cmath>

#include "base/Numbers.h"
#include "base/TypeBuilder.h"
#include "engine/Engine.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/Raycasting.h"
#include "engine/ui/graphics/Graphic.h"
#include "ui/localization/LanguageTransCamera.h"
#include "ui/widgets/controls/PublicPress.h"
#include "ui/widgets/graphics/HSVImageEx.h"
#include "ui/widgets/graphics/SharedMaterials.h"
#include "ui/windows/layers/ConstData.h"

namespace zorva::ui {

using namespace engine;

namespace {

constexpr int16_t lowestOrder = std::numeric_limits<int16_t>::min();
constexpr int ordersPerLayer = 1000;
/// The layout size while there is no root.
constexpr int defaultWidth = 1136, defaultHeight = 640;

GameObject& RequireObject(const std::string& path) {
    GameObject* object = GameObject::Find(path);
    if (!object) Throw<NullError>("The scene has no object \"{}\"", path);
    return *object;
}

Transform* CreateLayer(int index, Transform& root) {
    const std::string_view name = ConstData::LayerNames[index];
    GameObject& layer = *GameObject::Create(std::string(name), &root);
    layer.SetLayer(layers::UI);
    layer.AddComponent<RectTransform>()->StretchOverParent();

    Canvas& canvas = *layer.AddComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(index * ordersPerLayer);
    canvas.SetSortingLayerName(name);
    layer.AddComponent<GraphicRaycaster>();
    return layer.GetTransform();
}

}  // namespace

void UIManager::Describe(TypeBuilder<UIManager>& type) {
    type.StaticProperty("Instance", [] { return &Instance(); })
        .Constant("ORDER_MAX_COUNT_PER_WIN", ORDER_MAX_COUNT_PER_WIN)
        .Constant("ORDER_LIMIT", ORDER_LIMIT)
        .Field("ui_camera", &UIManager::ui_camera)
        .Property("RootCanvas", &UIManager::RootCanvas)
        .Property("RootCanvasRectTransform", &UIManager::RootCanvasRectTransform)
        .Property("LayoutW", &UIManager::LayoutW)
        .Property("LayoutH", &UIManager::LayoutH)
        .Method("Init", &UIManager::Init)
        .Method("OnGameRestart", &UIManager::OnGameRestart)
        .Method("GetLayerGOUGUI", &UIManager::GetLayerGOUGUI)
        .Method("GetLayerTransform", &UIManager::GetLayerTransform)
        .Method("GetUICamera", &UIManager::GetUICamera)
        .Method("GetCanvasScaler", &UIManager::GetCanvasScaler)
        .Method("GetUIActiveHeight", &UIManager::GetUIActiveHeight)
        .Method("GetUIManualWidth", &UIManager::GetUIManualWidth)
        .Method("GetUIManualHeight", &UIManager::GetUIManualHeight)
        .Method("GetUISize", &UIManager::GetUISize)
        .Method("HeightRatio", &UIManager::HeightRatio)
        .Method("GetUIFixWidth", &UIManager::GetUIFixWidth)
        .Method("GetUIFixHeight", &UIManager::GetUIFixHeight)
        .Method("LanguageTransCamera", &UIManager::LanguageTransCamera)
        .StaticProperty("IsOverUI", &IsOverUI)
        .StaticMethod("GetSortingOrder", &GetSortingOrder)
        .StaticMethod("IsNeedRefreshAllOrder", &IsNeedRefreshAllOrder)
        .StaticMethod("ClearSortingOrder", &ClearSortingOrder)
        .StaticProperty("GrayMat", &GrayMaterials::GrayMat)
        .StaticProperty("GrayMatETC1", &GrayMaterials::GrayMatETC1)
        .StaticMethod("SetGraphicGray", &GrayMaterials::SetGraphicGray)
        .StaticField("onPublicPressEvent", &PublicPress::onPublicPressEvent)
        .StaticMethod("SendPublicEvent", &PublicPress::SendPublicEvent);
    // Scripts call these, but the root's scaler alone decides the size.
    for (const char* name : {"InitUIRoot", "SetUIManualHeight", "SetUIFitWidth", "SetUIFitHeight", "Destroy"})
        type.Method(name, [](UIManager&, const Rest&) {});
}

UIManager& UIManager::Instance() {
    return Engine::Get<UIManager>();
}

void UIManager::Init() {
    if (_isInited) return;
    const std::string rootName = ConstData::UI_PREFIX;
    _canvasScaler = RequireObject(rootName).GetComponent<CanvasScaler>();
    ui_camera = RequireObject(rootName + "/Camera").GetComponent<Camera>();
    _initRoot();
    _isInited = true;
}

void UIManager::_initRoot() {
    Canvas& root = Require(RootCanvas());
    DontDestroyOnLoad(&root);
    for (int index = 0; index < std::ssize(ConstData::LayerNames); ++index)
        _dictLayer2Transform.Set(static_cast<eUILayer>(index), CreateLayer(index, *root.GetTransform()));
}

void UIManager::OnGameRestart() {
    if (_rootCanvas) Destroy(_rootCanvas->GetGameObject());
    _rootCanvas.reset();
    _isInited = false;
    GrayMaterials::_grayMat.Forget();
    HSVImageEx::OnGameRestart();
}

Transform* UIManager::GetLayerGOUGUI(eUILayer layer) const {
    return &*_dictLayer2Transform.At(layer);
}

Transform* UIManager::GetLayerTransform(eUILayer layer) const {
    const GameObject* root = GameObject::Find(ConstData::UI_PREFIX);
    const std::optional<std::string_view> name = ConstData::GetLayerName(layer);
    return root && name ? root->GetTransform()->Find(*name) : nullptr;
}

Camera* UIManager::GetUICamera() const {
    return ui_camera.get();
}

CanvasScaler* UIManager::GetCanvasScaler() const {
    return _canvasScaler.get();
}

Canvas* UIManager::RootCanvas() {
    if (_rootCanvas) return _rootCanvas.get();
    if (const GameObject* root = GameObject::Find(ConstData::UI_PREFIX)) _rootCanvas = root->GetComponent<Canvas>();
    return _rootCanvas.get();
}

RectTransform* UIManager::RootCanvasRectTransform() {
    const Canvas* root = RootCanvas();
    return root ? RectTransform::Of(root->GetTransform()) : nullptr;
}

int UIManager::ReferenceHeight() const {
    return SaturatingCast<int>(_canvasScaler->referenceResolution.y);
}

int UIManager::GetUIManualHeight() const {
    return SaturatingCast<int>(_canvasScaler->referenceResolution.x);
}

/// In single precision, whose rounding the scripts' layouts were made with.
int UIManager::ToLayoutUnits(int pixels) const {
    const float unitsPerPixel = static_cast<float>(ReferenceHeight()) / Screen::GetSize().y;
    return SaturatingCast<int>(std::ceil(unitsPerPixel * static_cast<float>(pixels)));
}

int UIManager::LayoutW() const {
    return _canvasScaler ? ToLayoutUnits(Screen::GetWidth()) : defaultWidth;
}

int UIManager::LayoutH() const {
    return _canvasScaler ? ToLayoutUnits(Screen::GetHeight()) : defaultHeight;
}

float UIManager::GetUISize() const {
    return _canvasScaler->referenceResolution.x / _canvasScaler->referenceResolution.y;
}

float UIManager::HeightRatio() const {
    return static_cast<float>(_canvasScaler ? ReferenceHeight() / Screen::GetHeight() : 1);
}

bool UIManager::GetUIFixWidth() const {
    return _canvasScaler->matchWidthOrHeight == 0;
}

bool UIManager::GetUIFixHeight() const {
    return _canvasScaler->matchWidthOrHeight == 1;
}

bool UIManager::IsOverUI() {
    const EventSystem* events = EventSystem::Current();
    return events && events->IsPointerOverGameObject();
}

void UIManager::LanguageTransCamera() {
    MirrorProjection(*ui_camera);
}

int16_t UIManager::GetSortingOrder(eUILayer layer) {
    auto& orders = Instance()._dictCurrentOrder;
    orders.TryAdd(layer, lowestOrder);
    return orders[layer] = WrappingAdd(orders[layer], ORDER_MAX_COUNT_PER_WIN);
}

bool UIManager::IsNeedRefreshAllOrder(eUILayer layer) {
    const int16_t* order = Instance()._dictCurrentOrder.Find(layer);
    return order && *order >= ORDER_LIMIT;
}

void UIManager::ClearSortingOrder(eUILayer layer) {
    Instance()._dictCurrentOrder.Set(layer, lowestOrder);
}

}  // namespace zorva::ui
