/*
 * Compares the project's JSON parser and writer with lua-cjson and RapidJSON on the same generated
 * table. Each ratio is the project's time over the other library's, so lower is better, and the
 * text is made outside the timed parts.
 */
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <lua.hpp>
#include <memory>

#include "base/Errors.h"
#include "bench/support/Ratio.h"
#include "core/json/JSONNode.h"

// Declared by hand, with C linkage, to open the module without going through Lua's require.
extern "C" int luaopen_cjson(lua_State* lua);

namespace zorva {
namespace {

/// A megabyte of rows like those of a configuration table.
std::string TableText() {
    std::string text = "[";
    for (int id = 1000; text.size() < 1'000'000; ++id) {
        text += fmt::format(
            R"({{"id":{0},"name":"hero_name_{0}","type":{1},"level":{2},"hp":{3},"attack":{4},"speed":{1}.25,)"
            R"("skills":"{0}_1|{3}_2|{4}_3","icon":"UI/Icon/hero_{0}.png","desc":"向前方发射{2}颗子弹","isOpen":true,)"
            R"("cost":[{1},{2},{4}]}},)",
            id, id % 7, id % 60, id * 13, id * 3);
    }
    // Each row ends with a comma; the last one becomes the bracket that closes the array.
    text.back() = ']';
    return text;
}

// Both sides also free what they built.
const bench::Ratio parse("json: parsing a table against lua-cjson", bench::AtMost(1.5), [] {
    const std::string text = TableText();
    const std::unique_ptr<lua_State, void (*)(lua_State*)> state(luaL_newstate(), lua_close);
    lua_State* lua = state.get();
    luaopen_cjson(lua);
    lua_getfield(lua, -1, "decode");
    // The stack now ends with the decode function and the text, and stays so between runs.
    lua_pushlstring(lua, text.data(), text.size());
    const auto decode = [lua] {
        // Copies the function, and the next line the text: after the first push, the text in its
        // turn is second from the top. The call uses up both copies.
        lua_pushvalue(lua, -2);
        lua_pushvalue(lua, -2);
        lua_call(lua, 1, 0);
        // The call dropped its result, so a full collection frees the decoded table within the
        // measured time.
        lua_gc(lua, LUA_GCCOLLECT, 0);
    };
    return bench::CpuSeconds([&] { benchmark::DoNotOptimize(JSON::Parse(text)); }) / bench::CpuSeconds(decode);
});

// A document that RapidJSON parses into its own pool, and frees with the pool.
const bench::Ratio parseDom("json: parsing a table against RapidJSON's DOM", bench::AtMost(1.5), [] {
    const std::string text = TableText();
    return bench::CpuRatio([&] { benchmark::DoNotOptimize(JSON::Parse(text)); },
                           [&] {
                               // Made anew in each run, so that the pool's allocation and release
                               // are timed along with the parsing.
                               rapidjson::Document document;
                               document.Parse(text.data(), text.size());
                               benchmark::DoNotOptimize(document.IsArray());
                           });
});

const bench::Ratio write("json: writing a table against RapidJSON's Writer", bench::AtMost(1.5), [] {
    const std::string text = TableText();
    // Both trees are built beforehand, so only the writing is timed.
    const JSONNode tree = JSON::Parse(text);
    rapidjson::Document document;
    document.Parse(text.data(), text.size());
    return bench::CpuRatio([&] { benchmark::DoNotOptimize(tree.ToString()); },
                           [&] {
                               rapidjson::StringBuffer buffer;
                               rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
                               document.Accept(writer);
                               benchmark::DoNotOptimize(buffer.GetString());
                           });
});

}  // namespace
}  // namespace zorva
