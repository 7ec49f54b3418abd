#pragma once

#include "base/Object.h"

namespace zorva {

class LuaManager;

/// What scripts can't do well themselves: 64-bit ids kept as text, digests, emoji, and map coordinates in chat.
/// They find these in LuaManager.
struct ScriptText {
    static void Describe(TypeBuilder<LuaManager>& type);

    /// `length` UTF-16 units from `startIndex`, which counts from 0. Throws when they are not all there.
    static std::string StringSub(std::u16string_view content, int startIndex, int length);
};

}  // namespace zorva
