/*
 * Recycles draw objects through one pool for each type, shared by the labels. `Create` takes a
 * free object or makes a child object with the right component, then puts it under the label and
 * readies it. `Free` empties an object and keeps it for the next `Create`, or destroys it when its
 * pool is full.
 */
#include "ui/widgets/richtext/drawing/DrawObject.h"

#include <map>

#include "base/TypeBuilder.h"
#include "engine/Engine.h"
#include "engine/device/Console.h"
#include "engine/scene/GameObject.h"
#include "ui/widgets/Pools.h"
#include "ui/widgets/richtext/drawing/AnimatedDraws.h"

namespace zorva::ui::richtext {

using engine::GameObject;

namespace {

// Gives each component type a function of the same signature, so that the table can hold plain
// pointers.
template <class Draw>
DrawObject* AddDraw(GameObject& object) {
    return object.AddComponent<Draw>();
}

struct DrawPool {
    DrawObject* (*add)(GameObject&);
    /// Handles, since each goes with the label that used it last.
    std::vector<Handle<DrawObject>> free = {};

    // Has to run before the free list is counted or popped, since an object in it may have been
    // destroyed with its label.
    void DropDestroyed() { std::erase(free, nullptr); }
};

/// An engine service.
struct DrawPools {
    // `Free` looks types up with `at`, which throws if one is missing, so each type that a draw
    // object can report needs its entry here.
    std::map<DrawType, DrawPool> factorys{{DrawType::Default, {AddDraw<DrawObject>}},
                                          {DrawType::Alpha, {AddDraw<AlphaDraw>}},
                                          {DrawType::Offset, {AddDraw<OffsetDraw>}},
                                          {DrawType::Outline, {AddDraw<OutlineDraw>}},
                                          {DrawType::OffsetAndAlpha, {AddDraw<AlphaOffsetDraw>}},
                                          {DrawType::Cartoon, {AddDraw<CartoonDraw>}},
                                          {DrawType::ISprite, {AddDraw<ISpriteDraw>}}};
    /// How many have been made. It names them.
    int s_total = 0;
};

}  // namespace

void DrawObject::OnInit() {
    SetEnabled(true);
    UpdateRect();
}

void DrawObject::Release() {
    srcMat.reset();
    m_Texture.reset();
    // A free object stays under its label, where its last batch would otherwise go on showing.
    canvasRenderer().Clear();
}

void DrawObject::DestroySelf() {
    // Takes the whole child object, not just this component.
    engine::Destroy(GetGameObject());
}

void DrawObject::Describe(TypeBuilder<DrawObject>& type) {
    type.Base<RenderObject>()
        .Property("type", &DrawObject::type)
        .Field("srcMat", &DrawObject::srcMat)
        .Transient()
        .Field("texture", &DrawObject::m_Texture)
        .Transient();
}

DrawObject* DrawFactory::Create(GameObject& parent, DrawType type) {
    DrawPools& pools = engine::Engine::Get<DrawPools>();
    const auto found = pools.factorys.find(type);
    if (found == pools.factorys.end()) {
        engine::Console::LogError(fmt::format("type:{} not find!", static_cast<int>(type)));
        return nullptr;
    }
    DrawPool& pool = found->second;
    pool.DropDestroyed();
    // The count goes up only when an object is made, so reused ones keep their names.
    DrawObject* draw = pool.free.empty()
                           ? pool.add(*GameObject::Create(std::to_string(++pools.s_total), parent.GetTransform()))
                           : ObjectExtension::pop_back(pool.free).get();
    if (draw->GetTransform()->GetParent() != parent.GetTransform())
        draw->GetTransform()->SetParent(parent.GetTransform(), false);
    // A reused object may come from a label on another layer.
    draw->GetGameObject()->SetLayer(parent.GetLayer());
    draw->OnInit();
    return draw;
}

void DrawFactory::Free(DrawObject* draw) {
    if (!draw) return;
    draw->Release();
    DrawPool& pool = engine::Engine::Get<DrawPools>().factorys.at(draw->type());
    pool.DropDestroyed();
    // With eleven free already, the twelfth is destroyed.
    if (pool.free.size() >= MaxFreePerType) return draw->DestroySelf();
    pool.free.emplace_back(draw);
}

}  // namespace zorva::ui::richtext
