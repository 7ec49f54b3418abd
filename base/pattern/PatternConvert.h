#pragma once

#include "base/Convert.h"
#include "base/pattern/Pattern.h"

namespace zorva {

/// Scripts read and write a pattern as its text.
template <>
struct Convert<Pattern> : Convert<std::string_view> {
    static Pattern Read(Frame& frame, size_t index) { return Pattern(frame.ReadText(index)); }
    static void Push(Frame& frame, const Pattern& pattern) { frame.PushText(pattern.ToString()); }
};

}  // namespace zorva
