/*
 * Places rectangles from left to right on shelves that are stacked along y. A shelf keeps its
 * height, and space is given back only by clearing everything.
 */
#include "engine/ui/text/ShelfPacker.h"

namespace zorva::engine {

std::optional<ShelfPacker::Place> ShelfPacker::Add(int width, int height, int areaWidth, int areaHeight) {
    const int neededWidth = width + Gap;
    const int neededHeight = height + Gap;

    Shelf* lowest = nullptr;
    for (Shelf& shelf : shelves) {
        const bool fits = shelf.height >= neededHeight && shelf.nextX + neededWidth <= areaWidth;
        if (fits && (!lowest || shelf.height < lowest->height)) lowest = &shelf;
    }

    // A height of 10 needs 11 with the gap and opens a shelf of 12. An existing shelf higher than
    // 15 counts as wasteful, but still serves when no new one fits.
    const int newHeight = (neededHeight + 3) / 4 * 4;
    const bool wasteful = !lowest || lowest->height > newHeight + newHeight / 4;
    if (wasteful && nextY + newHeight <= areaHeight && Gap + neededWidth <= areaWidth) {
        lowest = &shelves.emplace_back(Shelf{nextY, newHeight, Gap});
        nextY += newHeight;
    }
    if (!lowest) return std::nullopt;

    const Place place{lowest->nextX, lowest->y};
    lowest->nextX += neededWidth;
    return place;
}

void ShelfPacker::Clear() {
    shelves.clear();
    nextY = Gap;
}

}  // namespace zorva::engine
