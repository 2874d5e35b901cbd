/*
 * Evaluates an arithmetic text in two passes. The first turns it into postfix order, with
 * operators and brackets waiting on a stack; the second runs the postfix tokens over a stack of
 * numbers. So "2 * (3 + 4) ^ 2" becomes 2 3 4 + 2 ^ * and gives 98. Nothing is kept between calls.
 */
#include "toolkit/maths/MathEvaluator.h"

#include "base/Format.h"
#include "base/Log.h"
#include "base/Text.h"

namespace plumette::MathEvaluator {
namespace {

using Token = std::variant<float, char>;

/// 0 for what is no operator.
int Precedence(char symbol) {
    switch (symbol) {
    case '+':
    case '-': return 1;
    case '*':
    case '/': return 2;
    case '^': return 3;
    // An open bracket lands here too, which is what stops operators from being popped past it.
    default: return 0;
    }
}

float ApplyOperator(float previous, char symbol, float next) {
    switch (symbol) {
    case '+': return previous + next;
    case '-': return previous - next;
    case '*': return previous * next;
    case '^': return std::pow(previous, next);
    // Only division is left, since the postfix list holds no other symbols.
    default: break;
    }
    if (next == 0)
        Log::Error("Divide by Zero!!! Common!");
    return next == 0 ? -1 : previous / next;
}

/// By the shunting-yard method.
std::vector<Token> ConvertInfixToPostfix(std::string_view infix) {
    std::vector<Token> output;
    std::string waiting;
    std::string number;
    const auto endNumber = [&] {
        if (const auto value = ParseFloat(number))
            output.emplace_back(*value);
        else if (!number.empty())
            Log::Error("Equation invalid: {} is not a float!", number);
        number.clear();
    };
    // Popping equal precedence as well makes operators group from the left: 8 - 3 - 2 is 3, and 2
    // ^ 3 ^ 2 is 64.
    const auto popOperatorsDownTo = [&](int precedence) {
        for (; !waiting.empty() && Precedence(waiting.back()) >= precedence; waiting.pop_back())
            output.emplace_back(waiting.back());
    };

    // Starts as if after a bracket, so that a leading minus is read as a sign.
    char last = '(';
    for (const char symbol : Replace(Replace(infix, " ", ""), ",", ".")) {
        // In "2--3" the first minus follows a digit and subtracts, while the second starts the
        // number -3. After a closing bracket a minus subtracts. A sign belongs to its number, so
        // -2 ^ 2 is 4.
        const bool isSign = symbol == '-' && number.empty() && last != ')';
        last = symbol;
        if (IsDigit(symbol) || symbol == '.' || isSign) {
            number += symbol;
            continue;
        }
        endNumber();
        if (symbol == '(') {
            waiting += symbol;
        } else if (symbol == ')') {
            popOperatorsDownTo(1);
            // A closing bracket without a partner finds the stack empty and is ignored.
            if (!waiting.empty())
                waiting.pop_back();
        } else if (Precedence(symbol) > 0) {
            popOperatorsDownTo(Precedence(symbol));
            waiting += symbol;
        }
    }
    endNumber();
    // Brackets never closed are dropped, as if closed at the end: "2*(3+4" gives 14.
    std::erase(waiting, '(');
    popOperatorsDownTo(1);
    return output;
}

float EvaluatePostFix(const std::vector<Token>& postfix) {
    std::vector<float> operands;
    const auto pop = [&operands] {
        if (operands.empty())
            throw std::invalid_argument("The equation lacks an operand");
        const float top = operands.back();
        operands.pop_back();
        return top;
    };
    for (const Token& token : postfix) {
        if (const float* value = std::get_if<float>(&token)) {
            operands.push_back(*value);
        } else {
            // The right operand was pushed last, so it comes off first.
            const float next = pop();
            operands.push_back(ApplyOperator(pop(), std::get<char>(token), next));
        }
    }
    return pop();
}

} // namespace

float EvaluateEquation(std::string_view equation) {
    return EvaluatePostFix(ConvertInfixToPostfix(equation));
}

} // namespace plumette::MathEvaluator
