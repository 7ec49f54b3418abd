#pragma once

#include <unordered_map>

#include "engine/scene/GameObject.h"
#include "scripting/lua/LuaVar.h"

namespace zorva {

namespace engine {
class Camera;
class SpriteRenderer;
class Texture2D;
}  // namespace engine

class SkeletonAnimationExt;
class SkeletonGraphicExt;

/// Moves the objects of a battle's view for the scripts, which own it and know those objects by number. An operation on
/// an unknown id does nothing, and so do all before `Init` and after `Dispose`.
class TDBattleLuaUtils : public Object {
public:
    static void Describe(TypeBuilder<TDBattleLuaUtils>& type);

    /// Where parked objects lie, far out of sight.
    static inline engine::Vector3 poolPosition{100000, 100000, 100000};

    /// Finds "UnitC/Plants", "UnitC/Zombies", "UnitC/Bullets" and "DragItem" under the root, by default the object
    /// "Scene", and makes "Pool" there.
    void Init(engine::Transform* customRoot = nullptr);
    void Dispose();

    /// Gives the object's id, or 0 before `Init`. A positive type is that of `SetParent`.
    int AddGo(engine::GameObject* go, int type = -1);
    void RemoveGo(int id) { m_gos.erase(id); }

    /// 1 plants, 2 zombies, 3, 4 and 7 bullets, 5 and 10000 the pool, 2000 the drag item. Any type resets the scale.
    void SetParent(int goId, int type);
    void SetParent(engine::Transform* tr, int type);
    void SetParent(engine::GameObject* child, engine::Transform* parent);
    void ChangePosition(int id, float x, float y, float z);
    void ChangeRotation(int id, float x, float y, float z);
    /// Turns the object further by a quaternion.
    void ChangeRoration(int id, float x, float y, float z, float w);
    void ChangeScale(int id, float x, float y);
    /// Of the object and its direct children.
    void ChangeLayer(int id, std::string_view layerMame);
    /// The transforms of the object and its descendants by name, but for shadows.
    TablePtr GetGoChild(int id) const;

    /// The point of the scene under a UI object, relative to the root.
    engine::Vector3 GetHoneyPos(engine::GameObject* go) const;
    /// The point of the drag layer under a point of the UI.
    engine::Vector3 GetPosFromUIPos(float x, float y, float z) const;
    /// Both put the drag item under the pointer.
    void InitPosition() { UpdatePostion(); }
    void UpdatePostion();

    void SetBgSprite(engine::SpriteRenderer* render, engine::Texture2D* texture);
    /// Sets a skeleton up in the background, and then calls `callBack(pself)`; at once when there is no skeleton.
    void CreateExt(SkeletonAnimationExt* ext, const LuaFunctionPtr& callBack, const LuaTablePtr& pself);
    void CreateExt(SkeletonGraphicExt* ext, const LuaFunctionPtr& callBack, const LuaTablePtr& pself);
    void UpdateWin(int winType, int cmd, const Value& obj = {});

private:
    /// Null for an unknown id; throws when the object has been destroyed.
    engine::Transform* Find(int id) const;

    std::unordered_map<int, Handle<engine::GameObject>> m_gos;
    bool isInitialized = false;
    Handle<engine::Transform> m_scenes, m_plants, m_zombies, m_bullets, m_dragItem, m_pools;
    Handle<engine::Camera> m_DragCam;
};

}  // namespace zorva
