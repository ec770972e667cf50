/*
 * Works out the parts of a text that stand in braces. substitute() copies the text and puts in
 * either a variable's own text or, when no variable has that name, the number from evaluate(). The
 * evaluator computes while it reads: sum() calls product(), which calls factor(), which returns to
 * sum() for brackets. They share rest_, the text still unread, and each takes its part off the
 * front.
 */
#include "tools/packer/expression.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace packer {
namespace {

/// Evaluates one expression by recursive descent.
class Evaluator {
public:
    Evaluator(std::string_view expression, const Variables& variables, const Origin& origin)
        : whole_(expression), rest_(expression), variables_(variables), origin_(origin) {}

    double run() {
        const double value = sum();
        // Something like "2 3" stops after the 2, and the remainder is reported instead of
        // dropped.
        if (!trim(rest_).empty()) fail(fmt::format("unexpected \"{}\"", rest_));
        // Dividing by zero yields infinity or NaN, and a remainder by zero yields NaN. Neither
        // stops the reading, so the result is tested once here.
        if (!std::isfinite(value)) fail("division by zero");
        return value;
    }

private:
    [[noreturn]] void fail(std::string_view problem) const {
        throw SourceError(origin_, fmt::format("{} in {{{}}}", problem, whole_));
    }

    // Leading space is gone from rest_ even when the sign does not match. factor() relies on that
    // to find a word right at the front.
    bool take(char sign) {
        rest_ = trim(rest_);
        if (!rest_.starts_with(sign)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    // Each operand is a whole product, so "2 + 3 * 4" adds 12 to 2. The loop works from the left:
    // "7 - 2 - 1" is 4.
    double sum() {
        for (double value = product();;) {
            if (take('+')) {
                value += product();
            } else if (take('-')) {
                value -= product();
            } else {
                return value;
            }
        }
    }

    double product() {
        for (double value = factor();;) {
            if (take('*')) {
                value *= factor();
            } else if (take('/')) {
                value /= factor();
            } else if (take('%')) {
                // The result has the sign of the left side: -7 % 3 is -1.
                value = std::fmod(value, factor());
            } else {
                return value;
            }
        }
    }

    double bracketed() {
        const double value = sum();
        if (!take(')')) fail("missing \")\"");
        return value;
    }

    /// How many words the parameter named before the closing bracket holds.
    double wordCount() {
        const auto close = rest_.find(')');
        const auto variable = variables_.find(trim(rest_.substr(0, close)));
        // Without a bracket, the lookup above used all the remaining text. This test must come
        // before close + 1, which would wrap to 0.
        if (close == std::string_view::npos || variable == variables_.end()) fail("count() takes a parameter");
        rest_.remove_prefix(close + 1);
        return static_cast<double>(split(variable->second).size());
    }

    double factor() {
        if (take('-')) return -factor();
        if (take('+')) return factor();
        if (take('(')) return bracketed();

        const auto inWord = [](unsigned char c) { return std::isalnum(c) != 0 || c == '_' || c == '.'; };
        // Digits, letters and dots are scanned alike, so "2.5" and "room2" are each one word, and
        // what it means is decided below.
        const std::string_view word(rest_.begin(), std::ranges::find_if_not(rest_, inWord));
        rest_.remove_prefix(word.size());
        if (word.empty()) fail("missing number");
        // The name is a function only when a bracket follows; otherwise a parameter called "floor"
        // can still be found.
        if (word == "floor" && take('(')) return std::floor(bracketed());
        if (word == "count" && take('(')) return wordCount();
        if (const auto number = toNumber(word)) return *number;

        const auto variable = variables_.find(word);
        if (variable == variables_.end()) fail(fmt::format("unknown parameter \"{}\"", word));
        // A parameter must hold a plain number here. Text such as "2 + 1" is refused, not
        // evaluated.
        if (const auto number = toNumber(variable->second)) return *number;
        fail(fmt::format("{} is \"{}\", not a number,", word, variable->second));
    }

    std::string_view whole_;
    std::string_view rest_;
    const Variables& variables_;
    const Origin& origin_;
};

}  // namespace

double evaluate(std::string_view expression, const Variables& variables, const Origin& origin) {
    return Evaluator(expression, variables, origin).run();
}

// `text` is always the part not yet copied. With i as 3, "x{i * 2}y" gives "x6y".
std::string substitute(std::string_view text, const Variables& variables, const Origin& origin) {
    std::string result;
    for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        const auto close = text.find('}', open);
        if (close == std::string_view::npos) throw SourceError(origin, fmt::format("missing \"}}\" in \"{}\"", text));
        result += text.substr(0, open);
        const std::string_view inside = trim(text.substr(open + 1, close - open - 1));
        // The whole inside is tried as a name first, so a variable may hold any text, and one
        // called "a-b" wins over a subtraction. What is put in is not searched for braces again.
        if (const auto variable = variables.find(inside); variable != variables.end()) {
            result += variable->second;
        } else {
            // Adding zero turns -0 into 0.
            result += fmt::format("{:.10g}", evaluate(inside, variables, origin) + 0.0);
        }
        text.remove_prefix(close + 1);
    }
    return result += text;
}

}  // namespace packer
