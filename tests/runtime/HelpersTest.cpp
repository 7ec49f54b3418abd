/*
 * Checks small runtime helpers against worked values: comparers, serialized dictionaries, delayed
 * showing and hiding, animation events, trajectories and text forms. The fixture registers the
 * runtime types and Rig before a test body runs, since the JSON templates name them. Objects are
 * spawned or built from such templates, and time moves only as far as a test advances it.
 */
#include <algorithm>

#include "base/TypeBuilder.h"
#include "core/events/EventManager.h"
#include "runtime/AnimationEventDispath.h"
#include "runtime/AppRuntimeTypes.h"
#include "runtime/Comparers.h"
#include "runtime/EngineDictionaries.h"
#include "runtime/EnumHelper.h"
#include "runtime/JSONEngineRecords.h"
#include "runtime/TrajectoryUtils.h"
#include "tests/engine/support/EngineTest.h"

namespace zorva {
namespace {

using namespace engine;

struct Rig : Behaviour {
    static void Describe(TypeBuilder<Rig>& type) {
        type.Base<Behaviour>().Field("level", &Rig::level).Field("bones", &Rig::bones).Field("tints", &Rig::tints);
    }

    int level = 3;
    DictionaryKTransVTrans bones;
    DictionaryKStringVColor tints;
};

class HelpersTest : public testing::EngineTest {
protected:
    HelpersTest() {
        RegisterAppRuntimeTypes();
        Register<Rig>("Rig");
    }
};

TEST_F(HelpersTest, ComparersRoundToEvenAndSaturate) {
    // Halves go to the even neighbour, so 2.5 gives 2 and not 3.
    EXPECT_EQ(IntCompare().Compare(2.5, 0), 2);
    EXPECT_EQ(IntCompare().Compare("4", 3.5), 0);
    // The plain difference, 2^31, does not fit an int32; stopping at the limit keeps the sign
    // right, where wrapping would turn it round.
    EXPECT_EQ(IntCompare().Compare(INT32_MAX, -1), INT32_MAX);
    EXPECT_EQ(IntCompare().Compare(INT32_MIN, 1), INT32_MIN);
    EXPECT_EQ(HastableCompare().Compare(MakeTable(), MakeTable({{"sort", 5}})), -5);
    EXPECT_THROW(HastableCompare().Compare(1, MakeTable()), CastError);

    Rig* seven = Spawn<Rig>();
    seven->level = 7;
    EXPECT_EQ(ArrayListCompare::setSort("level").Compare(Spawn<Rig>(), seven), -4);
    // The game object has no level and counts as 0, so 7 - 0 = 7.
    EXPECT_EQ(ArrayListCompare::setSort("level").Compare(seven, seven->GetGameObject()), 7);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(HelpersTest, SortingIsStableAndLosesNothingToAnInconsistentComparer) {
    List items{3, "1", 2.0, 1, 0};
    IntCompare().Sort(items);
    // "1" and 1 compare equal and keep their order from the input, as a stable sort must.
    EXPECT_EQ(items, (List{0, "1", 1, 2.0, 3}));

    DelegateCompare fickle;
    int calls = 0;
    // Answers 0, 1, -1 in turn, whatever the items. With such a comparator std::sort has undefined
    // behaviour, so only the survival of the items is checked.
    fickle.fun = [&] { return ++calls % 3 - 1; };
    List shuffled = items;
    fickle.Sort(shuffled);
    EXPECT_TRUE(std::ranges::is_permutation(items, shuffled));
}

TEST_F(HelpersTest, ACopyOfATemplateHasItsOwnObjectsInItsDictionaries) {
    GameObject* object = InstantiateJson(R"({"children": [{"name": "A"}, {"name": "B"}], "components": [{"type": "Rig",
        "bones": {"_keys": ["@A"], "_values": ["@B"]}, "tints": {"_keys": ["x"], "_values": ["#FF0000"]}}]})");
    const Rig& rig = *object->GetComponent<Rig>();
    EXPECT_EQ(rig.bones[object->GetTransform()->GetChild(0)].get(), object->GetTransform()->GetChild(1));
    EXPECT_EQ(rig.tints["x"], Color(1, 0, 0, 1));
}

TEST_F(HelpersTest, DelayShowsLaterAndDestroyGOHides) {
    GameObject* object = InstantiateJson(R"({"components": [{"type": "Delay", "delayTime": 1}],
        "children": [{"name": "Spark", "components": [{"type": "DestroyGO", "enTime": 0.5}]}]})");
    const GameObject* spark = object->GetTransform()->GetChild(0)->GetGameObject();
    // At 0.9 s the Delay of 1 s still hides both. At 1.3 s the spark shows, and at 1.8 s its 0.5 s
    // are over; they count from the showing, or it would be hidden at 1.3 s already.
    Advance(0.9);
    EXPECT_FALSE(object->IsActiveSelf() || spark->IsActiveSelf());
    Advance(0.4);
    EXPECT_TRUE(spark->IsActiveInHierarchy());
    Advance(0.5);
    EXPECT_TRUE(object->IsActiveSelf() && !spark->IsActiveSelf() && !spark->IsDestroyed());
}

TEST_F(HelpersTest, AnAnimationEventReachesTheListenersOfItsObject) {
    auto* dispatcher = Spawn<AnimationEventDispath>();
    std::vector<List> heard;
    const Callback listen = [&](const Value&, std::string_view, List args) { heard.push_back(*args.at(0).AsList()); };
    EventManager::instance().AddHandler("A", listen, dispatcher->GetGameObject());
    // This listener sits on another object and must stay silent: heard gets two entries, not four.
    EventManager::instance().AddHandler("A", listen, GameObject::Create());
    dispatcher->SendMessage("AnimatorEvent", "A__B");
    dispatcher->AnimatorEvent("A");
    EXPECT_EQ(heard, (std::vector<List>{{"", "B"}, {}}));
    EventManager::instance().Init();
}

TEST_F(HelpersTest, Trajectories) {
    // The flight takes 10 / 5 = 2 s, which is also the third number; rising for half of it against
    // 10 needs 10 upward.
    EXPECT_EQ(TrajectoryUtils::InitVelocity({0, 0, 0}, {10, 0, 0}, 5, -10), Vector3(5, 10, 2));
    EXPECT_EQ(TrajectoryUtils::NextPosition({0, 0, 0}, {5, 10, 0}, -10, 1), Vector3(5, 5, 0));
    EXPECT_EQ(TrajectoryUtils::GetQuaternion({0, 0, 0}, {1, 0, 0}), Quaternion::Euler(0, 0, -90));
    EXPECT_NEAR(TrajectoryUtils::GetMaxHeight(0, 2, 1), 19.62, 1e-4);
    // A range of v² sin(2a) / g = 5.
    EXPECT_NEAR(TrajectoryUtils::CalcAngleOfElevation({}, {3, 0, 4}, 10, 10, false).value(), -15, 1e-3);
    // sin(2a) = 5 * 10 / 100 = 0.5 fits 15 and 75 degrees; the flag picks the steep one, and
    // upward angles are negative.
    EXPECT_NEAR(TrajectoryUtils::CalcAngleOfElevation({}, {3, 0, 4}, 10, 10, true).value(), -75, 1e-3);
    // The farthest range is 100 / 10 = 10, so 11 has no angle.
    EXPECT_FALSE(TrajectoryUtils::CalcAngleOfElevation({}, {11, 0, 0}, 10, 10, true));
}

TEST_F(HelpersTest, EnumeratorsAndRecordsAsText) {
    EnumHelper::Attach(Space::World, EnumDescriptionAttribute("Everywhere"));
    EXPECT_EQ(EnumHelper::GetEnumDescription(Space::World), "Everywhere");
    EXPECT_EQ(EnumHelper::GetEnumDescription(Space::Self), "Self");

    const JSONNode node = json::WriteRect(JSONObject(), json::ToRecord(Rect{1, 2, 3, 4}));
    EXPECT_EQ(node.ToString(), R"({"x":1,"y":2,"width":3,"height":4})");
    // The rect's x and y are enough for a vector; width and height are passed over.
    EXPECT_EQ(json::FromRecord<Vector2>(json::ReadVector2(node)), Vector2(1, 2));
    const JSONNode margins = json::WriteRectOffset(JSONObject(), json::ToRecord(RectOffset{1, 2, 3, 4}));
    EXPECT_EQ(margins.ToString(), R"({"left":1,"right":2,"top":3,"bottom":4})");
    EXPECT_EQ(json::FromRecord<RectOffset>(json::ReadRectOffset(margins)).bottom, 4);
}

}  // namespace
}  // namespace zorva
