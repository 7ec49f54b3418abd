/*
 * Exercises the reflection layer on a small family of classes. Their `Describe` functions list
 * fields, properties and methods; the fixture registers the types by name, and the tests then
 * read, write and call the members by name on one dog. Values are converted on the way in and out,
 * and the tests pin down those conversions, the choice among overloads, the errors, and what
 * happens once an object is gone. Callbacks are checked at the end, without the fixture.
 */
#include <gmock/gmock.h>

#include <map>

#include "base/TypeBuilder.h"
#include "tests/support/AllocationCounter.h"

namespace zorva {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// The gap between 0 and 5 lets the tests tell an enumerator's value from its position, and
// provides numbers in between that name no enumerator.
enum class Mood { Calm, Angry = 5 };

struct Point {
    static void Describe(TypeBuilder<Point>& type) {
        type.Constructor<int, int>().Field("x", &Point::x).Field("y", &Point::y);
    }
    int x = 0;
    int y = 0;
};

struct Animal : Object {
    static void Describe(TypeBuilder<Animal>& type);

    // Returns the new total weight and not the amount fed, so results depend on earlier calls on
    // the same animal.
    int Feed(int grams, int times) { return weight += grams * times; }
    // The two non-const references are results: a call by name does not pass them but gets them
    // back. `scent` is an ordinary argument.
    bool Locate(Point& where, std::string_view scent, std::string& note) const noexcept {
        where = home;
        note = scent;
        return true;
    }
    static std::string Tell(int) { return "int"; }
    static std::string Tell(float) { return "float"; }

    int weight = 0;
    uint8_t legs = 4;
    Mood mood = Mood::Calm;
    Point home;
    Handle<Animal> mate;
    std::vector<int> meals;
    std::vector<bool> habits;
    std::optional<std::string> name;
    std::map<std::string, float> senses;
    Callback onFed;
    // Static, so a value set by one test outlives that test's dog.
    static inline int count = 0;
};

// `Base` is what makes the members listed by `Animal` reachable through `Dog`.
struct Dog : Animal {
    static void Describe(TypeBuilder<Dog>& type) { type.Base<Animal>().Constructor<>(); }
};

// Has no description and is not registered, which is the case the first test needs.
struct UnlistedPuppy : Dog {};

// Defined after `Dog`, because one of the `Tell` overloads names that class.
void Animal::Describe(TypeBuilder<Animal>& type) {
    // The `{1}` after `Feed` is the default for its last parameter, `times`. Lambdas given to
    // `Property` and `Method` take the object as their first parameter. A `Rest` parameter
    // collects whatever arguments remain.
    type.Field("weight", &Animal::weight)
        .Field("legs", &Animal::legs)
        .Field("mood", &Animal::mood)
        .Field("home", &Animal::home)
        .Field("mate", &Animal::mate)
        .Field("meals", &Animal::meals)
        .Field("habits", &Animal::habits)
        .Field("name", &Animal::name)
        .Field("senses", &Animal::senses)
        .Field("onFed", &Animal::onFed)
        .StaticField("count", &Animal::count)
        .Property("isHeavy", [](const Animal& animal) { return animal.weight > 10; })
        .Method("Feed", &Animal::Feed, {1})
        .Method("Locate", &Animal::Locate)
        .Method("Pair", [](Animal& animal, const Handle<Animal>& other) { animal.mate = other; })
        .StaticMethod("Double", [](std::vector<int>& list) { list.push_back(list.back() * 2); })
        .StaticMethod("Fill", [](Table& table, const List& keys, ByteSpan bytes) { table[keys[0]] = bytes[0]; })
        .StaticMethod("Tell", [](const Value&) { return "any"; })
        .StaticMethod("Tell", Overload<int>(&Animal::Tell))
        .StaticMethod("Tell", Overload<float>(&Animal::Tell))
        .StaticMethod("Tell", [](Animal*) { return "animal"; })
        .StaticMethod("Tell", [](const std::shared_ptr<Dog>&) { return "dog"; })
        .StaticMethod("Tell", [](const std::string&, const Rest& rest) { return std::to_string(rest.size()); });
}

class TypeTest : public ::testing::Test {
protected:
    TypeTest() {
        RegisterBaseTypes();
        // The derived class goes in before its base, and the base before the types of its fields,
        // so these calls do not depend on a base-first order.
        Register<Dog>("Zoo.Dog");
        Register<Animal>("Zoo.Animal");
        Register<Point>("Zoo.Point");
        RegisterEnum<Mood>("Zoo.Mood", {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
    }

    // Looks the member up on `Dog`, although the fields are listed by `Animal`, so inherited
    // lookup is part of what these helpers test.
    Value Get(std::string_view member) { return TypeOf<Dog>().FindProperty(member)->Get(dog.get()); }
    void Set(std::string_view member, const Value& value) { TypeOf<Dog>().FindProperty(member)->Set(dog.get(), value); }
    Value Call(std::string_view member, const List& arguments) {
        return TypeOf<Dog>().Invoke(dog.get(), member, arguments);
    }

    // The fixture owns the dog and the values get a bare pointer, so a test can end its life with
    // `reset` and see what the remaining references do.
    std::unique_ptr<Dog> dog = std::make_unique<Dog>();
};

TEST_F(TypeTest, AnUnlistedClassIsItsNearestListedBase) {
    EXPECT_EQ(UnlistedPuppy().GetType().Name(), "Zoo.Dog");
    EXPECT_TRUE(Type::Find("Zoo.Dog")->Is(TypeOf<Object>()));
    EXPECT_TRUE(TypeOf<Dog>().Invoke({}, "new").TryAs<Dog>());
    // `Animal` lists no constructor, so it has no "new" member to find.
    EXPECT_THROW(TypeOf<Animal>().Invoke({}, "new"), KeyError);
}

TEST_F(TypeTest, FieldsOfEveryKindGoInAndComeOut) {
    // An enum takes the name of an enumerator as text but reads back as its number, 5.
    Set("mood", "Angry");
    Set("home", TypeOf<Point>().Invoke({}, "new", {3, 4}));
    Set("mate", dog.get());
    Set("name", "Rex");
    Set("senses", MakeTable({{"smell", 9}}));
    // A fraction is cut off on its way into an integer field: 2.9 is stored as 2.
    Set("count", 2.9);

    EXPECT_EQ(Get("mood"), Value(5));
    EXPECT_EQ(FromValue<Point>(Get("home")).y, 4);
    EXPECT_EQ(Get("mate").As<Dog>(), dog.get());
    EXPECT_EQ(dog->name, "Rex");
    EXPECT_EQ(Get("senses").AsTable()->Get("smell"), Value(9.0f));
    EXPECT_EQ(Animal::count, 2);
    // An empty value clears an optional field, which then reads as absent.
    Set("name", {});
    EXPECT_TRUE(Get("name").IsAbsent());
}

TEST_F(TypeTest, WrongValuesSayWhatWasExpected) {
    // Text is not turned into a number, and a number must fit the field: 1e10 exceeds int32 and -1
    // is below uint8. Mood 1 fits its integer type but is no listed enumerator.
    const std::tuple<const char*, Value, const char*> cases[] = {
        {"weight", "7", "expected int32, got text"},
        {"weight", 1e10, "expected int32, got 10000000000"},
        {"legs", -1, "expected uint8, got -1"},
        {"mood", 1, "expected Zoo.Mood, got 1"},
        {"home", dog.get(), "expected Zoo.Point, got Zoo.Dog"},
        {"mate", ToValue(Point()), "expected Zoo.Animal, got Zoo.Point"},
        {"onFed", 1, "expected function"},
        {"isHeavy", true, "read-only"},
    };
    for (const auto& [member, value, message] : cases) {
        EXPECT_THAT([&] { Set(member, value); }, ThrowsMessage<Error>(HasSubstr(message))) << member;
    }
}

TEST_F(TypeTest, CallsFillDefaultsAndReturnOutParameters) {
    EXPECT_EQ(Call("Feed", {5}), Value(5));
    // The weight is already 5 from the call above, and 5 × 2 more makes 15.
    EXPECT_EQ(Call("Feed", {5, 2}), Value(15));

    dog->home = {1, 2};
    // With out parameters the result is a list: the return value first, then `where` and `note` in
    // the order they are declared.
    const ListPtr results = Call("Locate", {"bone"}).AsList();
    EXPECT_EQ(results->at(0), Value(true));
    EXPECT_EQ(FromValue<Point>(results->at(1)).y, 2);
    EXPECT_EQ(results->at(2), Value("bone"));

    const TablePtr table = MakeTable();
    // The table is passed by reference, so the caller sees the new entry. The text arrives as
    // bytes, and "A" is 65.
    Call("Fill", {table, MakeList({"k"}), "A"});
    EXPECT_EQ(table->Get("k"), Value(65));
    Call("Pair", {dog.get()});
    EXPECT_EQ(dog->mate, dog.get());
}

TEST_F(TypeTest, TheClosestOverloadWins) {
    Animal animal;
    // 2.0 is a whole number and prefers the int overload, 2.5 the float one. A boolean matches
    // neither and falls to the one that takes any value. With text first, the rest is counted:
    // none for the first such case, two for the second.
    const std::pair<List, const char*> cases[] = {
        {{2.0}, "int"},  {{2.5}, "float"}, {{&animal}, "animal"}, {{std::make_shared<Dog>()}, "dog"},
        {{true}, "any"}, {{"a"}, "0"},     {{"a", 1, 2}, "2"},
    };
    for (const auto& [arguments, expected] : cases) EXPECT_EQ(Call("Tell", arguments).AsText(), expected);
    // `grams` has no default, so the call fails, and the message spells out the expected
    // signature.
    EXPECT_THAT([&] { Call("Feed", {}); }, ThrowsMessage<CastError>(HasSubstr("expected Feed(int32, int32)")));
}

TEST_F(TypeTest, AVectorFieldIsLiveUntilItsOwnerGoes) {
    // The value is a view of the dog's own vector. It goes from 1, 2 to 1, 2, 3 by `Add`, then
    // "Double" appends 6, and `Remove` takes out the element equal to 2, not the one at that
    // index. Assigning the view back to its own field must leave 1, 3, 6 and not empty it.
    Set("meals", MakeList({1, 2}));
    const Value meals = Get("meals");
    meals.As<TypedList>()->Add(3);
    Call("Double", {meals});
    EXPECT_TRUE(meals.As<TypedList>()->Remove(2.0));
    Set("meals", meals);
    EXPECT_THAT(dog->meals, ElementsAre(1, 3, 6));
    EXPECT_THROW(meals.As<TypedList>()->Get(3), IndexError);

    // The view does not keep its owner alive; using it afterwards throws and does not touch freed
    // memory.
    dog.reset();
    EXPECT_THROW(meals.As<TypedList>()->Count(), NullError);
}

TEST_F(TypeTest, ACallByCachedMemberDoesNotAllocate) {
    const MethodInfo& feed = *TypeOf<Dog>().FindMethod("Feed");
    const Value instance = dog.get();
    // A first call before counting, so that anything set up on first use is left out. It brings
    // the weight to 1.
    feed(instance, 1);

    {
        const testing::AllocationCounter allocations;
        EXPECT_EQ(feed(instance, 2), Value(3));
        EXPECT_EQ(allocations.Count(), 0u);
    }
    // The counterpart: a call by name with an argument list does allocate, which shows that the
    // counter notices allocations and the zero above means something. The inner block has ended
    // the first counter by now.
    const testing::AllocationCounter allocations(testing::AllocationCounter::Expects::Some);
    EXPECT_EQ(Call("Feed", {1}), Value(4));
    EXPECT_GT(allocations.Count(), 0u);
}

TEST(CallbackTest, EqualsTheSameMethodOfTheSameObject) {
    auto first = std::make_unique<Animal>();
    Animal second;
    const Callback feed(first.get(), &Animal::Feed);
    EXPECT_EQ(feed, Callback(first.get(), &Animal::Feed));
    EXPECT_NE(feed, Callback(&second, &Animal::Feed));
    EXPECT_NE(feed, Callback(first.get(), &Animal::Locate));
    EXPECT_EQ(Value(Callback(MakeBytes)), Value(Callback(MakeBytes)));

    // Surplus arguments are dropped, so 2 × 3 is fed and the third has no effect.
    EXPECT_EQ(feed(2, 3, "ignored"), Value(6));
    first.reset();
    // A callback whose object is gone does nothing and returns an absent value, unlike an empty
    // callback, which throws.
    EXPECT_TRUE(feed(2, 3).IsAbsent());
}

TEST(CallbackTest, MayClearItselfWhileItRuns) {
    Callback callback;
    // Clearing the callback must not destroy the running lambda, since `kept` is read afterwards.
    // The omitted argument arrives as absent and adds 1 to the 100 characters, hence 101.
    callback = [&callback, kept = std::string(100, 'x')](const Value& missing) {
        callback = nullptr;
        return kept.size() + missing.IsAbsent();
    };
    EXPECT_EQ(callback().ToInt32(), 101);
    EXPECT_THROW(callback(), NullError);
}

}  // namespace
}  // namespace zorva
