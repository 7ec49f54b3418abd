#pragma once

#include <string>
#include <string_view>

#include "base/pattern/Pattern.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "scripting/lua/LuaVar.h"

namespace zorva::ui {

/// Keeps what the bracket markup of chat needs: its patterns and colours, and the scripts' link handlers, keyword
/// substitutions and converted texts. One for the process; what scripts have given it goes when their VM closes.
class RichLabelManager : public Object {
public:
    static void Describe(TypeBuilder<RichLabelManager>& type);
    static RichLabelManager& intance();

    // Scripts may replace these.
    static Pattern colorReg, colorEndReg, emojReg;
    static Pattern linkReg, linkStarReg, linkEndReg;
    static Pattern brReg, nReg, sharpReg, oldBracketCodeReg;

    /// The six hex digits that the scripts' "ChatColor" table has for a code such as "[#C5]"; by default white. Runs
    /// Lua.
    std::string GetColorById(std::string_view id) const;
    /// "RRGGBB".
    std::string ColorToColorString(engine::Color c) const;

    /// Of two handlers, or two substitutions, for one key the first counts.
    void RegisterLinkKeyHandler(std::string key, LuaFunctionPtr fn) { _linkMap.TryAdd(std::move(key), std::move(fn)); }
    void SendLinkKeyHandler(std::string_view key, std::string_view data, engine::GameObject* label,
                            const Value& addInfo) const;
    void RegisterTransKeyValues(std::string key, Callback f);
    /// Replaces each keyword by what its function gives for (key, info).
    std::string TransString(std::string value, const Value& info) const;

    /// The text without its chat colours.
    std::string FormatColorCode(std::string_view text);
    std::string FormatOldBracketCode(std::string_view text) const;

    /// Does nothing once the cache is full.
    void AddStringToCache(std::string_view text, Value map, int width);
    Value GetStringMapFromCache(std::string_view text, int width) const;
    void ClearAllCache();
    /// Also drops the link handlers, but not the substitutions.
    void ClearAll();

    /// For the scripts.
    Handle<engine::GameObject> labelObj;

private:
    RichLabelManager();

    std::string Substitute(std::string value, const std::string& key, const Value& info) const;

    OrderedMap<std::string, Callback> _valuesMap;
    OrderedMap<std::string, LuaFunctionPtr> _linkMap;
    OrderedMap<std::string, Value> _cacheValueMap;
    OrderedMap<std::string, std::string> _cacheFormat;
};

}  // namespace zorva::ui
