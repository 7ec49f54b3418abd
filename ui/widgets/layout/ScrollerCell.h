#pragma once

#include <string>

#include "engine/ui/UIBehaviour.h"

namespace zorva::ui {

/// The root of a cell of a recycling scroller, which owns it and shows it for one data index after another.
class ScrollerCell : public engine::UIBehaviour {
public:
    static void Describe(TypeBuilder<ScrollerCell>& type);

    int GetDataIndex() const { return dataIndex; }
    bool IsShown() const { return active; }

    /// A recycled cell serves again for the template that it was copied from, and for others with this identifier.
    std::string cellIdentifier;
    /// In a list with dynamic cells, a positive value replaces the size that the data source gave for this index. It
    /// is cleared whenever the cell is handed out.
    float preferredValue = 0;

private:
    friend class RecyclingScroller;

    Handle<ScrollerCell> source;
    int dataIndex = 0;
    bool active = false;
};

}  // namespace zorva::ui
