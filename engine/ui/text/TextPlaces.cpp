/*
 * Answers caret questions from a generator's finished layout by reading its lines and characters.
 * A point is resolved in two steps, first to a line and then to a place in it.
 */
#include "engine/ui/text/TextPlaces.h"

#include <algorithm>

#include "engine/ui/text/TextGenerator.h"

namespace zorva::engine {

int DetermineCharacterLine(int charPos, const TextGenerator& generator) {
    const std::vector<TextLine>& lines = generator.GetLines();
    // Finds the first line that starts behind the place and steps back one: with starts 0, 5 and
    // 9, place 5 gives 2 - 1 = 1.
    return static_cast<int>(std::ranges::upper_bound(lines, charPos, {}, &TextLine::startCharIdx) - lines.begin()) - 1;
}

int GetLineEndPosition(const TextGenerator& generator, int line) {
    const int next = std::max(line, 0) + 1;
    if (next < generator.GetLineCount()) return generator.GetLines()[next].startCharIdx - 1;
    return generator.GetCharacterCountVisible();
}

int NearestPlaceInLine(const TextGenerator& generator, int line, float x) {
    const int end = GetLineEndPosition(generator, line);
    int place = At(generator.GetLines(), line).startCharIdx;
    for (; place < end; ++place) {
        const TextCharacter& character = generator.GetCharacters()[place];
        // The middle decides: for a left edge of 10 and a width of 8, x = 13 stays before the
        // character and x = 15 passes it.
        if (x < character.cursorPos.x + character.charWidth / 2) break;
    }
    return place;
}

int NearestPlace(const TextGenerator& generator, Vector2 point) {
    const std::vector<TextLine>& lines = generator.GetLines();
    if (lines.empty()) return 0;
    int line = 0;
    while (line + 1 < generator.GetLineCount() && point.y < lines[line + 1].topY) ++line;
    return NearestPlaceInLine(generator, line, point.x);
}

}  // namespace zorva::engine
