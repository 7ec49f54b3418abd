/*
 * Turns the text of an input file into a list of steps, in the order of its lines. One `Words`
 * takes each line apart from the left: the time, the action, then the arguments that this action
 * has, and a word left over is an error. The helpers throw without knowing the line, and
 * `ParseReplayScript` catches that and puts the line's number in front. One bad line thus fails
 * the whole file.
 */
#include "engine/player/ReplayScript.h"

#include <algorithm>
#include <cmath>

#include "base/Errors.h"
#include "base/Numbers.h"
#include "base/Text.h"

namespace zorva::engine {
namespace {

using enum ReplayStep::Action;

// Also the limit of a click, whose line has no word for one.
constexpr double DefaultWaitSeconds = 60;
/// A wait that may last longer is a mistake, such as a limit written in milliseconds, that would hang the run.
constexpr double LongestWaitSeconds = 3600;

constexpr std::pair<std::string_view, ReplayStep::Action> Actions[] = {
    {"down", Down},
    {"move", Move},
    {"up", Up},
    {"click", Click},
    {"drag", Drag},
    {"wheel", Wheel},
    {"key", Key},
    {"key-down", KeyDown},
    {"key-up", KeyUp},
    {"text", Text},
    {"pause", Pause},
    {"resume", Resume},
    {"wait", Wait},
    {"wait-gone", WaitGone},
    {"wait-text", WaitText},
    {"screenshot", Screenshot},
    {"quit", Quit},
};

/// Takes one line apart, word by word. A word in double quotes may hold blanks.
class Words {
public:
    explicit Words(std::string_view line) : rest(Trim(line)) {}

    // A `#` starts a comment only where a word would begin: in `a#b`, or inside quotes, it is part
    // of the word.
    bool AtEnd() const { return rest.empty() || rest.front() == '#'; }

    // The word is a view into the line, so whoever keeps it must copy it. From `"OK button" 5` it
    // takes `OK button` and leaves `5`. A quoted word may be empty, but can't hold a double quote.
    std::string_view Take() {
        if (AtEnd()) throw FormatError("something is missing");
        const bool isQuoted = rest.front() == '"';
        if (isQuoted) rest.remove_prefix(1);
        const size_t end = rest.find_first_of(isQuoted ? "\"" : " \t");
        if (isQuoted && end == rest.npos) throw FormatError("a quotation is not closed");
        const std::string_view word = rest.substr(0, end);
        // At the last word `end` is `npos`, and `end + 1` would wrap to 0 and leave the same word
        // to be taken again.
        rest = end == rest.npos ? "" : TrimStart(rest.substr(end + 1));
        return word;
    }

private:
    std::string_view rest;
};

// A NaN has to stop here, as it would pass the callers' range checks: each comparison with it is
// false.
double ToNumber(std::string_view word) {
    const std::optional<double> number = TryParseDouble(word);
    if (!number || !std::isfinite(*number)) Throw<FormatError>("\"{}\" is not a number", word);
    return *number;
}

double ToSeconds(std::string_view word) {
    const double seconds = ToNumber(word);
    if (seconds < 0) throw FormatError("a time can't be negative");
    return seconds;
}

double ToLimit(std::string_view word) {
    const double seconds = ToSeconds(word);
    if (seconds > LongestWaitSeconds) Throw<FormatError>("a wait's limit of {} s is longer than an hour", word);
    return seconds;
}

// Each axis has its own unit: `50%,20` sets `share` to 0.5 on x and `pixels` to 20 on y, and
// leaves the rest at its default. A lone `@` names no object and fails as a coordinate.
ReplayPlace ToPlace(std::string_view word) {
    if (word.size() > 1 && word.front() == '@') return {.objectPath = std::string(word.substr(1))};
    const std::vector<std::string_view> coordinates = SplitViews(word, ",");
    if (coordinates.size() != 2) Throw<FormatError>("\"{}\" is neither X,Y nor @object", word);
    ReplayPlace place;
    for (int axis = 0; axis < 2; ++axis) {
        const std::string_view coordinate = coordinates[axis];
        if (coordinate.ends_with('%')) {
            place.share[axis] = static_cast<float>(ToNumber(coordinate.substr(0, coordinate.size() - 1)) / 100);
        } else {
            place.pixels[axis] = static_cast<float>(ToNumber(coordinate));
        }
    }
    return place;
}

ReplayStep::Action ToAction(std::string_view word) {
    const auto* entry = std::ranges::find_if(Actions, [&](const auto& each) { return each.first == word; });
    if (entry == std::end(Actions)) Throw<FormatError>("there is no action \"{}\"", word);
    return entry->second;
}

KeyCode ToKey(std::string_view word) {
    const std::optional<KeyCode> key = KeyByName(word);
    if (!key) Throw<FormatError>("there is no key \"{}\"", word);
    return *key;
}

void ReadPointerArguments(Words& words, ReplayStep& step) {
    step.place = ToPlace(words.Take());
    if (step.action == Drag) {
        step.destination = ToPlace(words.Take());
        step.amount = ToSeconds(words.Take());
    }
    if (!words.AtEnd()) step.finger = ParseInt32(words.Take());
    // A missing finger passes as 0 here but stays empty in the step, which means the mouse; a
    // written 0 is a finger.
    if (step.finger.value_or(0) < 0) throw FormatError("fingers count from 0");
    if (step.action == Click) step.amount = DefaultWaitSeconds;
}

// `step.action` must be set before, since it decides which words are read. In `wait-text Score "10
// points" 5` the expected text stands between the object and the limit.
void ReadArguments(Words& words, ReplayStep& step) {
    switch (step.action) {
        case Down:
        case Move:
        case Up:
        case Click:
        case Drag: ReadPointerArguments(words, step); break;
        case Wheel: step.amount = ToNumber(words.Take()); break;
        case Key:
        case KeyDown:
        case KeyUp: step.key = ToKey(words.Take()); break;
        case Text:
        case Screenshot: step.text = words.Take(); break;
        case Wait:
        case WaitGone:
        case WaitText:
            step.text = words.Take();
            if (step.action == WaitText) step.expectedText = words.Take();
            step.amount = words.AtEnd() ? DefaultWaitSeconds : ToLimit(words.Take());
            break;
        case Pause:
        case Resume:
        case Quit: break;
    }
    if (!words.AtEnd()) Throw<FormatError>("\"{}\" is one word too many", words.Take());
}

}  // namespace

std::vector<ReplayStep> ParseReplayScript(std::string_view text) {
    std::vector<ReplayStep> steps;
    int number = 0;
    for (const std::string_view line : SplitViews(text, "\n")) {
        ++number;
        if (!IsValidUtf8(line)) Throw<FormatError>("Line {} of the input file: it is not UTF-8 text", number);
        Words words(line);
        if (words.AtEnd()) continue;
        try {
            // Initialisers in braces run from left to right, so the time is taken before the
            // action. As arguments of a function call, the two `Take` calls could run in either
            // order.
            ReplayStep step{.line = number, .time = ToSeconds(words.Take()), .action = ToAction(words.Take())};
            ReadArguments(words, step);
            steps.push_back(std::move(step));
        } catch (const Error& error) {
            Throw<FormatError>("Line {} of the input file: {}", number, error.what());
        }
    }
    return steps;
}

}  // namespace zorva::engine
