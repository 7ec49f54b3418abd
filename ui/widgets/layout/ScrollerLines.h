#pragma once

#include <vector>

namespace zorva::ui {

/// Where the lines of a long list lie along it. Doubles, since a sum of many sizes outgrows a float's precision.
/// A member of the scroller.
class ScrollerLines {
public:
    /// The lines from `first` up to, but without, `end`.
    struct Range {
        int first = 0;
        int end = 0;

        bool IsEmpty() const { return first >= end; }
    };

    /// Empties the list. The first line will start at `lead`.
    void Reset(double lead, double newSpacing);
    /// A size that is negative or not finite counts as 0.
    void Append(float size);
    /// Tells whether that changed anything.
    bool Resize(int line, float size);

    int Count() const { return static_cast<int>(starts.size()) - 1; }
    double Start(int line) const { return starts[line]; }
    double End(int line) const { return starts[line + 1] - spacing; }
    float Size(int line) const { return static_cast<float>(End(line) - Start(line)); }
    /// From the start of the first to the end of the last.
    double Length(Range lines) const { return lines.IsEmpty() ? 0 : End(lines.end - 1) - Start(lines.first); }

    /// The line that is nearest to that place. There must be one.
    int NearestTo(double place) const;
    /// The lines that reach in between the two places; for a stretch beyond an end, the line at that end.
    Range Between(double from, double to) const;

private:
    /// With one more, for where a further line would start.
    std::vector<double> starts{0};
    double spacing = 0;
};

}  // namespace zorva::ui
