#pragma once

#include <map>
#include <optional>

#include "base/Type.h"

namespace zorva {

/// A text for people that stands for an enumerator.
class EnumDescriptionAttribute {
public:
    explicit EnumDescriptionAttribute(std::string description) : _description(std::move(description)) {}

    const std::string& description() const { return _description; }

private:
    std::string _description;
};

/// Descriptions of the enumerators of registered enumerations.
class EnumHelper {
public:
    /// Goes next to the enumeration's `RegisterEnum`.
    template <class Enum>
    static void Attach(Enum value, EnumDescriptionAttribute attribute) {
        attributes<Enum>.insert_or_assign(value, std::move(attribute));
    }

    /// The description, or else the enumerator's name, or else the number.
    template <class Enum>
    static std::string GetEnumDescription(Enum value) {
        if (attributes<Enum>.contains(value)) return attributes<Enum>.at(value).description();
        const auto number = static_cast<int32_t>(value);
        const std::string_view name = TypeOf<Enum>().EnumeratorName(number);
        return name.empty() ? std::to_string(number) : std::string(name);
    }

    template <class Enum>
    static std::optional<std::string> GetEnumDescription(std::optional<Enum> value) {
        return value ? std::optional(GetEnumDescription(*value)) : std::nullopt;
    }

private:
    template <class Enum>
    static inline std::map<Enum, EnumDescriptionAttribute> attributes;
};

}  // namespace zorva
