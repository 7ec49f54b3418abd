/*
 * Gives battle scripts access to scene objects by instance ID, along with helpers for coordinates,
 * sprites, skeletons and windows. Init looks up the parent nodes and creates the pool node, and
 * has to come before AddGo, which otherwise registers nothing. The methods that take an ID look it
 * up through Find and do nothing when it is unknown, so a script may hold on to an ID after
 * Dispose has cleared the map. Those that take an object directly mostly throw on null instead.
 */
#include "app/battle/view/TDBattleLuaUtils.h"

#include "base/TypeBuilder.h"
#include "engine/device/Console.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Layers.h"
#include "runtime/MainThread.h"
#include "ui/windows/WinsManager.h"
#include "ui/windows/layers/UIManager.h"
#include "world/animation/SkeletonAnimationExt.h"
#include "world/animation/SkeletonGraphicExt.h"

namespace zorva {
namespace {

using namespace engine;
using Utils = TDBattleLuaUtils;

// The values are passed in as plain ints and are not contiguous. SetParent maps them to parent
// nodes, and several share one.
enum ViewType { Plant = 1, Zombie = 2, Bullet = 3, Honey = 4, Parked = 5, Effect = 7, Dragged = 2000, Pooled = 10000 };

// GetGoChild leaves parts with this name out of its table.
constexpr std::string_view shadowName = "yinying";
constexpr float dragDepth = 3;

/// The point that `camera` shows where the UI shows `uiPoint`.
Vector3 UnderUi(Vector3 uiPoint, const Camera* camera) {
    // The screen is the common ground of the two cameras: the UI camera projects the point onto
    // it, and the other camera projects it back into its own world.
    const Vector3 screenPoint = Require(ui::UIManager::Instance().GetUICamera()).WorldToScreenPoint(uiPoint);
    return Require(camera).ScreenToWorldPoint(screenPoint);
}

/// Nothing here reaches the script that asked: errors go to the log.
template <class Skeleton>
void SetUpThenCall(Skeleton* skeleton, const LuaFunctionPtr& callBack, const LuaTablePtr& pself) {
    constexpr std::string_view where = "TDBattleLuaUtils.CreateExt";
    RunGuarded(where, [&] {
        // Without a skeleton there is nothing to wait for, so the function is called at once. Here
        // a missing function is an error, which ends up in the log.
        if (!skeleton) {
            Require(callBack).call(pself);
            return;
        }
        const std::shared_ptr<SkeletonSetUp> setUp = skeleton->InitializeAsync(false);
        // The function and its argument are captured by copy, since completion may come after this
        // call has returned. The set-up is captured by reference, because a shared pointer to it
        // inside its own callback could keep it alive forever.
        setUp->OnCompleted([=, &done = *setUp] {
            // The outer guard no longer covers a completion that runs later, so it needs its own.
            RunGuarded(where, [&] {
                // The Lua function may have died during the set-up, so it is checked at the moment
                // of the call.
                if (done.GetResult() && callBack && callBack->IsAlive()) callBack->call(pself);
            });
        });
    });
}

}  // namespace

// The strings are the names that scripts use, so spellings such as "ChangeRoration" and
// "UpdatePostion" are part of the interface. Values in braces are defaults for trailing arguments:
// AddGo without a type gets -1, which leaves the parent alone.
void Utils::Describe(TypeBuilder<Utils>& type) {
    type.Constructor<>()
        .StaticField("poolPosition", &poolPosition)
        .Method("Init", &Utils::Init, {Value()})
        .Method("Dispose", &Utils::Dispose)
        .Method("AddGo", &Utils::AddGo, {-1})
        .Method("RemoveGo", &Utils::RemoveGo)
        .Method("SetParent", Overload<int, int>(&Utils::SetParent))
        .Method("SetParent", Overload<Transform*, int>(&Utils::SetParent))
        .Method("SetParent", Overload<GameObject*, Transform*>(&Utils::SetParent))
        .Method("ChangePosition", &Utils::ChangePosition)
        .Method("ChangeRotation", &Utils::ChangeRotation)
        .Method("ChangeRoration", &Utils::ChangeRoration)
        .Method("ChangeScale", &Utils::ChangeScale)
        .Method("ChangeLayer", &Utils::ChangeLayer)
        .Method("GetGoChild", &Utils::GetGoChild)
        .Method("GetHoneyPos", &Utils::GetHoneyPos)
        .Method("GetPosFromUIPos", &Utils::GetPosFromUIPos)
        .Method("InitPosition", &Utils::InitPosition)
        .Method("UpdatePostion", &Utils::UpdatePostion)
        .Method("SetBgSprite", &Utils::SetBgSprite)
        .Method("CreateExt",
                Overload<SkeletonAnimationExt*, const LuaFunctionPtr&, const LuaTablePtr&>(&Utils::CreateExt))
        .Method("CreateExt",
                Overload<SkeletonGraphicExt*, const LuaFunctionPtr&, const LuaTablePtr&>(&Utils::CreateExt))
        .Method("UpdateWin", &Utils::UpdateWin, {Value()});
}

void Utils::Init(Transform* customRoot) {
    isInitialized = true;
    // Without a root of its own, the battle needs an object named "Scene"; Require rejects a
    // missing one.
    Transform* root = customRoot ? customRoot : Require(GameObject::Find("Scene")).GetTransform();
    m_scenes = root;
    m_plants = root->Find("UnitC/Plants");
    m_zombies = root->Find("UnitC/Zombies");
    m_bullets = root->Find("UnitC/Bullets");
    m_dragItem = root->Find("DragItem");
    m_pools = GameObject::Create("Pool", root)->GetTransform();
    const GameObject* dragCamera = GameObject::Find("DragCamera");
    // The drag camera is optional here. Its absence matters in GetPosFromUIPos, which requires it.
    m_DragCam = dragCamera ? dragCamera->GetComponent<Camera>() : nullptr;
}

void Utils::Dispose() {
    // Forgets the registered objects without destroying them one by one.
    m_gos.clear();
    isInitialized = false;
    if (m_pools) Destroy(m_pools->GetGameObject());
}

int Utils::AddGo(GameObject* go, int type) {
    // Before Init the result is 0 and nothing is stored.
    if (!isInitialized) return 0;
    const int id = Require(go).GetInstanceID();
    // Adding an object again keeps its entry and gives the same ID, but a positive type still
    // moves it.
    m_gos.try_emplace(id, go);
    if (type > 0) SetParent(id, type);
    return id;
}

Transform* Utils::Find(int id) const {
    const auto found = m_gos.find(id);
    return found == m_gos.end() ? nullptr : found->second->GetTransform();
}

void Utils::SetParent(int goId, int type) {
    if (Transform* object = Find(goId)) SetParent(object, type);
}

// Unlike the overload that takes an ID, this one does not accept a missing object.
void Utils::SetParent(Transform* tr, int type) {
    Transform& object = Require(tr);
    switch (type) {
        case Plant: object.SetParent(m_plants.get()); break;
        case Zombie: object.SetParent(m_zombies.get()); break;
        case Bullet:
        case Honey:
        case Effect: object.SetParent(m_bullets.get()); break;
        case Dragged: object.SetParent(m_dragItem.get()); break;
        // Pooled objects also move to poolPosition, measured from the pool node.
        case Parked:
        case Pooled:
            object.SetParent(m_pools.get());
            object.SetLocalPosition(poolPosition);
            break;
        // An unknown type keeps the present parent, but the scale below is still reset to one.
        default: break;
    }
    object.SetLocalScale(Vector3::One);
}

void Utils::SetParent(GameObject* child, Transform* parent) {
    if (!child || !parent) return;
    Transform* object = child->GetTransform();
    object->SetParent(parent);
    object->SetLocalPosition(Vector3::Zero);
    object->SetLocalScale(Vector3::One);
}

void Utils::ChangePosition(int id, float x, float y, float z) {
    if (Transform* object = Find(id)) object->SetLocalPosition({x, y, z});
}

void Utils::ChangeRotation(int id, float x, float y, float z) {
    if (Transform* object = Find(id)) object->SetLocalEulerAngles({x, y, z});
}

// Turns the object further from its present rotation, whereas ChangeRotation sets the angles
// outright.
void Utils::ChangeRoration(int id, float x, float y, float z, float w) {
    if (Transform* object = Find(id)) object->Rotate(Quaternion(x, y, z, w).EulerAngles());
}

void Utils::ChangeScale(int id, float x, float y) {
    if (Transform* object = Find(id)) object->SetLocalScale({x, y, 1});
}

void Utils::ChangeLayer(int id, std::string_view layerMame) {
    const Transform* object = Find(id);
    if (!object) return;
    const int layer = layers::NameToLayer(layerMame);
    object->GetGameObject()->SetLayer(layer);
    for (const Transform* child : object->GetChildren()) child->GetGameObject()->SetLayer(layer);
}

// An unknown ID gives null rather than an empty table. Parts are keyed by name, so those with
// equal names share a key and the last one stays.
TablePtr Utils::GetGoChild(int id) const {
    const Transform* object = Find(id);
    if (!object) return nullptr;
    TablePtr byName = MakeTable();
    for (const Transform* part : object->GetComponentsInChildren<Transform>(true)) {
        if (part->GetName() != shadowName) byName->Set(part->GetName(), part);
    }
    return byName;
}

// The result is an offset from the scene root's position: a point at (5, 2, 0) with the root at
// (1, 0, 0) gives (4, 2, 0). The root's rotation and scale are not taken into account.
Vector3 Utils::GetHoneyPos(GameObject* go) const {
    return UnderUi(Require(go).GetTransform()->GetPosition(), Camera::Main()) - m_scenes->GetPosition();
}

// Goes through the drag camera, and the result stays in world coordinates, with no root
// subtracted.
Vector3 Utils::GetPosFromUIPos(float x, float y, float z) const {
    return UnderUi({x, y, z}, m_DragCam.get());
}

void Utils::UpdatePostion() {
    const Vector2 pointer = Input::GetMousePosition();
    const Vector3 point = Require(Camera::Main()).ScreenToWorldPoint({pointer.x, pointer.y, 0});
    // Takes x and y from the pointer and fixes the depth, so the dragged item stays on one plane.
    m_dragItem->SetPosition({point.x, point.y, dragDepth});
}

void Utils::SetBgSprite(SpriteRenderer* render, Texture2D* texture) {
    const Texture2D& picture = Require(texture);
    // Covers the whole picture in pixels: a 512 by 256 texture gives a rectangle from (0, 0) of
    // that size.
    const Rect whole(0, 0, static_cast<float>(picture.GetWidth()), static_cast<float>(picture.GetHeight()));
    Require(render).sprite = Sprite::Create(texture, whole);
}

void Utils::CreateExt(SkeletonAnimationExt* ext, const LuaFunctionPtr& callBack, const LuaTablePtr& pself) {
    SetUpThenCall(ext, callBack, pself);
}

void Utils::CreateExt(SkeletonGraphicExt* ext, const LuaFunctionPtr& callBack, const LuaTablePtr& pself) {
    // The main thread object has to exist before the set-up starts. Without a skeleton nothing is
    // set up, so it is not created.
    if (ext && !MainThread::MainTreadGameObject()) MainThread::Initialize();
    SetUpThenCall(ext, callBack, pself);
}

void Utils::UpdateWin(int winType, int cmd, const Value& obj) {
    ui::WinsManager::instance().UpdateOneWins(winType, cmd, obj);
}

}  // namespace zorva
