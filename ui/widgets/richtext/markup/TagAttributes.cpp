/*
 * Splits the parameter text of a tag into names and values, and turns a value into the type a
 * caller asks for. `Add` fills the map, and the typed getters look a name up through `getValue`
 * before they convert what it gives. `Describe` lists the methods that are reachable through the
 * type's description.
 */
#include "ui/widgets/richtext/markup/TagAttributes.h"

#include "base/Numbers.h"
#include "base/TypeBuilder.h"
#include "ui/widgets/richtext/Tools.h"
#include "ui/widgets/richtext/markup/MarkupErrors.h"

namespace zorva::ui::richtext {

using engine::Color;

void TagAttributes::Add(std::string_view text) {
    std::optional<std::string_view> name;
    while (true) {
        // In "n=a w=20" the cuts give "n", "a", "w" and "20". A word before "=" waits in `name`
        // until the next cut brings its value, so a value can hold neither a space nor "=".
        const size_t end = text.find_first_of(" =");
        const std::string_view word = text.substr(0, end);
        if (end != text.npos && text[end] == '=') {
            name = word;
        } else if (name) {
            add(std::string(*name), std::string(word));
            name.reset();
        } else if (end != text.npos) {
            // The second of two spaces gives an empty word with no name waiting, and ends here.
            // Pairs added before it stay.
            return MarkupErrors::LogError("error param!");
        }
        if (end == text.npos) return;
        text.remove_prefix(end + 1);
    }
}

std::optional<std::string_view> TagAttributes::getValue(std::string_view name) const {
    // The result is a view of the stored string, so it must not be kept past a change or removal
    // of that value.
    const std::string* value = d_attrs.Find(name);
    return value ? std::optional<std::string_view>(*value) : std::nullopt;
}

std::string TagAttributes::getValueAsString(std::string_view name, std::string_view def) const {
    return std::string(getValue(name).value_or(def));
}

int TagAttributes::getValueAsInteger(std::string_view name, int def) const {
    return Tools::stringToInt(getValue(name).value_or(""), def);
}

float TagAttributes::getValueAsFloat(std::string_view name, float def) const {
    return Tools::stringToFloat(getValue(name).value_or(""), def);
}

bool TagAttributes::getValueAsBool(std::string_view name, bool def) const {
    // `def` goes in as 1 or 0 and the comparison turns it back, so it survives the detour through
    // the integer getter.
    return TryParseBool(getValue(name).value_or("")).value_or(getValueAsInteger(name, def) != 0);
}

Color TagAttributes::getValueAsColor(std::string_view name, Color def) const {
    const std::optional<std::string_view> value = getValue(name);
    return value ? Tools::ParseColor(ToUtf16(*value)).value_or(Color::White) : def;
}

Color TagAttributes::getValueAsColorOrName(std::string_view name, Color def) const {
    return Tools::ParseColorOrName(ToUtf16(getValue(name).value_or("")), def);
}

std::string TagAttributes::ToString() const {
    std::string text = fmt::format("count:{}\n", getCount());
    for (const auto& [name, value] : d_attrs) text += fmt::format("key:{} value:{}\n", name, value);
    return text;
}

void TagAttributes::Describe(TypeBuilder<TagAttributes>& type) {
    // A pointer to a method carries no default arguments, so the one for `def` is given again
    // here.
    type.Method("add", &TagAttributes::add)
        .Method("remove", &TagAttributes::remove)
        .Method("exists", &TagAttributes::exists)
        .Method("getCount", &TagAttributes::getCount)
        .Method("getValue", &TagAttributes::getValue)
        .Method("getValueAsString", &TagAttributes::getValueAsString, {""})
        .Method("getValueAsInteger", &TagAttributes::getValueAsInteger)
        .Method("getValueAsFloat", &TagAttributes::getValueAsFloat)
        .Method("getValueAsBool", &TagAttributes::getValueAsBool)
        .Method("getValueAsColor", &TagAttributes::getValueAsColor);
}

}  // namespace zorva::ui::richtext
