#pragma once

#include "engine/ui/events/UIEvent.h"

namespace zorva::engine {

/// An event whose handlers, native or a script's, are all callbacks, and whose owner can ask whether it has any.
/// `AddCallback({this, &Soldier::OnAnimEvent})` adds one that ends with its object.
class CallbackEvent final : public ListenerList {
public:
    using ListenerList::HasCallbacks;

    template <class... Args>
    void Invoke(const Args&... args) const {
        if (HasCallbacks()) InvokeCallbacks(List{ToValue(args)...});
    }
};

}  // namespace zorva::engine

template <>
struct zorva::Convert<zorva::engine::CallbackEvent> : Convert<engine::ListenerList> {};
