/*
 * Registers a small enum and a class with the script type system, writes the script reference for
 * them and looks for the Markdown row of each kind of member. The types go in by pointer and the
 * text must not depend on their order. A second test registers wrong descriptions and expects the
 * builder to throw.
 */
#include <gmock/gmock.h>

#include "base/TypeBuilder.h"
#include "tools/script-api/ScriptReference.h"

namespace zorva {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The values are 0 and 1, and the registration below must give the same numbers, since the default
// argument Gate::Open is shown by its name.
enum class Gate { Shut, Open };

/// A class with one member of each kind that the reference tells apart.
class Lock : public Object {
public:
    // Named and Hidden apply to the member described just before them, so the order of this chain
    // matters. A list of defaults covers the last parameters: "brass" goes to the metal, and the
    // pins stay required. The lambdas take a Lock first; for Method that is the object itself and
    // is left out of the row, while for StaticMethod it is an ordinary parameter and is shown.
    static void Describe(TypeBuilder<Lock>& type) {
        type.Constructor<int, std::string>({"brass"})
            .Named("pins", "metal")
            .Field("pins", &Lock::pins)
            .Property("isOpen", &Lock::IsOpen)
            .StaticField("made", &made)
            .Constant("MostPins", 12)
            .Field("secret", &Lock::secret)
            .Hidden()
            .Method("Turn", &Lock::Turn, {Gate::Open})
            .Named("times", "gate")
            .Method("Measure", &Lock::Measure)
            .StaticMethod("Pick", [](Lock&, std::optional<std::string>) { return false; })
            .Method("Jam", [](Lock&, const Callback&) {});
    }

    Lock() = default;
    Lock(int pins, std::string) : pins(pins) {}

    bool IsOpen() const { return false; }
    void Turn(int, Gate) {}
    // The reference parameters are results to a script, so the row has no parameters and returns
    // bool, number, number.
    bool Measure(float& width, float& depth) const {
        width = depth = 1;
        return true;
    }

    static inline int made = 0;
    int pins = 5;
    // Described and then hidden, so its name must be missing from the reference.
    int secret = 0;
};

TEST(ScriptReferenceTest, EachMemberShowsItsKindTypesAndNames) {
    const Type& gate = RegisterEnum<Gate>("Doors.Gate", {{"Shut", 0}, {"Open", 1}});
    const Type& lock = Register<Lock>("Doors.Lock");
    // The lock is given before the gate on purpose, so that the order checks below can tell
    // sorting from the order of input.
    const std::string reference = WriteScriptReference({&lock, &gate}, {{"isnull", "isnull(value)", "whether"}});

    // Parameters without names, as in Pick and Jam, appear by type alone, and an optional one
    // reads "string or nil".
    for (const char* row : {
             "| `Lock(pins: integer, metal: string = \"brass\") → Doors.Lock` | constructor |",
             "| `pins: integer` | field |",
             "| `isOpen: bool` | property, read-only |",
             "| `made: integer` | static field |",
             "| `MostPins = 12` | constant |",
             "| `Turn(times: integer, gate: Doors.Gate = Doors.Gate.Open)` | method |",
             "| `Measure() → bool, number, number` | method |",
             "| `Pick(Doors.Lock, string or nil) → bool` | static method |",
             "| `Jam(function)` | method |",
             "| `Open = 1` | constant |",
             "| `isnull(value)` | whether |",
             "## Namespace Doors",
         }) {
        EXPECT_THAT(reference, HasSubstr(row));
    }
    EXPECT_THAT(reference, Not(HasSubstr("secret")));
    EXPECT_LT(reference.find("### `Doors.Gate`"), reference.find("### `Doors.Lock`"));
    EXPECT_EQ(WriteScriptReference({&gate, &lock}, {}), WriteScriptReference({&lock, &gate}, {}));
}

// Close has two parameters, so a single name for it can't be matched up.
struct Latch : Object {
    void Close(int, bool) {}
};

TEST(ScriptReferenceTest, NamesMustMatchTheParameters) {
    // One name for two parameters is a wrong argument.
    EXPECT_THROW(Register<Latch>("Doors.Latch",
                                 [](TypeBuilder<Latch>& type) { type.Method("Close", &Latch::Close).Named("force"); }),
                 ArgumentError);
    struct Bolt : Object {
        int length = 0;
    };
    // A field has no parameters to name, so Named is called at the wrong time, which is a
    // different error from a wrong count.
    EXPECT_THROW(Register<Bolt>("Doors.Bolt",
                                [](TypeBuilder<Bolt>& type) { type.Field("length", &Bolt::length).Named("length"); }),
                 StateError);
}

}  // namespace
}  // namespace zorva
