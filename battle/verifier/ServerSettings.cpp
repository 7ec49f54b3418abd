/*
 * Turns the server's three JSON files into one settings value. `SettingsFile` reads and parses a
 * file once, then hands out its members as text, whole number or positive number, with the file's
 * path in its errors. A missing text takes a fallback, while a missing or malformed number stops
 * the load.
 */
#include "battle/verifier/ServerSettings.h"

#include "base/Errors.h"
#include "base/Numbers.h"
#include "core/files/File.h"
#include "core/json/JSONNode.h"
#include "core/log/ConsoleLog.h"

namespace zorva::battle {
namespace {

/// One configuration file. A number may be written as a JSON number or as a JSON text.
class SettingsFile {
public:
    // `text` is read through the member `path`, since `filePath` has been moved from by then. This
    // needs `path` to be declared before `text`.
    explicit SettingsFile(std::string filePath) : path(std::move(filePath)), text(File::ReadAllText(path)) {
        try {
            root = JSON::Parse(text);
        } catch (const FormatError& error) {
            Throw<FormatError>("{}: {}", path, error.what());
        }
        if (root == nullptr || !root.IsObject()) Throw<FormatError>("{} is not a JSON object", path);
    }

    std::string Text(std::string_view key, std::string_view fallback = "") const {
        return root.GetValueOrDefault(key, fallback).Value();
    }
    int32_t Integer(std::string_view key) const {
        const std::optional<int32_t> number = TryParseInt32(Text(key));
        if (!number) Throw<FormatError>("{}: \"{}\" must be a whole number", path, key);
        return *number;
    }
    float Positive(std::string_view key) const {
        // Missing and malformed values become 0 and fail the same check as a real 0. Written as
        // `!(number > 0)`, the check also refuses NaN, which `number <= 0` would let through.
        const float number = TryParseFloat(Text(key)).value_or(0);
        if (!(number > 0)) Throw<FormatError>("{}: \"{}\" must be a number above 0", path, key);
        return number;
    }

    const std::string path;
    const std::string text;

private:
    JSONNode root;
};

}  // namespace

ServerSettings ServerSettings::Load(const std::string& basePath) {
    const SettingsFile address(basePath + "/Config.txt");
    ConsoleLog::Log("Httpserver Conifg:" + address.text);
    const SettingsFile server(basePath + "/ServerConfig.txt");
    const SettingsFile versions(basePath + "/GameData/TDBattleData/BattleVersion.txt");
    return {.basePath = basePath,
            .ip = address.Text("ip"),
            .port = address.Text("port"),
            .model = address.Text("model"),
            .statistictimer = server.Positive("statistictimer"),
            .reportcosttime = server.Integer("reportcosttime"),
            .writelogcount = server.Integer("writelogcount"),
            .gameVersion = versions.Text("game_version", "0.0.1"),
            .dllVersion = versions.Integer("dll_version_id"),
            .baseDataVersion = versions.Integer("basedata_id")};
}

}  // namespace zorva::battle
