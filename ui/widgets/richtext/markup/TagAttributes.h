#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Object.h"
#include "base/OrderedMap.h"
#include "engine/math/Color.h"

namespace zorva::ui::richtext {

/// The name=value pairs of one tag. Shared with the scripts when it is given to their factory of external nodes.
/// The getters give `def` for a value that is absent or does not parse.
class TagAttributes : public Object {
public:
    static void Describe(TypeBuilder<TagAttributes>& type);

    /// Reads pairs that have single spaces between them. At any other space it logs an error and stops.
    void Add(std::string_view text);
    void Release() { d_attrs.Clear(); }

    void add(std::string name, std::string value) { d_attrs.Set(std::move(name), std::move(value)); }
    void remove(std::string_view name) { d_attrs.Remove(name); }
    bool exists(std::string_view name) const { return d_attrs.Contains(name); }
    int getCount() const { return static_cast<int>(d_attrs.size()); }

    std::optional<std::string_view> getValue(std::string_view name) const;
    std::string getValueAsString(std::string_view name, std::string_view def = {}) const;
    int getValueAsInteger(std::string_view name, int def) const;
    float getValueAsFloat(std::string_view name, float def) const;
    /// "true", "false" or an integer.
    bool getValueAsBool(std::string_view name, bool def) const;
    /// For external nodes: hex digits without "#", and white when there are too few.
    engine::Color getValueAsColor(std::string_view name, engine::Color def) const;
    /// For the built-in tags: "#" and hex digits, or a name.
    engine::Color getValueAsColorOrName(std::string_view name, engine::Color def) const;

    std::string ToString() const override;

private:
    OrderedMap<std::string, std::string> d_attrs;
};

}  // namespace zorva::ui::richtext
