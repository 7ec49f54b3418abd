/*
 * Pins how JSON trees behave from outside: which accesses insert members, how keys and positions
 * resolve, and how values convert between kinds. Trees come from JSON::Parse or typed
 * constructors, are changed through node handles, and are mostly compared as compact text, which
 * checks member order and value kinds together. A node is a handle to shared contents, so const
 * nodes can still be changed here. The later tests go through the json:: helpers, which carry
 * bytes, decimals, dates, rects and colours in the same nodes.
 */
#include <gtest/gtest.h>

#include "base/Errors.h"
#include "core/json/JSONExtensions.h"
#include "core/json/JSONNode.h"
#include "core/json/JSONRecords.h"

namespace zorva {
namespace {

TEST(JSONNode, AMissingKeyIsInsertedOnlyByTypedAccess) {
    JSONObject root;
    EXPECT_TRUE(root["n"] == nullptr);
    root["n"].SetValue("ignored");
    EXPECT_EQ(root["n"].To<int32_t>(), 0);
    EXPECT_EQ(root.Count(), 0);

    // Unlike To<int32_t>(), these reads insert a zero, whose kind follows the reader: Long for
    // AsInt(), Number for AsFloat().
    EXPECT_EQ(root["n"].AsInt(), 0);
    EXPECT_EQ(root["f"].AsFloat(), 0);
    // The index type picks the container to build: "b" makes an object, 0 an array.
    root["a"]["b"][0].SetInt(5);
    root.Set("z", root["nothing"]);
    EXPECT_EQ(root.ToString(), R"({"n":0,"f":0,"a":{"b":[5]},"z":null})");
    EXPECT_EQ(root["n"].Tag(), JSONNodeType::Long);
    EXPECT_EQ(root["f"].Tag(), JSONNodeType::Number);
}

TEST(JSONNode, MisuseIsAnError) {
    // The temporary object is gone after this statement, yet the creator still takes one write;
    // the second throws.
    const JSONNode creator = JSONObject()["outlives its parent's last other reference"];
    creator.SetBool(true);
    EXPECT_THROW(creator.SetBool(true), NullError);
    EXPECT_THROW(JSONNode(5)["key"].AsInt(), NullError);

    const JSONNode root = JSON::Parse("{a:1,b:2}");
    const auto changeWhileWalking = [&] {
        // AsInt() on a missing key inserts it, so the walk over Keys() finds the object changed
        // and throws.
        for (const std::string& key : root.Keys()) root[key + "x"].AsInt();
    };
    EXPECT_THROW(changeWhileWalking(), StateError);
}

TEST(JSONNode, FreedKeyPlacesAreReusedLastFreedFirst) {
    for (const int size : {5, 200}) {
        JSONObject root;
        for (int i = 0; i < size; ++i) root.Set(std::to_string(i), i);
        root.Remove("1");
        // Positions count the members that are left: 0, 2, 3, ... so this removes "3", and "4"
        // moves to position 2.
        root.Remove(2);
        EXPECT_EQ(root[2].AsInt(), 4);
        EXPECT_FALSE(root.HasKey("3"));
        // "x" takes the place of "3", freed last, "y" that of "1"; "z" finds none free and goes to
        // the end, at position size - 2 + 3 - 1 = size.
        for (const char* key : {"x", "y", "z"}) root.Set(key, key);
        EXPECT_TRUE(root.ToString().starts_with(R"({"0":0,"y":"y","2":2,"x":"x","4":4,)"));
        EXPECT_EQ(root[size].Value(), "z");
        for (const auto& [key, value] : root.Linq()) EXPECT_EQ(root[key].Value(), key);
    }
}

TEST(JSONNode, ContainersTakeOddKeysAndPositions) {
    const JSONNode array = JSON::Parse("[1,true,a]");
    array.Set(7, "appended");
    array.Set("key", nullptr);
    array.RemoveNode(1.0);
    // Five elements and two removals leave four, so one of the two calls finds nothing to remove.
    array.RemoveNode(array[0]);
    EXPECT_EQ(array.ToString(), R"([true,"a","appended",null])");
    EXPECT_EQ(array[-1].Tag(), JSONNodeType::None);

    JSONObject object;
    object.Add(1);
    // Without a key the member goes under the empty key, so the second value replaces the first.
    object.Add(2);
    object.Set(7, "dropped");
    EXPECT_EQ(object.ToString(), R"({"":2})");
    EXPECT_TRUE(object.RemoveNode(3).IsAbsent());
    object.RemoveNode(2);
    // An absent key is replaced by a generated Guid. That it comes first also shows that
    // RemoveNode(2) found its member by value.
    object.Add(std::nullopt, 3);
    EXPECT_TRUE(Guid::TryParse(*object.Keys().begin()));
}

TEST(JSONNode, EqualityKeepsKindsApart) {
    EXPECT_TRUE(JSONLong(5) != JSONNumber(5));
    // A long compares with 2.5 as a whole number, 2, so it equals 2 and not 3.
    EXPECT_TRUE(JSONLong(5) == 5 && JSONNumber(5) == 5 && JSONLong(2) == 2.5 && JSONLong(3) != 2.5);
    // Two bool nodes differ even with the same value; only the comparison with a plain bool looks
    // at it.
    EXPECT_TRUE(JSONBool(true) != JSONBool(true) && JSONBool(true) == true);
    EXPECT_TRUE(JSONString("a") == JSONString("a") && JSONString("5") == "5" && JSONString("5") != 5);
    EXPECT_TRUE(JSONNull::CreateOrGet() == JSONArray()[0]);
    EXPECT_TRUE(JSONArray() != JSONArray());
}

TEST(JSONNode, ACloneSharesNothing) {
    const JSONNode original = JSON::Parse("{a:[1,x]}");
    const JSONNode copy = original.Clone();
    original["a"][0].SetInt(2);
    original["a"][1].Clear();
    EXPECT_EQ(copy.ToString(), R"({"a":[1,"x"]})");
    EXPECT_EQ(original.ToString(), R"({"a":[2,""]})");
}

TEST(JSONNode, TypedReadings) {
    // Numbers beyond the int range stop at its ends. AsBool() goes by the text, so 0 is true,
    // while blanks and case around "false" do not matter. "1e3" is 1000 as an int but 0 as a long.
    const struct {
        JSONNode node;
        std::string text;
        int32_t asInt;
        int64_t asLong;
        bool asBool;
    } cases[] = {
        {0.0, "0", 0, 0, true},
        {-2.9, "-2.9", -2, -2, true},
        {3e9, "3000000000", INT32_MAX, 3000000000, true},
        {INT64_MIN, "-9223372036854775808", INT32_MIN, INT64_MIN, true},
        {"1e3", "1e3", 1000, 0, true},
        {" FALSE ", " FALSE ", 0, 0, false},
        {"", "", 0, 0, false},
        {true, "True", 0, 0, true},
        {JSONNull::CreateOrGet(), "null", 0, 0, false},
        {JSONArray(), "", 0, 0, false},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.text);
        EXPECT_EQ(expected.node.Value(), expected.text);
        EXPECT_EQ(expected.node.AsInt(), expected.asInt);
        EXPECT_EQ(expected.node.AsLong(), expected.asLong);
        EXPECT_EQ(expected.node.AsBool(), expected.asBool);
    }
    EXPECT_EQ(JSONNumber(-1).AsULong(), UINT64_MAX);
    EXPECT_EQ(JSONString("18446744073709551615").AsULong(), UINT64_MAX);
}

TEST(JSONNode, SettersKeepTheKind) {
    const JSONNode nodes = JSON::Parse("[1,text,false,null]");
    nodes.Add(1);
    // The long keeps its kind and cuts 2.5 to 2; the bool and the null ignore a double.
    for (const JSONNode& node : nodes.Children()) node.SetDouble(2.5);
    EXPECT_EQ(nodes.ToString(), R"([2.5,"2.5",false,null,2])");
    for (const JSONNode& node : nodes.Children()) node.SetBool(true);
    EXPECT_EQ(nodes.ToString(), R"([2.5,"true",true,null,2])");
}

TEST(JSONExtensions, RareTypesTravelAsText) {
    // Grouping commas and outer blanks are accepted, exponents are not. The fourth text is 2^96,
    // one more than a decimal can hold, and gives 0; the last has too many digits and is rounded
    // up.
    const std::pair<const char*, const char*> decimals[] = {
        {" -01,234.50 ", "-1234.50"},
        {".5", "0.5"},
        {"1e3", "0"},
        {"79228162514264337593543950336", "0"},
        {"9.99999999999999999999999999999", "10.000000000000000000000000000"},
    };
    for (const auto& [text, plain] : decimals) EXPECT_EQ(json::AsDecimal(text).ToString(), plain);

    const Guid guid = json::AsGuid("{00112233-4455-6677-8899-AABBCCDDEEFF}");
    EXPECT_EQ(json::ToNode(guid).Value(), "00112233-4455-6677-8899-aabbccddeeff");
    EXPECT_EQ(json::AsDateTime(json::ToNode(DateTime(2024, 2, 29, 1, 2, 3))), DateTime(2024, 2, 29, 1, 2, 3));
    EXPECT_EQ(json::AsChar("中文"), u'中');
    EXPECT_EQ(json::AsUInt(-1.0), UINT32_MAX);
    // A byte keeps the low eight bits: 257 - 256 = 1.
    EXPECT_EQ(json::AsByteArray(JSON::Parse("[1,257]")), (std::vector<uint8_t>{1, 1}));
    EXPECT_EQ(json::ToNode(std::vector<std::string>{"a"}).ToString(), R"(["a"])");
}

TEST(JSONExtensions, OnlyAnArrayTakesBytesOrTexts) {
    using Texts = std::vector<std::optional<std::string>>;
    const JSONNode array = JSON::Parse(R"([9,"old",7])");
    json::SetByteArray(array, std::vector<uint8_t>{0, 255});
    EXPECT_EQ(array.ToString(), "[0,255]");
    EXPECT_EQ(array[1].Tag(), JSONNodeType::Number);
    json::SetStringArray(array, Texts{"a", std::nullopt});
    EXPECT_EQ(array.ToString(), R"(["a",null])");
    EXPECT_TRUE(array[1].IsNull());
    // No array at all leaves the old contents, unlike an empty one, which is a value.
    json::SetByteArray(array, std::nullopt);
    EXPECT_EQ(array.Count(), 2);

    const JSONNode object = JSON::Parse(R"({"k":"v"})");
    json::SetByteArray(object, std::vector<uint8_t>{1});
    json::SetStringArray(object["missing"], Texts{"x"});
    EXPECT_EQ(object.ToString(), R"({"k":"v"})");
}

TEST(JSONRecords, ComponentsGoByNameOrPosition) {
    EXPECT_EQ(json::WriteRect(JSONObject(), {1, 2, 3, 4.5}).ToString(2), R"({"x":1,"y":2,"width":3,"height":4.5})");
    EXPECT_EQ(json::ColorToNode(json::ColorBytes{1, 2, 3, 4}).ToString(), "[1,2,3,4]");

    const JSONNode color = JSON::Parse("{g:0.5}");
    // Missing components read as 0, but alpha as 1. Reading also inserts the missing "r" and "b",
    // though not alpha.
    EXPECT_EQ(json::ReadColor(color), (json::Floats<4>{0, 0.5, 0, 1}));
    EXPECT_EQ(color.ToString(), R"({"g":0.5,"r":0,"b":0})");
    EXPECT_EQ(json::ReadVector2("text", {7, 8}), (json::Floats<2>{7, 8}));
}

}  // namespace
}  // namespace zorva
