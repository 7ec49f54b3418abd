#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "core/json/JSONNode.h"
#include "tests/core/json/support/JSONNode.h"

// A parsed document's nodes lie in memory that the document owns. These cases hold its nodes past the document, move
// them into other trees and change them, where a node could be freed too early or never.
namespace zorva {
namespace {

constexpr std::string_view Rows = R"([{"id":1,"name":"first","tags":["a","b"],"on":true},
                                      {"id":2,"name":"second","tags":[],"on":false,"extra":null}])";

TEST(JSONDocument, NodesOutliveTheirDocument) {
    JSONNode name, tags, row;
    {
        const JSONNode root = JSON::Parse(Rows);
        name = root[0]["name"];
        tags = root[0]["tags"];
        row = root[1];
    }
    name.SetValue("a name longer than the one that was parsed");
    tags.Add("c");
    tags.Set(0, JSONObject());
    row.Remove("on");
    row["id"].SetInt(7);
    EXPECT_EQ(name.Value(), "a name longer than the one that was parsed");
    EXPECT_EQ(tags.ToString(), R"([{},"b","c"])");
    EXPECT_EQ(row.ToString(), R"({"id":7,"name":"second","tags":[],"extra":null})");
}

TEST(JSONDocument, NodesMoveBetweenDocumentsAndTrees) {
    JSONObject made;
    JSONNode second = JSON::Parse("{list:[]}");
    {
        const JSONNode first = JSON::Parse(Rows);
        made.Set("row", first[0]);
        second["list"].Add(first[0]["tags"]);
        second["list"].Add(first[0]["tags"]);
        EXPECT_EQ(made.Clone().ToString(), made.ToString());
        first[0].Set("back", made);
    }
    made["row"]["tags"].Add("c");
    EXPECT_EQ(second.ToString(), R"({"list":[["a","b","c"],["a","b","c"]]})");
    EXPECT_EQ(second["list"].Remove(0).ToString(), R"(["a","b","c"])");
    made["row"].Remove("back");  // The row and the object held each other.
    EXPECT_EQ(made.ToString(), R"({"row":{"id":1,"name":"first","tags":["a","b","c"],"on":true}})");
}

TEST(JSONDocument, TextsOfEveryLengthCrossTheDocumentsBlocks) {
    std::string text = "[";
    for (int length = 0; length < 3000; ++length) text += '"' + std::string(length % 700, 'x') + "\",";
    text.back() = ']';
    std::vector<JSONNode> kept;
    {
        const JSONNode root = JSON::Parse(text);
        for (int index = 0; index < root.Count(); index += 7) kept.push_back(root[index]);
    }
    for (size_t index = 0; index < kept.size(); ++index) EXPECT_EQ(kept[index].Value().size(), index * 7 % 700);
}

/// The same changes, to a parsed tree of either kind, as their text.
template <class Node>
std::string Changed(std::string_view text) {
    const Node root = Node::Parse(text);
    const Node object = root[0];
    for (int key = 0; key < 40; ++key) object.Set("k" + std::to_string(key), key);
    for (int key = 0; key < 40; key += 3) object.Remove("k" + std::to_string(key));
    object.Remove("name");
    object.Set("late", "x");
    object.Set(1, object[3]);
    object["tags"].Set(0, root[1]["tags"]);
    for (int element = 0; element < 20; ++element) root.Add(element);
    root.Remove(2);
    root[1].Clear();
    root[1].Set("after", "cleared");
    root[0]["id"].Clear();
    std::string written = root.ToString() + root.ToString(1);
    for (const auto& [key, value] : object.Linq()) written += key + "=" + value.Value() + ";";
    return written;
}

TEST(JSONDocument, ParsedNodesChangeAsThoseMadeByCode) {
    EXPECT_EQ(Changed<JSONNode>(Rows), Changed<reference::JSONNode>(Rows));
}

TEST(JSONDocumentThread, ReadersShareADocumentThatItsOwnerDrops) {
    std::string text = "[";
    for (int row = 0; row < 200; ++row) text += R"({"id":1,"name":"row","cost":[1,2,3]},)";
    text.back() = ']';
    JSONNode root = JSON::Parse(text);
    const std::string expected = root.ToString();

    std::vector<std::thread> readers;
    std::vector<std::string> written(4);
    for (size_t reader = 0; reader < written.size(); ++reader) {
        readers.emplace_back([&written, reader, tree = root] {
            for (int round = 0; round < 20; ++round) {
                int sum = 0;
                for (const JSONNode& row : tree.Children()) sum += row["cost"][1].To<int32_t>();
                written[reader] = tree.Clone().ToString() + std::to_string(sum);
            }
        });
    }
    root = nullptr;
    // A document parsed on one thread may also be freed on another.
    JSONNode elsewhere = JSON::Parse(text);
    std::thread([tree = std::move(elsewhere)] { EXPECT_EQ(tree.Count(), 200); }).join();
    for (std::thread& reader : readers) reader.join();
    for (const std::string& text : written) EXPECT_EQ(text, expected + "400");
}

}  // namespace
}  // namespace zorva
