#pragma once

#include "engine/math/Vector2.h"

// Where the characters of a laid-out text are, for carets and selections. Points are in the generator's pixels.
namespace zorva::engine {

class TextGenerator;

/// The last line for a place past the end; -1 when there are no lines.
int DetermineCharacterLine(int charPos, const TextGenerator& generator);
/// The line's last character; for the last line, the place behind it.
int GetLineEndPosition(const TextGenerator& generator, int line);

/// The place between two characters of that line that is nearest to `x`. The generator must have that line.
int NearestPlaceInLine(const TextGenerator& generator, int line, float x);
/// The same in the line that is nearest to the point; 0 when there are no lines.
int NearestPlace(const TextGenerator& generator, Vector2 point);

}  // namespace zorva::engine
