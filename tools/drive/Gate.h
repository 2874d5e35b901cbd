#pragma once

namespace plumette {

class Driver;

/// Waits for a parental gate's question and taps one whole answer, as an adult would or wrongly.
void AnswerGate(Driver& driver, bool rightly);

} // namespace plumette
