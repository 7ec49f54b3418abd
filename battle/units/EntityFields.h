#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorva::battle {

/// The fields of one unit as text, filled by the unit's `ListFields`. Listing writes no trace point.
class EntityFields {
public:
    struct Field {
        std::string_view name;
        /// Empty for a field that holds nothing.
        std::string text;
    };

    template <class T>
    void Add(std::string_view name, const T& value);

    std::vector<Field> list;
};

}  // namespace zorva::battle
