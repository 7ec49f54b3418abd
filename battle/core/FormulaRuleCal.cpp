/*
 * Evaluates config formulas such as "Math.floor(n0*n1/100)". `CalcExp` picks the operation by the
 * name in the raw formula, puts the values in for n0, n1 and so on, and cuts out the argument
 * text. That text is turned into postfix tokens and computed on a stack in `Fix64`. The result
 * travels as text, which the typed entry points parse into their own type.
 */
#include "battle/core/FormulaRuleCal.h"

#include <algorithm>
#include <vector>

#include "base/Errors.h"
#include "base/Numbers.h"
#include "base/Text.h"

namespace zorva::battle {
namespace {

using Tokens = std::vector<std::string_view>;
constexpr size_t npos = std::string_view::npos;
constexpr std::string_view CallPrefix = "Math.";

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

// The -1 for other tokens ranks below the four operators, so none of these pops such a token off
// the operator stack.
int getOpPriority(std::string_view token) {
    if (token == "*" || token == "/") return 2;
    return token == "+" || token == "-" ? 1 : -1;
}

/// Infix to postfix. Every character that is no digit, parenthesis or leading space counts as an operator.
Tokens stopolish(std::string_view expression) {
    Tokens output;
    Tokens operators;
    const auto popWhile = [&](auto condition) {
        for (; !operators.empty() && condition(operators.back()); operators.pop_back()) {
            output.push_back(operators.back());
        }
    };
    for (size_t at = 0; at < expression.size(); ++at) {
        if (expression[at] == ' ') continue;
        const size_t start = at;
        while (at < expression.size() && IsDigit(expression[at])) ++at;
        // The digit run is one operand. `at` now stands on the character behind it, which the rest
        // of this pass handles, and the loop's own step moves past it.
        if (at > start) output.push_back(expression.substr(start, at - start));
        if (at == expression.size()) break;

        const std::string_view token = expression.substr(at, 1);
        if (token == ")") {
            // Sends the operators of the group to the output, after which its "(" is dropped.
            popWhile([](std::string_view top) { return top != "("; });
            if (!operators.empty()) operators.pop_back();
            continue;
        }
        if (token != "(") {
            // Equal priority pops as well, which makes operators group from the left: "10-4-3"
            // becomes 10 4 - 3 - and gives 3. With a plain "greater" it would give 9. In "2+3*4"
            // the "+" stays until the end, giving 2 3 4 * +.
            popWhile([&](std::string_view top) { return top != "(" && getOpPriority(top) >= getOpPriority(token); });
        }
        operators.push_back(token);
    }
    popWhile([](std::string_view) { return true; });
    return output;
}

Fix64 Apply(char operation, Fix64 a, Fix64 b) {
    switch (operation) {
        case '+': return a + b;
        case '-': return a - b;
        case '*': return a * b;
        case '/': return a / b;
        default: return Fix64::Zero;
    }
}

// Every operator takes two operands, so a leading minus, as in "-5", throws for lack of a left
// one. An empty token list throws the same error at the final `pop`.
Fix64 polishExpr(const Tokens& tokens) {
    std::vector<Fix64> stack;
    const auto pop = [&] {
        if (stack.empty()) throw FormatError("The formula lacks an operand");
        const Fix64 top = stack.back();
        stack.pop_back();
        return top;
    };
    for (std::string_view token : tokens) {
        if (IsDigit(token.front())) {
            stack.push_back(Fix64::Parse(token));
            continue;
        }
        // The right operand was pushed last and comes off first. Swapping these two lines would
        // turn 8/2 into 2/8.
        const Fix64 b = pop();
        const Fix64 a = pop();
        stack.push_back(Apply(token.front(), a, b));
    }
    return pop();
}

Fix64 Compute(std::string_view expression) {
    return polishExpr(stopolish(expression));
}

/// The rest of `line` from its first "Math." that a word character follows; empty when there is none.
std::string_view FromCall(std::string_view line) {
    for (size_t at = line.find(CallPrefix); at != npos; at = line.find(CallPrefix, at + 1)) {
        const size_t word = at + CallPrefix.size();
        if (word < line.size() && line[word] >= 'A' && line[word] <= 'z') return line.substr(at);
    }
    return {};
}

/// From the call to just before the LAST opening parenthesis of its line.
std::string_view FunctionText(std::string_view formula) {
    for (std::string_view line : SplitViews(formula, "\n")) {
        const std::string_view call = FromCall(line);
        if (const size_t open = call.rfind('('); open != npos) return call.substr(0, open);
    }
    return {};
}

/// Between the call's first opening parenthesis and the last closing one of its line.
std::string_view ArgumentText(std::string_view formula) {
    for (std::string_view line : SplitViews(formula, "\n")) {
        const std::string_view call = FromCall(line);
        const size_t open = call.find('(');
        const size_t close = call.rfind(')');
        // `npos` is the largest `size_t`, so a missing "(" fails `open < close` by itself, but a
        // missing ")" would pass it and needs its own test.
        if (close != npos && open < close) return call.substr(open + 1, close - open - 1);
    }
    return {};
}

/// Plain replacement in index order, so "n1" is replaced inside "n10".
std::string Substitute(std::string_view formula, FormulaRuleCal::Values values) {
    std::string text(formula);
    // Values go in as bare text, without parentheses: "n0*2" with the value "1+2" becomes "1+2*2"
    // and gives 5, not 6.
    for (size_t i = 0; i < values.size(); ++i) text = ReplaceAll(text, fmt::format("n{}", i), values[i]);
    return text;
}

std::string FormatStr(std::string_view formula, FormulaRuleCal::Values values) {
    // `argument` is a view into `text`, which therefore has to live until `Compute` is done.
    const std::string text = Substitute(formula, values);
    const std::string_view argument = ArgumentText(text);
    // An absent or empty argument gives the empty text here, where `Compute` would throw.
    return argument.empty() ? std::string() : Compute(argument).ToString();
}

// Splits the argument at each comma and computes the first two parts separately.
// "Math.max(n0-5,n1)" with 12 and 4 becomes "12-5,4", hence 7 and 4, and returns 7. Further parts
// are ignored.
std::string CalcBinary(Fix64 (*function)(Fix64, Fix64), std::string_view formula, FormulaRuleCal::Values values) {
    const std::string text = Substitute(formula, values);
    const Tokens arguments = SplitViews(ArgumentText(text), ",");
    const Fix64 first = Compute(At(arguments, 0));
    const Fix64 second = Compute(At(arguments, 1));
    return function(first, second).ToString();
}

}  // namespace

// The name is matched as a substring, and the two-argument functions are tested first because
// their comma must be split before anything is computed. A formula without a "Math." call gives
// the empty text.
std::string FormulaRuleCal::CalcExp(std::string_view formula, Values values) {
    const std::string_view function = FunctionText(formula);
    if (Contains(function, "pow")) return CalcBinary(&Fix64::Pow, formula, values);
    if (Contains(function, "min")) return CalcBinary(&Fix64::Min, formula, values);
    if (Contains(function, "max")) return CalcBinary(&Fix64::Max, formula, values);

    const std::string result = FormatStr(formula, values);
    // Rounds the finished value: "Math.floor(n0*n1/100)" with 250 and 15 computes 3750/100 = 37.5
    // and returns 37. With a name not tested here, the argument's value is returned unrounded.
    if (Contains(function, "floor")) return Fix64::Floor(Fix64::Parse(result)).ToString();
    if (Contains(function, "ceil")) return Fix64::Ceiling(Fix64::Parse(result)).ToString();
    return result;
}

// The result text must read as a whole number, so a formula that can leave a fraction needs floor
// or ceil.
int32_t FormulaRuleCal::FormulaByStringToInt(std::string_view formula, Values values) {
    return ParseInt32(CalcExp(formula, values));
}

// Only the final parse is 64-bit integer; the arithmetic before it has already run in `Fix64` and
// keeps its range.
int64_t FormulaRuleCal::FormulaByStringToLong(std::string_view formula, Values values) {
    return ParseInt64(CalcExp(formula, values));
}

// Likewise, the precision is that of `Fix64`, not of a double.
double FormulaRuleCal::FormulaByStringToDouble(std::string_view formula, Values values) {
    return ParseDouble(CalcExp(formula, values));
}

Fix64 FormulaRuleCal::FormulaByStringToFix64(std::string_view formula, Values values) {
    return Fix64::Parse(CalcExp(formula, values));
}

}  // namespace zorva::battle
