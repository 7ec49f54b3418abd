#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fixmath/Fix64.h"

namespace zorva::battle {

/// A configuration text split into fields, each read as a number once, so that a logic frame parses no text.
/// Building one never fails: a missing field or a malformed integer throws when it is asked for.
class FieldList {
public:
    /// Splits at every `splitter`, keeping empty fields.
    FieldList(std::string_view text, char splitter);
    explicit FieldList(std::vector<std::string> texts);

    int size() const { return static_cast<int>(fields.size()); }

    const std::string& Text(int index) const { return Get(index).text; }
    int Int(int index) const;
    std::optional<int> TryInt(int index) const { return Get(index).integer; }
    /// Zero for a field that is not a decimal number.
    Fix64 Fix(int index) const { return Get(index).number.value_or(Fix64::Zero); }
    std::optional<Fix64> TryFix(int index) const { return Get(index).number; }
    /// "true" or "false" in any letter case.
    bool Bool(int index) const;

    bool Contains(std::string_view text) const { return std::ranges::find(fields, text, &Field::text) != fields.end(); }

    /// Whether the field is there and not empty.
    bool Has(int index) const { return index < size() && !Text(index).empty(); }

private:
    struct Field {
        std::string text;
        std::optional<int> integer;
        std::optional<Fix64> number;
    };

    const Field& Get(int index) const;

    std::vector<Field> fields;
};

}  // namespace zorva::battle
