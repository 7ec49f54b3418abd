#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "base/Errors.h"
#include "core/json/JSONNode.h"
#include "tests/core/json/support/JSONNode.h"
#include "tests/support/Folders.h"

// The tree and the parser against the earlier ones, which were simple enough to trust: the same text must give the
// same written text, and the same errors.
namespace zorva {
namespace {

/// The compact and the indented text, or the error's message.
template <class Node>
std::string Outcome(std::string_view text) {
    try {
        const Node root = Node::Parse(text);
        return root.ToString() + "\n" + root.ToString(3) + "\n" + root.Clone().ToString();
    } catch (const Error& error) {
        return std::string("error: ") + error.what();
    }
}

void ExpectSameOutcome(std::string_view text, std::string_view label) {
    ASSERT_EQ(Outcome<JSONNode>(text), Outcome<reference::JSONNode>(text)) << label;
}

std::vector<std::filesystem::path> JsonFiles() {
    std::vector<std::filesystem::path> files;
    for (const char* folder : {"sample", "tests"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(testing::SourcePath(folder))) {
            const std::string extension = entry.path().extension().string();
            if (entry.is_regular_file() && (extension == ".json" || extension == ".txt")) files.push_back(entry.path());
        }
    }
    return files;
}

TEST(JSONDifferential, TheSampleAndTestFilesAreWrittenAsBefore) {
    int compared = 0;
    for (const std::filesystem::path& file : JsonFiles()) {
        std::ifstream stream(file, std::ios::binary);
        std::stringstream bytes;
        bytes << stream.rdbuf();
        const std::string text = bytes.str();
        const size_t start = text.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
        if (start == std::string::npos || (text[start] != '{' && text[start] != '[')) continue;
        ExpectSameOutcome(text, file.string());
        ++compared;
    }
    EXPECT_GE(compared, 18);
}

TEST(JSONDifferential, TablesAreReadAsBefore) {
    std::string wide = "{";
    for (int key = 0; key < 20; ++key) wide += "k" + std::to_string(key % 18) + ":" + std::to_string(key) + ",";
    wide.back() = '}';
    const std::string texts[] = {
        R"([{"a":1,"b":2},{"a":3,"b":4},{"a":5,"b":6,"a":7},{"a":8},{"b":9,"a":10},{"a":11,"b":12}])",
        R"([{"a":{"x":1}},{"a":{"x":2,"x":3}},{"a":{"x":4}}, [{"a":1}], {"a":[{"a":2},{"a":3}]}])",
        "[" + wide + "," + wide + "," + wide + "]",
    };
    for (const std::string& text : texts) ExpectSameOutcome(text, text);
}

TEST(JSONDifferential, RandomTextIsReadAsBefore) {
    const std::string_view pieces[] = {"{",    "}",   "[",    "]",    ":",     ",",    "\"",
                                       "\\",   "\\u", "d83d", "/",    "\n",    "\r\n", "-1",
                                       "e400", " ",   "null", "TRUE", "\xEF",  "\xBB", "\xBF",
                                       ".5",   "中",  "\t",   "a",    "\"k\"", "0.1",  "12345678901234567",
                                       "\\n",  "\v7", "//",   "1E+5"};
    std::mt19937 random(7);
    for (const bool settingsChanged : {false, true}) {
        JSONNode::forceASCII = reference::JSONNode::forceASCII = settingsChanged;
        JSONNode::allowLineComments = reference::JSONNode::allowLineComments = !settingsChanged;
        for (int round = 0; round < 20000; ++round) {
            std::string text;
            for (auto length = random() % 24; length > 0; --length) text += pieces[random() % std::size(pieces)];
            ExpectSameOutcome(text, text);
        }
    }
    JSONNode::forceASCII = reference::JSONNode::forceASCII = false;
    JSONNode::allowLineComments = reference::JSONNode::allowLineComments = true;
}

}  // namespace
}  // namespace zorva
