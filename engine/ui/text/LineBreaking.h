#pragma once

namespace zorva::engine {

/// A space that may hang over the end of a line. The no-break space is not one.
bool IsBreakingSpace(char32_t code);

/// Whether a wrapped line may end between two neighbouring characters: after spaces and hyphens and around
/// ideographs, but never before closing or after opening punctuation.
bool CanBreakBetween(char32_t before, char32_t after);

}  // namespace zorva::engine
