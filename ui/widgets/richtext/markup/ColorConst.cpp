/*
 * Looks up the colour that a markup name stands for, in a table that is built on the first call
 * and only read afterwards. The full names and the one-letter forms are keys of the same table, so
 * both take the same path, and an unknown name gives no value, which leaves the choice of a
 * fallback to the caller.
 */
#include "ui/widgets/richtext/markup/ColorConst.h"

#include <unordered_map>

namespace zorva::ui::richtext {

using engine::Color;

// The keys are views of string literals, which live as long as the program, so the table never
// holds on to a caller's text. A new key has to be a literal too. Names match only as a whole:
// "red" and "R" are found, while "Red", "r", "gray" and an empty name are not. "B" is blue, so
// black goes by "K". Cyan and magenta have no letter.
std::optional<Color> ColorConst::Get(std::u16string_view name) {
    static const std::unordered_map<std::u16string_view, Color> colors{{u"red", Color::Red},
                                                                       {u"R", Color::Red},
                                                                       {u"green", Color::Green},
                                                                       {u"G", Color::Green},
                                                                       {u"blue", Color::Blue},
                                                                       {u"B", Color::Blue},
                                                                       {u"white", Color::White},
                                                                       {u"W", Color::White},
                                                                       {u"black", Color::Black},
                                                                       {u"K", Color::Black},
                                                                       {u"yellow", Color::Yellow},
                                                                       {u"Y", Color::Yellow},
                                                                       {u"cyan", Color::Cyan},
                                                                       {u"magenta", Color::Magenta},
                                                                       {u"grey", Color::Gray},
                                                                       {u"aqua", aqua},
                                                                       {u"brown", brown},
                                                                       {u"darkblue", darkblue},
                                                                       {u"fuchsia", fuchsia},
                                                                       {u"lightblue", lightblue},
                                                                       {u"lime", lime},
                                                                       {u"maroon", maroon},
                                                                       {u"navy", navy},
                                                                       {u"olive", olive},
                                                                       {u"orange", orange},
                                                                       {u"purple", purple},
                                                                       {u"silver", silver},
                                                                       {u"teal", teal}};
    const auto found = colors.find(name);
    // Gives a copy of the colour, so the caller holds nothing that belongs to the table.
    return found != colors.end() ? std::optional(found->second) : std::nullopt;
}

}  // namespace zorva::ui::richtext
