/*
 * Checks the scene hierarchy through its public calls: how a transform's world pose follows from
 * its ancestors, how siblings are ordered, how objects and components are looked up, and what
 * happens when a component replaces an object's transform. Each test builds a small tree with
 * `Add` or `Spawn` inside the engine that the fixture starts, changes it, and compares the outcome
 * with hand-computed values. Poses and lookups are read straight after a change, without a frame
 * in between; the replacement test steps one before it looks for the old transform.
 */
#include <gmock/gmock.h>

#include "tests/engine/support/EngineTest.h"
#include "tests/engine/support/Near.h"

namespace zorva::engine {
namespace {

using testing::Near;

class Hierarchy : public testing::EngineTest {
protected:
    static Transform* Add(std::string name, Transform* parent = nullptr) {
        return GameObject::Create(std::move(name), parent)->GetTransform();
    }

    static std::string NamesUnder(const Transform* parent) {
        std::string names;
        for (const Transform* child : parent->GetChildren()) names += child->GetName();
        return names;
    }
};

TEST_F(Hierarchy, WorldPosesFollowTheParentsAndSurviveReparenting) {
    Transform* parent = Add("Parent");
    Transform* leaf = Add("Leaf", Add("Middle", parent));
    leaf->SetLocalPosition({0, 0, 1});
    const uint32_t version = leaf->GetPoseVersion();
    // The turn by 90 degrees takes forward to right, so the leaf's local (0, 0, 1) is scaled to
    // (0, 0, 2), turned to (2, 0, 0) and moved to (12, 0, 0).
    parent->SetPositionAndRotation({10, 0, 0}, Quaternion::Euler(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});
    EXPECT_NE(leaf->GetPoseVersion(), version);
    EXPECT_TRUE(Near(leaf->GetPosition(), {12, 0, 0}));
    EXPECT_TRUE(Near(leaf->InverseTransformPoint({14, 2, 0}), {0, 1, 1}));
    EXPECT_TRUE(Near(leaf->GetWorldToLocalMatrix().MultiplyPoint3x4({14, 2, 0}), {0, 1, 1}));

    // Without a second argument the world pose is kept, so the parent's position, turn and scale
    // move into the leaf's local values. With false below, the local values stay: (12, 0, 0) is
    // doubled, turned to (0, 0, -24) and moved by 10 along x.
    leaf->SetParent(nullptr);
    EXPECT_TRUE(Near(leaf->GetLocalPosition(), {12, 0, 0}));
    EXPECT_TRUE(Near(leaf->GetLocalScale(), {2, 2, 2}));
    EXPECT_TRUE(Near(leaf->GetForward(), Vector3::Right));
    leaf->SetParent(parent, false);
    EXPECT_TRUE(Near(leaf->GetPosition(), {10, 0, -24}));

    // A scale of zero has no inverse, so no local position can give the requested world position.
    parent->SetLocalScale(Vector3::Zero);
    leaf->SetPosition({1, 2, 3});
    EXPECT_TRUE(Near(leaf->GetLocalPosition(), Vector3::Zero)) << "and not NaN";
    // The leaf is a child of this parent, so the call would close a cycle.
    EXPECT_THROW(parent->SetParent(leaf), ArgumentError);
}

TEST_F(Hierarchy, SiblingsKeepTheOrderTheyAreGiven) {
    Transform* parent = Add("Parent");
    Transform *a = Add("a", parent), *b = Add("b", parent), *c = Add("c", parent);
    c->SetAsFirstSibling();
    EXPECT_EQ(NamesUnder(parent), "cab");
    // The order goes from "cab" to "acb" here; then 99, past the end, puts a last, which gives
    // "cba".
    c->SetSiblingIndex(1);
    a->SetSiblingIndex(99);
    EXPECT_EQ(NamesUnder(parent), "cba");
    DestroyImmediate(b->GetGameObject());
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    EXPECT_THROW(parent->GetChild(2), IndexError);
}

TEST_F(Hierarchy, ObjectsAreFoundByNamePathAndTag) {
    Transform* top = Add("Top");
    // The first Twin has no Leaf, so a path search must go on to the second one of that name.
    Add("Twin", top);
    Transform* leaf = Add("Leaf", Add("Twin", top));
    leaf->SetTag("Goal");
    GameObject* object = leaf->GetGameObject();

    const std::pair<const char*, GameObject*> cases[] = {{"Leaf", object},           {"Twin/Leaf", object},
                                                         {"/Top/Twin/Leaf", object}, {"/Leaf", nullptr},
                                                         {"Top/Leaf", nullptr},      {"", nullptr}};
    for (const auto& [path, expected] : cases) EXPECT_EQ(GameObject::Find(path), expected) << path;
    EXPECT_EQ(GameObject::FindWithTag("Goal"), object);

    // Being inactive hides the object from the global search, but not from a search that starts at
    // a transform.
    object->SetActive(false);
    EXPECT_EQ(GameObject::Find("Leaf"), nullptr);
    EXPECT_EQ(top->Find("Twin/Leaf"), leaf);
    EXPECT_EQ(leaf->Find("../.."), top);
}

TEST_F(Hierarchy, ComponentsAreFoundByInterfaceInSelfChildrenAndParents) {
    // Not a component itself, so the lookups have to match the dynamic type of each component.
    struct Marked {
        virtual ~Marked() = default;
    };
    struct Marker : Component, Marked {};
    Marker* top = Spawn<Marker>();
    Marker* hidden = Spawn<Marker>("Hidden", top->GetTransform());
    Marker* shown = Spawn<Marker>("Shown", top->GetTransform());
    Transform* leaf = Add("Leaf", hidden->GetTransform());
    hidden->GetGameObject()->SetActive(false);

    EXPECT_THAT(top->GetComponentsInChildren<Marked>(), ::testing::ElementsAre(top, shown));
    EXPECT_THAT(top->GetComponentsInChildren<Marked>(true), ::testing::ElementsAre(top, hidden, shown));
    EXPECT_EQ(leaf->GetComponent<Marked>(), nullptr);
    EXPECT_EQ(leaf->GetComponentInParent<Marked>(), top);
    EXPECT_EQ(leaf->GetComponentInParent<Marked>(true), hidden);
}

TEST_F(Hierarchy, ASubclassTakesThePlaceOfTheTransform) {
    struct Special : Transform {};
    Transform* parent = Add("Parent");
    const Handle<Transform> old = Add("a", parent);
    Add("b", parent);
    Transform* child = Add("Child", old.get());
    old->SetLocalPosition({1, 2, 3});
    struct Earlier : Behaviour {};
    // Added before the replacement, so it would show a stale transform if it kept the first one.
    Earlier* earlier = old->GetGameObject()->AddComponent<Earlier>();

    Special* special = old->GetGameObject()->AddComponent<Special>();
    EXPECT_EQ(earlier->GetTransform(), special);
    EXPECT_EQ(special->GetGameObject()->GetTransform(), special);
    Step();
    EXPECT_FALSE(old);
    EXPECT_EQ(parent->GetChild(0), special);
    EXPECT_EQ(child->GetParent(), special);
    EXPECT_TRUE(Near(child->GetPosition(), {1, 2, 3}));
    // Asking for the same type again yields the existing transform instead of replacing it once
    // more.
    EXPECT_EQ(special->GetGameObject()->AddComponent<Special>(), special);
}

}  // namespace
}  // namespace zorva::engine
