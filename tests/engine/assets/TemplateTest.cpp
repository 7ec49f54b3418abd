/*
 * Loads prefabs from JSON text and checks the objects made from them. The fixture registers a
 * component with many kinds of members and writes three resource files that refer to each other,
 * and the tests then load, copy, damage or scan such files. A load gives either an object or null
 * with one logged error that names the file and the place.
 */
#include <gmock/gmock.h>

#include "base/TypeBuilder.h"
#include "engine/assets/ContentFolder.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "tests/engine/support/EngineTest.h"
#include "tests/engine/support/Near.h"

namespace zorva::engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::Near;

struct Slot {
    Handle<Transform> place;
    int weight = 1;
};

/// A member of every kind.
struct Gadget : Behaviour {
    // The names given here are the keys used in JSON, and Add can be called by name from a stored
    // callback.
    static void Describe(TypeBuilder<Gadget>& type) {
        type.Base<Behaviour>()
            .Field("count", &Gadget::count)
            .Field("space", &Gadget::space)
            .Field("tint", &Gadget::tint)
            .Field("curve", &Gadget::curve)
            .Field("other", &Gadget::other)
            .Field("model", &Gadget::model)
            .Field("notes", &Gadget::notes)
            .Field("slots", &Gadget::slots)
            .Field("prices", &Gadget::prices)
            .Field("onDone", &Gadget::onDone)
            .Method("Add", [](Gadget& self, int amount) { self.count += amount; });
        // A transient member isn't stored, so text that sets it is refused.
        type.Field("countAtAwake", &Gadget::countAtAwake).Transient();
    }

    // -1 marks a missing reference. Otherwise the value shows whether the other gadget was already
    // filled in when this hook ran.
    void Awake() override { countAtAwake = other ? other->count : -1; }

    int count = 0;
    int countAtAwake = 0;
    Space space = Space::World;
    Color tint = Color::White;
    std::shared_ptr<AnimationCurve> curve;
    Handle<Gadget> other;
    Handle<GameObject> model;
    Handle<TextAsset> notes;
    std::vector<Slot> slots;
    std::map<std::string, float> prices;
    std::vector<Callback> onDone;
};

// A reference with @ stays inside the template: "@Arm/Hand" goes down from the object itself, "@"
// is that object, "@/" is the root, and #Gadget picks a component. Other paths name files,
// "../Notes.txt" as seen from the folder Tools and "Resources/Part.prefab" from the top. The
// second Add stores no arguments, so it takes those of the caller.
constexpr std::string_view Machine = R"({
    // Comments are allowed.
    "tag": "Tool", "layer": "UI",
    "components": [
        {"type": "Test.Gadget", "space": "Self", "tint": "#FF000080", "other": "@Arm/Hand", "notes": "../Notes.txt",
         "curve": {"keys": [[0, 0, 0, 2], [1, 2, 2, 0]]}, "prices": {"oil": 1.5}, "model": "Resources/Part.prefab",
         "slots": [{"place": "@Arm"}, {"place": "@", "weight": 3}],
         "onDone": [{"target": "@Arm/Hand#Gadget", "method": "Add", "arguments": [10]},
                    {"target": "@#Gadget", "method": "Add"}]},
        {"type": "Engine.Transform", "localPosition": [1, 2, 3], "localRotation": [0, 90, 0], "localScale": {"z": 2}}],
    "children": [{"name": "Arm", "children": [
        {"name": "Hand", "components": [{"type": "Test.Gadget", "count": 7, "other": "@/"}]}]}]})";

class Templates : public testing::EngineTest {
protected:
    Templates() {
        Register<Gadget>("Test.Gadget");
        Register<Slot>("Test.Slot", [](TypeBuilder<Slot>& type) {
            type.Field("place", &Slot::place).Field("weight", &Slot::weight);
        });
        WriteResource("Tools/Machine.prefab", Machine);
        // The file starts with a UTF-8 byte order mark, which must not show up in GetText().
        WriteResource("Notes.txt", "\xEF\xBB\xBFoil daily");
        // Part refers back to Machine, so loading either of them meets the other again.
        WriteResource("Part.prefab", R"({"components": [{"type": "Test.Gadget", "other": "./Tools/Machine.prefab"}]})");
    }
};

TEST_F(Templates, AnInstanceHasEveryKindOfMemberWithReferencesLeadingIntoItself) {
    GameObject* original = Resources::Load<GameObject>("Tools/Machine");
    ASSERT_TRUE(original);
    EXPECT_EQ(GameObject::Find("Machine"), nullptr) << "a template is in no scene";
    // Given a component, Instantiate copies its whole object and returns the matching component of
    // the copy.
    Gadget* gadget = Instantiate(original->GetComponent<Gadget>());
    Transform* root = gadget->GetTransform();

    EXPECT_EQ(GameObject::FindWithTag("Tool"), gadget->GetGameObject());
    // Forward is scaled to (0, 0, 2), turned by 90 degrees to (2, 0, 0) and then moved by (1, 2,
    // 3).
    EXPECT_TRUE(Near(root->TransformPoint(Vector3::Forward), {3, 2, 3}));
    // Only the root names a layer; its descendants take it over.
    EXPECT_EQ(root->Find("Arm/Hand")->GetGameObject()->GetLayer(), 5);
    EXPECT_EQ(gadget->space, Space::Self);
    EXPECT_EQ(gadget->tint, Color(1, 0, 0, 128 / 255.0f));
    EXPECT_EQ(gadget->prices.at("oil"), 1.5f);
    EXPECT_FLOAT_EQ(gadget->curve->Evaluate(0.25f), 0.5f);
    EXPECT_NE(gadget->curve, original->GetComponent<Gadget>()->curve);
    EXPECT_EQ(gadget->notes->GetText(), "oil daily");
    EXPECT_EQ(gadget->model->GetComponent<Gadget>()->other->GetGameObject(), original) << "files may form a cycle";

    EXPECT_EQ(gadget->other->GetTransform(), root->Find("Arm/Hand"));
    EXPECT_EQ(gadget->other->other, gadget);
    EXPECT_EQ(gadget->slots.at(0).place, root->Find("Arm"));
    EXPECT_EQ(gadget->slots.at(1).weight, 3);
    EXPECT_EQ(gadget->countAtAwake, 7) << "all members are set before the first hook";

    // Hand adds its stored 10 to 7, whatever is passed, while the root adds the 2 passed here. The
    // template's own count stays 0.
    for (const Callback& callback : gadget->onDone) callback(2);
    EXPECT_EQ(gadget->other->count, 17);
    EXPECT_EQ(gadget->count, 2);
    EXPECT_EQ(original->GetComponent<Gadget>()->count, 0);
}

TEST_F(Templates, ALiveObjectIsCopiedWhereItIsAskedFor) {
    Gadget* outside = Spawn<Gadget>();
    Gadget* original = Spawn<Gadget>();
    original->other = outside;
    original->onDone = {[] {}};
    original->GetTransform()->SetLocalPosition({1, 0, 0});
    Transform* self = original->GetTransform();

    // The copy doesn't contain itself, although it is placed below its original. It keeps the
    // local place (1, 0, 0) under a parent at (1, 0, 0), hence 2; with true, as below, the world
    // place is kept instead. A reference to an object outside stays as it is, but a callback set
    // in code isn't copied.
    Gadget* child = Instantiate(original, self);
    EXPECT_EQ(child->other, outside);
    EXPECT_TRUE(child->onDone.empty());
    EXPECT_EQ(child->GetTransform()->GetChildCount(), 0);
    EXPECT_TRUE(Near(child->GetTransform()->GetPosition(), {2, 0, 0}));
    EXPECT_TRUE(Near(Instantiate(self, self, true)->GetPosition(), {1, 0, 0}));
    // The position given is in world space, so below the parent its x is 5 - 1 = 4.
    EXPECT_TRUE(Near(Instantiate(self, {5, 5, 5}, Quaternion::Identity, self)->GetLocalPosition(), {4, 5, 5}));
}

TEST_F(Templates, AMistakeIsAnErrorThatNamesTheFileAndThePlace) {
    // Messages count items from 1. "@.." leads from Sub to Top, which exists but has no Gadget.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"type": "Test.Gizmo"})", R"("Top/Sub": unknown class "Test.Gizmo")"},
        {R"({"type": "Engine.TextAsset"})", "Engine.TextAsset is not a component"},
        {R"({"type": "Test.Gadget", "cuont": 1})",
         R"("Top/Sub": Test.Gadget: Test.Gadget has no stored member "cuont")"},
        {R"({"type": "Test.Gadget", "countAtAwake": 1})", "no stored member"},
        {R"({"type": "Test.Gadget", "count": 1.5})", "count: expected a whole number"},
        {R"({"type": "Test.Gadget", "space": "Outer"})", R"(space: Engine.Space has no "Outer")"},
        {R"({"type": "Test.Gadget", "slots": [{}, {"place": "@Leg"}]})", R"(slots: item 2: place: there is no object)"},
        {R"({"type": "Test.Gadget", "other": "@.."})", R"(other: "@.." names no Test.Gadget)"},
        {R"({"type": "Test.Gadget", "onDone": [{"target": "@", "method": "Fly"}]})", R"(has no method "Fly")"},
        {"{\"type\":\n\"Test.Gadget\" \"count\": 1}", R"(line 2: expected "," or "}")"},
    };
    for (const auto& [component, message] : cases) {
        WriteResource("Bad.prefab",
                      R"({"name": "Top", "children": [{"name": "Sub", "components": [)" + component + "]}]}");
        EXPECT_EQ(Resources::Load("Bad"), nullptr);
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Resources/Bad.prefab: "), HasSubstr(message))));
    }
}

TEST_F(Templates, TruncatedTextIsAnErrorAndMutatedTextNeverCrashes) {
    const auto load = [this](std::string_view text) {
        WriteResource("Tools/Machine.prefab", text);
        GameObject* loaded = Resources::Load<GameObject>("Tools/Machine");
        EXPECT_EQ(TakeErrors().size(), loaded ? 0u : 1u) << text;
        if (loaded) Destroy(Instantiate(loaded));
        // A loaded template is kept, so both files must be dropped before the next round can read
        // new text. Part refers to Machine, so loading it may log errors of its own, which are
        // cleared here.
        DestroyImmediate(loaded);
        DestroyImmediate(Resources::Load("Part"));
        TakeErrors();
        Step();
        return loaded != nullptr;
    };
    // The closing brace is the last character, so every shorter text is incomplete.
    for (size_t length = 0; length < Machine.size(); length += 7) EXPECT_FALSE(load(Machine.substr(0, length)));

    constexpr std::string_view Replacements = "{}[]\",:@#/.-e09 \\\xFF";
    for (int round = 0; round < 500; ++round) {
        std::string text(Machine);
        text[random::Range(0, static_cast<int>(text.size()))] =
            Replacements[random::Range(0, static_cast<int>(Replacements.size()))];
        // A changed character can still leave valid text, for instance inside the comment, so the
        // result isn't checked here.
        load(text);
    }
}

TEST_F(Templates, PackagedResourcesStayInsideTheirFolder) {
    package.Write("Secret.txt", "");
    EXPECT_EQ(Resources::Load("../Secret"), nullptr);
    EXPECT_EQ(Resources::Load("Notes.txt"), nullptr);
    EXPECT_EQ(Resources::Load("Notes", &TypeOf<GameObject>()), nullptr);
    EXPECT_EQ(Resources::Load("Notes"), Resources::Load<TextAsset>("Notes"));
}

TEST_F(Templates, ThePackerLearnsReferencesAndRefusesDanglingOnes) {
    storage.Write("Assets/A.scene", R"({"objects": [{"name": "X"}, {"components": [
        {"type": "Test.Gadget", "notes": "./B.txt", "model": "Resources/Part.prefab", "slots": [{"place": "@/X"}]}]}]})");
    ContentFolder content(storage.Path(), package.Path("Resources"));
    EXPECT_THAT([&] { content.FindReferences("Assets/A.scene"); },
                ::testing::ThrowsMessage<Error>(HasSubstr("notes: there is no file Assets/B.txt")));

    storage.Write("Assets/B.txt", "");
    // "@/X" leads to an object of the scene itself, not to a file, so it isn't listed.
    EXPECT_THAT(content.FindReferences("Assets/A.scene"), ElementsAre("Assets/B.txt", "Resources/Part.prefab"));
}

}  // namespace
}  // namespace zorva::engine
