#pragma once

#include "ui/localization/XLocalization.h"

namespace zorva {

/// The current language, and where its files lie.
struct XLocalizationTextPath {
    static constexpr char LgFatherFolder[] = "GameData";
    /// Within LgFatherFolder: a folder for each language, holding a file for each module.
    static constexpr char LanguagesFolder[] = "/language_F/";
    /// Among the packaged resources: the texts of the first screens, for every language.
    static constexpr char PreLanguage[] = "PreLanguage/Language";

    static void ChangeLg(std::string_view lgId) { _currentLgFolder = _currentLgId = lgId; }
    static const std::string& GetCurrentLgFolder() { return _currentLgFolder; }

    static inline std::string _currentLgId = "zh-CN";
    static inline std::string _currentLgFolder = "zh-CN";
};

/// What fills one placeholder: `numberValue` as it is, or with a `tableName` the field `tableKey` of a base-data row.
struct LocationParmVO : Object {
    static void Describe(TypeBuilder<LocationParmVO>& type);

    LocationParmVO() = default;
    LocationParmVO(std::string tableName, std::string id, std::string tableKey, std::string numberValue)
        : tableName(std::move(tableName)),
          id(std::move(id)),
          tableKey(std::move(tableKey)),
          numberValue(std::move(numberValue)) {}

    std::string Resolve() const;

    std::string tableName, id, tableKey, numberValue;
};

/// The one way to localized text. A parameter list holds Lua tables, each `{value}` or `{tableName, id, field}`; any
/// other item is logged and skipped. Main thread only.
class XLocalizationManager : public Object {
public:
    using Texts = std::vector<std::string>;

    static void Describe(TypeBuilder<XLocalizationManager>& type);
    static XLocalizationManager& instance();

    XLocalizationManager();

    /// A module's text with its placeholders filled; nothing when its file is unreadable. Given a list of values that
    /// leaves a placeholder of the text unfilled, as a value that was nil does, it warns.
    std::optional<std::string> GetValue(std::string_view fileName, std::string_view key,
                                        const ListPtr& replaceStack = nullptr);
    /// A text of the packaged table for the first screens, in the device's language or else in English.
    std::optional<std::string> GetResourcesLanguage(std::string_view key);
    /// The cached table of a module file; making it reads nothing.
    std::shared_ptr<XLocalization> GetModuleLocal(std::string_view name);

    std::optional<std::string> ReplaceTextLabel(std::optional<std::string> text, const ListPtr& replaceStack) const;
    /// The values of a parameter list. Scripts pass a second list, to which they are appended.
    static Texts ParseText(const ListPtr& parmStack);
    /// Appends a LocationParmVO for each parameter to `parmStack`, and then the values of all its records to
    /// `textStack`.
    static void ReplaceTextByArr(const ListPtr& replaceStack, List& textStack, List& parmStack);
    /// Replaces one placeholder after another, so a value may bring in a later one.
    std::string FillPlaceholders(std::string text, const Texts& values) const;

    /// Labels that are showing keep their text until they are enabled again.
    void ChangeLg(std::string_view lgId);
    static const std::string& GetCurrentLg() { return XLocalizationTextPath::_currentLgId; }

    /// `name` must end in ".txt".
    void ClearText(std::string_view name);
    void ClearAllText() { mLocalDice.Clear(); }
    /// For authoring: makes a table of every language file below the working directory.
    void LoadAllLgText();

    /// Whether the language runs from right to left.
    bool isImageOpt = false;
    OrderedMap<std::string, std::shared_ptr<XLocalization>> mLocalDice;
    Texts replaceList;

private:
    void NameUnfilledPlaceholder(std::string_view text, std::string_view fileName, std::string_view key) const;
    void AddTablesBelow(const std::string& folder);

    std::shared_ptr<XLocalization> _prelocalization;
    std::string _preLanguageCode;
};

/// Registers localized text, and all that lies below.
void RegisterLocalizationTypes();

}  // namespace zorva
