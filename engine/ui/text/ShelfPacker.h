#pragma once

#include <optional>
#include <vector>

namespace zorva::engine {

/// Hands out places for small rectangles in a square, on shelves of similar height, with a gap around each so that
/// filtering never reads a neighbour. Owned by a font.
class ShelfPacker {
public:
    struct Place {
        int x = 0;
        int y = 0;
    };

    /// Finds room inside `areaWidth` x `areaHeight`. The area may differ from call to call; earlier places stay.
    std::optional<Place> Add(int width, int height, int areaWidth, int areaHeight);
    void Clear();

private:
    static constexpr int Gap = 1;

    struct Shelf {
        int y;
        int height;
        int nextX;
    };

    std::vector<Shelf> shelves;
    int nextY = Gap;
};

}  // namespace zorva::engine
