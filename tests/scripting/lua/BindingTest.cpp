/*
 * Checks what Lua scripts can do with C++ types described through TypeBuilder, and what native
 * code can do with the Lua values it gets back. The fixture registers the types, binds them to a
 * fresh LuaState for each test and puts a native unit in the script's globals. Most checks are
 * asserts inside the scripts: a failed one is reported to the MemoryScripts environment, where Run
 * turns it into a test failure, while ErrorOf takes the reported text out for tests that expect
 * it. The later tests turn to ownership, the garbage collector, threads, coroutines and file
 * loading.
 */
#include <gmock/gmock.h>

#include <thread>

#include "base/GuardMembers.h"
#include "base/TypeBuilder.h"
#include "scripting/lua/LuaState.h"
#include "tests/scripting/lua/support/MemoryScripts.h"
#include "tests/support/AllocationCounter.h"

namespace zorva {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::ThrowsMessage;

enum class Side { Left = 1, Right = 2 };

// The operators described for it take their operands by value and return a new Pair, so -(2 *
// Pair(1, 2)) gives (-2, -4) and changes neither operand.
struct Pair {
    float x = 0;
    float y = 0;
};

// Carries one field for each kind of conversion under test: numbers, text, an enum, a nested
// value, a list, a callback and an untyped Value.
struct Unit : Object {
    int hp = 10;
    // Described and then marked Hidden, so a script that reads it is told there is no such member.
    int secret = 0;
    bool isHero = false;
    float speed = 0;
    double weight = 0;
    std::string name;
    // Being const, it can be read by scripts, but an assignment fails as read-only.
    const int level = 3;
    Side side = Side::Left;
    Pair place;
    std::vector<int> marks;
    Callback onHit;
    Value tag;
    // Shared by the whole process and not reset by the fixture, so a value that one test writes is
    // still there for the next.
    static inline int count = 0;
};

// Adds nothing of its own, which lets the tests reach inherited members through a derived class.
// It is also the one scripts can construct, as Unit is described without a constructor.
struct Knight : Unit {};

/// Its members are reached under a lock, as those of a class that another thread uses.
struct Sentry : Object {
    int hp = 10;
    std::string name;
};

void DescribePair(TypeBuilder<Pair>& type) {
    // The zeros are the default arguments, so Game.Unit.Pair() equals (0, 0). The product is
    // described twice because the operands arrive in the order they are written: pair * 2 needs
    // the first form and 2 * pair the second.
    type.Constructor<float, float>({0, 0})
        .Field("x", &Pair::x)
        .Field("y", &Pair::y)
        .Operator("*",
                  [](Pair pair, float factor) {
                      return Pair{pair.x * factor, pair.y * factor};
                  })
        .Operator("*",
                  [](float factor, Pair pair) {
                      return Pair{pair.x * factor, pair.y * factor};
                  })
        .Operator("negate",
                  [](Pair pair) {
                      return Pair{-pair.x, -pair.y};
                  })
        .Operator("==", [](Pair a, Pair b) { return a.x == b.x && a.y == b.y; });
}

void DescribeUnit(TypeBuilder<Unit>& type) {
    // Hidden and Named qualify the member added just before them: Hidden applies to secret, and
    // Named gives SetHero's argument the name that appears in its messages. The Kind overloads
    // share one name and are told apart by the arguments, so Kind(1) answers "int" and Kind("1")
    // answers "text".
    type.Field("hp", &Unit::hp)
        .Field("secret", &Unit::secret)
        .Hidden()
        .Field("isHero", &Unit::isHero)
        .Field("speed", &Unit::speed)
        .Field("weight", &Unit::weight)
        .Field("name", &Unit::name)
        .Field("level", &Unit::level)
        .Field("side", &Unit::side)
        .Field("place", &Unit::place)
        .Field("marks", &Unit::marks)
        .Field("onHit", &Unit::onHit)
        .Field("tag", &Unit::tag)
        .StaticField("count", &Unit::count)
        .Property("isAlive", [](const Unit& unit) { return unit.hp > 0; })
        .Method("Hit",
                [](Unit& unit, int harm, int& left) {
                    // Stores the reduced hp in both places. The int& parameter is not passed by
                    // the script but comes back as a second result, and harm defaults to 1: on a
                    // fresh knight Hit() returns false and 9, and Hit(9) after it returns true and
                    // 0.
                    left = unit.hp -= harm;
                    return left <= 0;
                },
                {1})
        .Method("Notify", [](Unit& unit) { return unit.onHit(&unit); })
        .Method("SetHero", [](Unit& unit, bool isHero) { unit.isHero = isHero; })
        .Named("isHero")
        .Method("Ask", [](Unit&, const Callback& question) { return question(); })
        .Method("Squad", [](Unit& unit) { return std::vector<Unit*>{&unit}; })
        .Method("Is", [](Unit& unit, const Type& other) { return unit.GetType().Is(other); })
        .StaticMethod("Id", [](int64_t id) { return std::to_string(id); })
        .StaticMethod("Doubler", [] { return Callback([](int number) { return number * 2; }); })
        .StaticMethod("Kind", [](int) { return "int"; })
        .StaticMethod("Kind", [](std::string_view) { return "text"; })
        .StaticMethod("Kind", [](const LuaTablePtr&) { return "table"; })
        .StaticMethod("Kind", [](const LuaFunctionPtr&) { return "function"; })
        .StaticMethod("Kind", [](Unit*, Pair) { return "unit"; });
}

class BindingTest : public ::testing::Test {
protected:
    // The members below are already initialised when this body runs, so state and unit can be used
    // here.
    BindingTest() {
        Register<Pair>("Game.Unit.Pair", DescribePair);
        Register<Unit>("Game.Unit", DescribeUnit);
        Register<Knight>("Game.Knight", [](TypeBuilder<Knight>& type) { type.Base<Unit>().Constructor<>(); });
        RegisterEnum<Side>("Game.Side", {{"Left", Side::Left}, {"Right", Side::Right}});
        // The constructor runs for each test, but the type slot outlives the fixture, so Sentry is
        // registered and guarded only while the slot is still empty.
        if (!typeSlot<Sentry>) {
            // Static because the guarded type goes on using the mutex after the fixture that
            // registered it is gone.
            static std::recursive_timed_mutex sentryMutex;
            GuardMembers(Register<Sentry>("Game.Sentry",
                                          [](TypeBuilder<Sentry>& type) {
                                              type.Field("hp", &Sentry::hp).Field("name", &Sentry::name);
                                          }),
                         sentryMutex);
        }
        for (const Type* type : Type::All()) state->Bind(*type);
        // Passes a plain pointer: the fixture stays the owner, and a test may destroy the unit
        // while scripts still hold it.
        state->Globals()->Set("unit", unit.get());
    }

    // The leading "=" makes Lua use the rest of the chunk name as it stands, so messages begin
    // with "test:1:".
    Value Run(std::string_view source) {
        Value result = state->doString(source, "=test");
        // The errors are checked but not removed, so one that is left behind also fails the next
        // Run.
        EXPECT_THAT(scripts->errors, IsEmpty());
        return result;
    }

    // Empties the error list as it reads it, so a Run that follows starts with none. A script that
    // raises nothing gives an empty string.
    std::string ErrorOf(std::string_view source) {
        state->doString(source, "=test");
        return Join(std::exchange(scripts->errors, {}), "\n");
    }

    // Members are destroyed in reverse order, so the state closes while the unit and the
    // environment still exist.
    std::unique_ptr<Unit> unit = std::make_unique<Unit>();
    std::shared_ptr<testing::MemoryScripts> scripts = std::make_shared<testing::MemoryScripts>();
    std::unique_ptr<LuaState> state = std::make_unique<LuaState>(scripts);
};

// The id in the script is 2^53 + 1, which a double can't hold, so it is passed as text to reach
// the int64_t parameter exactly.
TEST_F(BindingTest, ScriptsReachEverySortOfMember) {
    Run(R"(
        local knight = Game.Knight()
        local dead, left = knight:Hit()
        assert(dead == false and left == 9 and Game.Unit.Hit(knight, 9) and not knight.isAlive)
        assert(knight:Is(Game.Unit) and knight:Is(typeof(knight)) and not unit:Is(Game.Knight))

        unit.side = Game.Side.Right
        unit.place = -(2 * Game.Unit.Pair(1, 2))
        assert(unit.place == Game.Unit.Pair(-2, -4) and unit.place ~= Game.Unit.Pair())
        unit.marks = {1, 2}
        unit.marks:Add(3)
        unit.marks[0] = #unit.marks + unit.marks[1]
        Game.Knight.count = "7"

        assert(Game.Unit.Id("9007199254740993") == "9007199254740993" and Game.Unit.Doubler()(21) == 42)
        local Kind = Game.Unit.Kind
        assert(Kind(1) .. Kind("1") .. Kind({}) .. Kind(print) .. Kind(nil, unit.place) == "inttexttablefunctionunit")
    )");
    EXPECT_EQ(unit->side, Side::Right);
    // The list counts from 0 in scripts too: after Add it is {1, 2, 3}, so marks[0] becomes the
    // length 3 plus marks[1], which is 2.
    EXPECT_THAT(unit->marks, ElementsAre(5, 2, 3));
    // The script wrote the text "7" through Game.Knight, so this shows both the conversion and
    // that the derived class reaches the base's static.
    EXPECT_EQ(Unit::count, 7);
}

TEST_F(BindingTest, PlainFieldsTakeWhatAnyArgumentTakes) {
    // Text is read as a number, hexadecimal included ("0x10" is 16), a number becomes text, a
    // fraction is cut towards zero (-7.9 becomes -7) and nil becomes false.
    Run(R"(
        local knight = Game.Knight()
        knight.hp, knight.isHero, knight.speed, knight.weight, knight.name = "12", true, 1.5, "0x10", 42
        assert(knight.hp == 12 and knight.isHero and knight.speed == 1.5 and knight.weight == 16 and knight.name == "42")
        knight.hp, knight.isHero, knight.name = -7.9, nil, "Ann"
        assert(knight.hp == -7 and knight.isHero == false and knight.name == "Ann" and knight.level == 3)
        local place = Game.Unit.Pair(1, 2)
        place.x = place.y + 0.5
        assert(place.x == 2.5 and place.y == 2)
    )");
    // 2^31 is one above the largest int32, so it must be refused rather than wrapped.
    const std::pair<const char*, const char*> cases[] = {
        {"unit.hp = 2^31", "Game.Unit.hp: argument 1: expected int32, got 2147483648"},
        {"unit.isHero = 1", "Game.Unit.isHero: argument 1: expected bool, got 1"},
        {"unit.weight = 'heavy'", "Game.Unit.weight: argument 1: expected number, got string"},
        {"unit.name = {}", "Game.Unit.name: argument 1: expected text, got table"},
        {"unit.level = 4", "Game.Unit.level: it is read-only"},
    };
    for (const auto& [source, message] : cases) EXPECT_THAT(ErrorOf(source), HasSubstr(message)) << source;
    // The refused assignment left the field alone. The successful ones above went to a knight of
    // their own.
    EXPECT_EQ(unit->hp, 10);
}

TEST_F(BindingTest, TheFieldsOfAGuardedClassAreReachedThroughItsLockedMembers) {
    Sentry sentry;
    state->Globals()->Set("sentry", &sentry);
    for (int round = 0; round < 2; ++round) {  // The first finds each member, the second knows it.
        // Each round reads and writes both fields, so hp goes 10, 15, 20 and the name goes from
        // empty to "x" to "xx".
        Run("sentry.hp, sentry.name = sentry.hp + 5, sentry.name .. 'x'");
    }
    EXPECT_EQ(sentry.hp, 20);
    EXPECT_EQ(sentry.name, "xx");
}

TEST_F(BindingTest, AMistakeNamesTheClassTheMemberAndWhatWasExpected) {
    // Calling unit.Hit(1) with a dot passes 1 as self. In the last case onHit is Notify itself,
    // which calls onHit again, so the native calls nest until the limit on their depth stops them.
    const std::pair<const char*, const char*> cases[] = {
        {"unit:Hit({})", "test:1: Game.Unit.Hit: argument 1: expected int32, got table"},
        {"unit.Hit(1)", "Game.Unit.Hit: expected Game.Unit as self, got 1"},
        {"unit.hp = 0/0", "test:1: Game.Unit.hp: argument 1: expected int32, got NaN"},
        {"unit.isAlive = true", "test:1: Game.Unit.isAlive: it is read-only"},
        {"return unit.secret", "Game.Unit.secret: there is no such member"},
        {"return Game.Unit.hp", "Game.Unit.hp: expected Game.Unit as self, got the class Game.Unit"},
        {"return Game.Side.Up", "Game.Side.Up: there is no such member"},
        {"unit.place = io.stdout", "expected Game.Unit.Pair, got userdata"},
        {"return unit.marks[0]", "TypedList[0]: Index 0 is out of range"},
        {"Game.Unit.Kind(true)", "got (boolean), expected Kind(int32) or Kind(text)"},
        {"Game.Unit()", "Game.Unit has no constructor"},
        {"getmetatable(Game.Unit)[1] = io.stdout", "attempt to index a string value"},
        {"error({})", "(the error is a table value)"},
        {"unit.onHit = unit.Notify; unit:Notify()", "nested too deeply"},
    };
    for (const auto& [source, message] : cases) {
        // The traceback is required of each case, also where the error value is a table and has no
        // text of its own.
        EXPECT_THAT(ErrorOf(source), AllOf(HasSubstr(message), HasSubstr("stack traceback"))) << source;
    }
}

// Each is read as before, nil or false, and named at the script's line.
TEST_F(BindingTest, AMistakeThatReadsAsNilOrFalseIsNamed) {
    // Starts as true so that SetHero() without its argument has a visible effect: it must still
    // run, and set false.
    unit->isHero = true;
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"return Game.Unti", R"(LuaScript/Mistake.lua:1: Game.Unti is no class or namespace, the nearest is "Unit")"},
        {"\nreturn Game.Sentyr",
         R"(LuaScript/Mistake.lua:2: Game.Sentyr is no class or namespace, the nearest is "Sentry")"},
        {"return Game.Squire", "LuaScript/Mistake.lua:1: Game.Squire is no class or namespace"},
        {"unit:SetHero()",
         "LuaScript/Mistake.lua:1: Game.Unit.SetHero was not given its argument 1 isHero (bool), and takes it as "
         "false"},
    };
    for (const auto& [source, mistake] : cases) {
        EXPECT_EQ(state->doString(source, "@LuaScript/Mistake.lua"), Value()) << source;
        // Exactly one mistake is expected for each source, and taking it out keeps the next
        // comparison exact.
        EXPECT_THAT(std::exchange(scripts->mistakes, {}), ElementsAre(mistake)) << source;
    }
    EXPECT_FALSE(unit->isHero);
    // What the script gave, nil included, is no mistake; nor is a namespace's own member.
    Run("unit:SetHero(nil) unit:SetHero(true) return Game.Unit, Game.Side.Left");
    EXPECT_THAT(scripts->mistakes, IsEmpty());
}

TEST_F(BindingTest, OneObjectIsOneUserdataAlsoWhenDestroyed) {
    // The table is keyed by the userdata itself, so the lookup in onHit succeeds only if self is
    // the very same userdata as the global unit.
    Run("seen = {[unit] = true}; unit.onHit = function(self) return seen[self] end; assert(unit:Notify())");
    Run("marks, squad = unit.marks, unit:Squad(); assert(squad[0] == unit)");
    // Destroys the native object while scripts still hold its userdata, its marks and a list that
    // points to it.
    unit.reset();
    // The userdata keeps its identity and still finds its entry in seen, though it now counts as
    // null. The list's element reads as nil.
    Run("assert(isnull(unit) and seen[unit] and tostring(unit) == 'null' and squad[0] == nil)");
    EXPECT_THAT(ErrorOf("return unit.hp"), HasSubstr("Game.Unit.hp: the object is destroyed"));
    EXPECT_THAT(ErrorOf("unit.hp = 1"), HasSubstr("Game.Unit.hp: the object is destroyed"));
    // The list lives inside the unit, so it must refuse access once the unit is gone.
    EXPECT_THAT(ErrorOf("marks:Add(1)"), HasSubstr("destroyed"));
}

TEST_F(BindingTest, AnObjectThatIsFinalisedDuringItsOwnCallLastsUntilTheCallEnds) {
    auto knight = std::make_shared<Knight>();
    // Lets the test see when the knight dies without keeping it alive.
    const std::weak_ptr<Knight> watched = knight;
    state->Globals()->Set("isAlive", Callback([&] { return !watched.expired(); }));
    // The collector is stopped so that nothing is finalised before the steps further down.
    Run("weak = setmetatable({}, {__mode = 'k'}); collectgarbage(); collectgarbage('stop')");
    // Hands over the last native reference, so the knight now lives only as long as its userdata.
    // A weak key doesn't hold that userdata, but Lua drops such a key only after its finaliser has
    // run, so next(weak) can still reach a knight that is due to be finalised. The full collection
    // inside Ask then runs the finaliser in the middle of the knight's own call.
    state->Globals()->GetTable("weak")->Set(std::exchange(knight, nullptr), true);
    // The younger proxies are finalised first. Stepping ends there, with the knight's finaliser still to come.
    Run(R"(
        local isDue
        local function watch()
            for _ = 1, 1000 do getmetatable(newproxy(true)).__gc = function() isDue = true end end
        end
        watch()
        collectgarbage("setstepmul", 1)
        repeat collectgarbage("step", 0) until isDue
        collectgarbage("stop")
        assert(next(weak):Ask(function() collectgarbage(); return isAlive() end))
        assert(not isAlive())
    )");
}

TEST_F(BindingTest, AStreamOfObjectsThatHoldTablesKeepsTheHeapFlat) {
    // Each round leaves behind a knight whose tag holds 100 tables. The second peak covers sixteen
    // times as many rounds as the first, so tables that stayed behind would take it past the
    // factor of two.
    Run(R"(
        local function peak(rounds)
            local most = 0
            for _ = 1, rounds do
                local rows = {}
                for row = 1, 100 do rows[row] = {row} end
                Game.Knight().tag = rows
                most = math.max(most, collectgarbage("count"))
            end
            return most
        end
        local early, late = peak(500), peak(8000)
        assert(late < 2 * early, early .. " KB, then " .. late)
    )");
}

TEST_F(BindingTest, RunningOutOfStackAroundANativeCallIsAnError) {
    // The call to dive is no tail call, so each level takes stack, and the native call made at
    // each level lets the stack run out around it.
    Run("unit.onHit = function() return 1 end; function dive() unit:Notify(); dive() end");
    EXPECT_THAT(ErrorOf("dive()"), HasSubstr("stack overflow"));
    // A coroutine has a stack of its own, so the limit is tried there as well.
    EXPECT_THAT(ErrorOf("coroutine.wrap(dive)()"), HasSubstr("stack overflow"));
    // The same state must still complete a native call after both overflows.
    EXPECT_EQ(Run("return unit:Notify()"), Value(1.0));
}

TEST_F(BindingTest, ContainersAreSharedByReference) {
    // The containers are made by native code and then changed in place by the script: 72 is "H",
    // so the bytes "hi" become "Hi". Containers count from 0, but totable gives a Lua table that
    // counts from 1, so "two" is found at 2.
    unit->tag = MakeTable({{"list", MakeList({1})}, {"bytes", MakeBytes({'h', 'i'})}});
    Run(R"(
        local tag = unit.tag
        tag.list:Add("two")
        tag.bytes[0] = 72
        tag[3] = Hashtable({a = ArrayList({true})})
        assert(tag.list == unit.tag.list and tag.missing == nil and tostring(tag.bytes) == "Hi")
        assert(totable(tag.list)[2] == "two" and totable(tag)[3].a[0])
    )");
    // The script never assigned the list back to the tag, so the added element shows that both
    // sides hold the same list.
    EXPECT_THAT(*unit->tag.AsTable()->Get("list").AsList(), ElementsAre(Value(1), Value("two")));
    EXPECT_TRUE(unit->tag.AsTable()->Contains(Value(3.0)));
}

TEST_F(BindingTest, ReferencesAreEqualByTheirLuaValueAndTypedCallsDoNotAllocate) {
    const LuaTablePtr table =
        AsLuaTable(Run("return {Add = function(self, n, flag, text, who) return n + #text + who.hp end}"));
    const LuaFunctionPtr add = table->GetFunction("Add");
    // The function is fetched twice, giving two references that must compare equal because they
    // lead to one Lua function.
    EXPECT_EQ(Callback(add), Callback(table->GetFunction("Add")));
    EXPECT_THROW(table->GetTable("Add"), CastError);
    // Several results come back as one list, and a nil between them keeps its place.
    EXPECT_THAT(*Run("return 1, nil, 'x'").AsList(), ElementsAre(Value(1.0), Value(), Value("x")));

    // Counting starts here, after the table and the function have been fetched, so only the call
    // itself is measured.
    const testing::AllocationCounter allocations;
    // The table is passed explicitly as self. The text has 31 characters, more than the usual
    // std::string keeps without allocating, so a copy would be counted. The result is 1 + 31 + 10,
    // the last being the unit's hp.
    EXPECT_EQ(add->call(table, 1, true, "a text too long to fit in place", unit.get()), Value(42.0));
    EXPECT_EQ(allocations.Count(), 0u);
}

TEST_F(BindingTest, AMetamethodThatRaisesIsThrownToTheReader) {
    const LuaTablePtr table = AsLuaTable(Run("return setmetatable({}, {__index = function() error('no') end})"));
    // Get runs the __index metamethod, so an error raised there has to reach the caller as an
    // exception.
    EXPECT_THROW(table->Get("x"), ScriptError);
    EXPECT_THROW(table->Set({}, 1), ScriptError);
}

TEST_F(BindingTest, AScriptMayCloseItsOwnVmAndReferencesAreThenInert) {
    const LuaTablePtr table = AsLuaTable(Run("return {x = 1}"));
    const LuaFunctionPtr function = AsLuaFunction(Run("return function(close) close(); return #tostring(unit) end"));
    // The callback destroys the state while its function is still running. The call must finish
    // all the same, and 9 is the length of "Game.Unit".
    EXPECT_EQ(function->call(Callback([this] { state.reset(); })), Value(9.0));

    // Reading through a reference to a closed state gives an absent value, whereas calling through
    // one throws.
    EXPECT_TRUE(table->Get("x").IsAbsent());
    EXPECT_THAT([&] { function->call(); }, ThrowsMessage<StateError>(HasSubstr("Call invalid function.")));
    LuaState next(scripts);
    // A table of the closed state reaches another state as nil.
    EXPECT_EQ(AsLuaFunction(next.doString("return function(t) return t == nil end"))->call(table), Value(true));
}

TEST_F(BindingTest, AFinaliserThatRaisesWhileNativeCodeAllocatesIsThrownToIt) {
    const LuaFunctionPtr identity = AsLuaFunction(Run("return function(text) return text end"));
    // Both operations allocate in the Lua heap from native code, which can set off the collector
    // and with it the finaliser. The text differs in each round because Lua keeps equal strings
    // once, so a repeated one would soon allocate nothing.
    const std::pair<const char*, std::function<void(int)>> operations[] = {
        {"a new table", [&](int) { state->NewTable(); }},
        {"a call's argument", [&](int round) { identity->call(fmt::format("text {}", round)); }},
    };
    for (const auto& [operation, allocate] : operations) {
        Run("local proxy = newproxy(true); getmetatable(proxy).__gc = function() error('late') end");
        std::string error;
        // When the collector gets to the proxy isn't known beforehand, so the loop runs until the
        // error appears, with a limit that keeps a failing test from hanging.
        for (int round = 0; round < 1'000'000 && error.empty(); ++round) {
            try {
                allocate(round);
            } catch (const ScriptError& raised) {
                error = raised.what();
            }
        }
        EXPECT_THAT(error, HasSubstr("late")) << operation;
        // The state must remain usable after an error has been thrown out of an allocation.
        EXPECT_EQ(Run("return 1 + 1"), Value(2.0)) << operation;
    }
}

// Each cycle of the collector is counted once, whether a full collection, the scripts' allocations or the host's
// steps ran it.
TEST_F(BindingTest, TheCollectorsCyclesAreCountedWhoeverRunsThem) {
    uint64_t ended = state->CyclesEnded();
    Run("collectgarbage()");
    EXPECT_GT(state->CyclesEnded(), ended);
    ended = state->CyclesEnded();
    // Too small a script to end a cycle, so the count must stay exactly the same.
    Run("local x = 1 + 1");
    EXPECT_EQ(state->CyclesEnded(), ended);
    Run("for index = 1, 1000000 do last = {index} end");
    EXPECT_GT(state->CyclesEnded(), ended);
    ended = state->CyclesEnded();
    state->OweCycles();
    // The deadline has already come when each step starts, so the debt is paid off in many small
    // steps. The limit ends the loop if it is never paid.
    for (int steps = 0; steps < 100'000 && state->IsCollectorOwed(); ++steps)
        state->StepCollector(std::chrono::steady_clock::now());
    // One call of OweCycles makes a debt of three whole cycles.
    EXPECT_EQ(state->CyclesEnded(), ended + 3);
}

// The scripts' settings of the collector stay theirs after the host's steps: one that they stopped is stopped again,
// though a step turns it on, and the pause and the multiplier are what they set, or what a finaliser set meanwhile.
// A finaliser that raises is the scripts' error, with its place, and the steps go on past it.
TEST_F(BindingTest, TheHostsStepsLeaveTheScriptsSettingsOfTheCollectorTheirs) {
    // The second and third members are what the scripts must find after the host's steps: whether
    // the collector runs, and its step multiplier.
    const struct {
        const char* scripts;
        bool isRunning;
        double multiplier;
    } cases[] = {
        {"collectgarbage('stop'); collectgarbage('setstepmul', 10); collectgarbage('setpause', 300)", false, 10},
        {"collectgarbage('restart'); collectgarbage('setstepmul', 400); collectgarbage('setpause', 300)", true, 400},
        {"collectgarbage('stop'); setFinaliser(function() collectgarbage('setstepmul', 50) end)", false, 50},
    };
    // The name scripts hides the fixture's member inside this loop, where it is the source to run.
    for (const auto& [scripts, isRunning, multiplier] : cases) {
        // Leaves 100,000 dead tables, so that the steps have real work to spread over frames.
        Run(R"(
            function setFinaliser(finalise) getmetatable(newproxy(true)).__gc = finalise end
            garbage = {}
            for index = 1, 100000 do garbage[index] = {} end
            garbage = nil
        )");
        Run(scripts);
        const uint64_t ended = state->CyclesEnded();
        state->OweCycles();
        for (int frames = 0; frames < 100'000 && state->IsCollectorOwed(); ++frames)
            state->StepCollector(std::chrono::steady_clock::now() + std::chrono::milliseconds(1));
        EXPECT_EQ(state->CyclesEnded(), ended + 3) << scripts;
        EXPECT_EQ(Run("return collectgarbage('isrunning')"), Value(isRunning)) << scripts;
        // Lua returns the previous value when it sets a new one, so this line both reads the
        // multiplier and puts 200 back for the next case.
        EXPECT_EQ(Run("return collectgarbage('setstepmul', 200)"), Value(multiplier)) << scripts;
        // The case with 50 never sets the pause, so it finds the 200 that this line left after the
        // case before it.
        EXPECT_EQ(Run("return collectgarbage('setpause', 200)"), Value(multiplier == 50 ? 200.0 : 300.0)) << scripts;
        Run("collectgarbage('restart')");
    }

    state->doString(R"(
        local function arm()
            getmetatable(newproxy(true)).__gc = function()
                arm()
                error("a finaliser fails")
            end
        end
        arm()
    )",
                    "@LuaScript/Chat/Keeper.lua");
    const uint64_t ended = state->CyclesEnded();
    state->OweCycles();
    // With ten seconds to spend, a single step is expected to pay the whole debt.
    EXPECT_TRUE(state->StepCollector(std::chrono::steady_clock::now() + std::chrono::seconds(10)));
    EXPECT_EQ(state->CyclesEnded(), ended + 3);
    EXPECT_THAT(std::exchange(scripts->errors, {}),
                ElementsAre(HasSubstr("LuaScript/Chat/Keeper.lua:5: a finaliser fails"),
                            HasSubstr("LuaScript/Chat/Keeper.lua:5: a finaliser fails"),
                            HasSubstr("LuaScript/Chat/Keeper.lua:5: a finaliser fails")));
}

TEST_F(BindingTest, AnotherThreadMayReleaseButNotCall) {
    // The table holds the function weakly, so only the native reference keeps it alive.
    LuaFunctionPtr function = AsLuaFunction(Run(R"(
        weak = setmetatable({}, {__mode = "v"})
        weak[1] = function() return weak end
        return weak[1]
    )"));
    // The reference moves into the thread, so it is both called and released there. The call has
    // to report its failure and not throw, as an exception that leaves a std::thread ends the
    // process.
    std::thread([function = std::move(function)] { function->call(); }).join();
    EXPECT_THAT(std::exchange(scripts->errors, {}), ElementsAre("Can't call lua function in bg thread"));
    // The function can be collected only if the release made on the other thread has reached this
    // state.
    Run("collectgarbage(); assert(weak[1] == nil)");
}

TEST_F(BindingTest, CoroutinesYieldToNativeCode) {
    const auto thread = LuaThread::Create(*AsLuaFunction(Run(R"(return function()
        unit.onHit = function() return 5 end
        local a, b = coroutine.yield(unit:Notify())
        coroutine.yield(a + b)
        unit:Hit("x")
    end)")));
    // Runs up to the first yield, which hands out the 5 that onHit returned through Notify.
    EXPECT_EQ(thread->Resume(), Value(5.0));
    // The two values become the results of the waiting yield, so a + b is 3.
    EXPECT_EQ(thread->Resume({1, 2}), Value(3.0));
    // The bad argument to Hit ends the coroutine here. Resuming it once more gives a false result
    // again and adds no second error.
    EXPECT_FALSE(thread->Resume());
    EXPECT_FALSE(thread->Resume());
    EXPECT_THAT(scripts->errors, ElementsAre(HasSubstr("test:5: Game.Unit.Hit")));
}

TEST_F(BindingTest, ScriptsLoadThroughTheEnvironment) {
    // Good.lua starts with a UTF-8 byte order mark, which must not keep it from loading. Bad.lua
    // ends in the middle of an expression, so it doesn't compile.
    scripts->sources = {{"a/Good.lua", "\xEF\xBB\xBFreturn {n = 1}"}, {"Bad.lua", "return +"}};
    LuaState::cacheLuaBytes["a/Good.lua"] = true;
    Run(R"(
        assert(require("a/Good.lua").n + dofile("a/Good.lua").n + loadfile("a/Good.lua")().n == 3)
        print(require("cjson").decode("[4]")[1], nil)
    )");
    // Three ways of loading the file cost one read, because its bytes were marked for caching
    // above.
    EXPECT_EQ(scripts->reads, 1);
    EXPECT_THAT(scripts->printed, ElementsAre("4\tnil"));

    EXPECT_THAT(ErrorOf("require 'Bad.lua'"), HasSubstr("Bad.lua:1:"));
    // The failed require also reports the module by name, and the environment keeps that name
    // among its warnings.
    EXPECT_THAT(scripts->warnings, ElementsAre("Bad.lua"));
    EXPECT_THROW(state->doFile("Bad.lua"), ScriptError);
    // A file that isn't found is reported and gives a false result, whereas doFile throws for one
    // that doesn't compile.
    EXPECT_FALSE(state->TryDoFile("None.lua"));
    EXPECT_THAT(scripts->errors, ElementsAre("Can't find None.lua"));
    // The buffer is static, so the cached bytes would otherwise outlast this test.
    LuaState::ClearFileBuff();
}

}  // namespace
}  // namespace zorva
