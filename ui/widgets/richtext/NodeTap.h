#pragma once

#include "engine/ui/events/EventData.h"
#include "ui/widgets/richtext/drawing/RenderCache.h"

namespace zorva::ui::richtext {

class URichLabel;

/// Tells when the pointer is pressed and released, without a drag, on one and the same piece of a label's content.
class NodeTap {
public:
    void Press(const URichLabel& label, const engine::PointerEventData& event);
    /// The node that was tapped, if any. The press is used up, so a second release reports nothing.
    NodePtr Release(const URichLabel& label, const engine::PointerEventData& event);
    void Forget() { d_down_basedata.reset(); }

private:
    std::optional<RenderCache::Hit> d_down_basedata;
};

}  // namespace zorva::ui::richtext
