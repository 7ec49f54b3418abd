/*
 * Checks conversion between JSON, hashtables and reflected objects in both directions, plus deep
 * cloning. The fixture registers a sample object type and its enum, because the conversions find
 * members through the type registry. Most tests copy parsed JSON or a table into a target and then
 * compare the target's serialised text, which shows the result and the output format together.
 * Numbers get the closest attention, since their type can change on the way.
 */
#include "base/TypeBuilder.h"
#include "core/convert/SamePropertyObjectUtil.h"
#include "tests/core/support/CoreTest.h"

namespace zorva {
namespace {

using Util = SamePropertyObjectUtil;

enum class Rank { Private, Captain };

struct Hero : Object {
    static void Describe(TypeBuilder<Hero>& type) {
        // The order of these calls is also the order of the members in the serialised text.
        type.Field("level", &Hero::level)
            .Field("id", &Hero::id)
            .Field("name", &Hero::name)
            .Field("rank", &Hero::rank)
            .Field("scores", &Hero::scores)
            .Field("guards", &Hero::guards)
            .Field("extra", &Hero::extra)
            .Field("secret", &Hero::secret)
            .Hidden()
            .Property(
                "half", [](Hero& hero) { return hero.level / 2; }, [](Hero& hero, int half) { hero.level = 2 * half; });
    }

    int32_t level = 0;
    int64_t id = 0;
    std::string name;
    Rank rank = Rank::Captain;
    std::vector<float> scores;
    std::vector<std::shared_ptr<Hero>> guards;
    TablePtr extra;
    int32_t secret = 0;
};

struct Conversion : testing::CoreTest {
    Conversion() {
        Register<Hero>("Test.Hero");
        RegisterEnum<Rank>("Test.Rank", {{"Private", Rank::Private}, {"Captain", Rank::Captain}});
    }

    const std::shared_ptr<Hero> hero = std::make_shared<Hero>();
};

TEST_F(Conversion, NumbersBecomeIntegersOrText) {
    // Each row holds the JSON text, the value stored by default and the value stored with
    // isLongToString. The 15-digit text decides the kind, while the number itself is truncated:
    // 3.000000000000001 reads as "3" and gives a plain 3 either way, but -7.00001 becomes a 64-bit
    // -7 or stays text. 12345678901234567 is above 2^53, so the nearest double ends in 568.
    const std::tuple<const char*, Value, Value> cases[] = {
        {"42", 42, 42},
        {"3000000000", int64_t{3000000000}, "3000000000"},
        {"-2.5", int64_t{-2}, "-2.5"},
        {"0.9999999999999999", 0, 0},  // Its 15-digit text is "1".
        {"3.000000000000001", 3, 3},
        {"-7.00001", int64_t{-7}, "-7.00001"},
        {"12345678901234567", int64_t{12345678901234568}, "1.23456789012346E+16"},
        {"\"7\"", "7", "7"},
        {"true", true, true},
        {"null", nullptr, nullptr},
    };
    for (const auto& [text, plain, longAsText] : cases) {
        for (const bool isLongToString : {false, true}) {
            const TablePtr table = MakeTable();
            // Doubled braces are literal in the format string, so the first row parses {k:42}.
            Util::CopyJsonToHashtable(JSON::Parse(fmt::format("{{k:{}}}", text)), table, isLongToString);
            EXPECT_TRUE(table->At(Value("k")) == (isLongToString ? longAsText : plain)) << text;
        }
    }
}

TEST_F(Conversion, CopyingMerges) {
    const TablePtr table = MakeTable();
    Util::CopyJsonValue(JSON::Parse("{t:{old:1,both:1},l:[1,[2,3],4],s:5}"), table);
    // Tables merge by key and lists by index: [x,[y]] over [1,[2,3],4] leaves ["x",["y",3],4]. A
    // table aimed at the plain 5 changes nothing, and the null is later written as "".
    Util::CopyJsonValue(JSON::Parse("{t:{both:2,new:null},l:[x,[y]],s:{ignored:1}}"), table);
    EXPECT_EQ(ObjectToJsonString(table), R"({"t":{"old":1,"both":2,"new":""},"l":["x",["y",3],4],"s":5})");
}

TEST_F(Conversion, JsonFillsThePublicMembersOfAnObject) {
    hero->extra = MakeTable();
    // The id is 2^53 + 1, which a double cannot hold exactly; given as quoted text, it arrives
    // intact.
    const char* text =
        "{half:4,id:\"9007199254740993\",name:12,scores:[0.5,\"2\"],guards:[{level:3.9}],extra:{n:2.5},secret:1,"
        "unknown:1}";
    Util::CopyJsonValue(JSON::Parse(text), hero, true);
    EXPECT_EQ(hero->scores, (std::vector<float>{0.5, 2}));
    EXPECT_EQ(hero->guards.at(0)->level, 3);
    EXPECT_EQ(hero->secret, 0);
    // Both lists were filled above, yet they serialise as {}. The 2.5 in the table was cut to 2.
    EXPECT_EQ(
        ObjectToJsonString(hero),
        R"({"level":8,"id":9007199254740993,"name":"12","rank":"Captain","scores":{},"guards":{},"extra":{"n":2}})");
    EXPECT_THROW(Util::CopyJsonValue(JSON::Parse("{id:1.5}"), hero), FormatError);
}

TEST_F(Conversion, TablesFillMembersByGeneralConversion) {
    Util::CopyHashtableToLO(MakeTable({{"level", 2.5}, {"id", "77"}, {"name", 1.5f}, {"unknown", 1}}), hero);
    // The null "extra" is left out altogether. 0.1f is widened to double and written with 15
    // digits, which exposes its rounding error.
    EXPECT_EQ(ObjectToJsonString(MakeList({hero, 0.1f})),
              R"([{"level":2,"id":77,"name":"1.5","rank":"Captain","scores":{},"guards":{}},0.100000001490116])");
    EXPECT_THROW(Util::CopyHashtableToLO(MakeTable({{"level", "high"}}), hero), FormatError);
}

TEST_F(Conversion, ACloneIsDeepAndKeepsPrivateFields) {
    hero->secret = 5;
    hero->guards.push_back(std::make_shared<Hero>());
    hero->guards[0]->name = "guard";
    const Value clone = Util::CloneObject(hero);
    // Renaming the original guard after cloning shows that the clone owns a separate one.
    hero->guards[0]->name = "changed";
    // Hidden fields are skipped by the JSON conversions but copied by a clone.
    EXPECT_EQ(clone.As<Hero>()->secret, 5);
    EXPECT_EQ(clone.As<Hero>()->guards.at(0)->name, "guard");
}

TEST_F(Conversion, MissingInputsAreLoggedAndCyclesAreErrors) {
    Util::CopyJsonToHashtable(JSONObject(), nullptr);
    Util::CopyJsonValue(JSONObject()["missing"], hero);
    EXPECT_TRUE(TypeOf<Util>().Invoke({}, "CopyObjToJson", {nullptr}).IsAbsent());
    EXPECT_THAT(console, ::testing::ElementsAre("SamePropertyObjectUtil.CopyToHashtable()中target没有实例化",
                                                "SamePropertyObjectUtil.CopyJsonValue()中origin没有实例化",
                                                "SamePropertyObjectUtil.CopyObjToJson()中origin没有实例化"));

    const TablePtr table = MakeTable();
    table->Set("self", table);
    // A cycle in a table gives empty text and two more console lines, whereas a cycle in the JSON
    // tree throws.
    EXPECT_EQ(ObjectToJsonString(table), "");
    EXPECT_EQ(console.size(), 5);
    JSONObject tree;
    tree.Set("self", tree);
    EXPECT_THROW(Util::CopyJsonToHashtable(tree, table), FormatError);
    // Breaks both self-references, so that neither container keeps itself alive.
    table->Clear();
    tree.Clear();
}

}  // namespace
}  // namespace zorva
