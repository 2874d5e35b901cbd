#pragma once

#include <string_view>

namespace plumette::MathEvaluator {

/// The value of a text such as "2 * (3 + 4) ^ 2". All of + - * / ^ group from the left, and a comma is a
/// decimal point. A bad number is logged and dropped, and a division by zero is logged and gives -1.
/// Throws when an operator lacks an operand, or there is no number at all.
float EvaluateEquation(std::string_view equation);

} // namespace plumette::MathEvaluator
