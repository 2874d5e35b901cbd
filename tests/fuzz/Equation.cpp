// No text crashes the reader of equations, and one that it refuses throws what it says it does.
// Sources: toolkit/maths/MathEvaluator.cpp base/Files.cpp base/Format.cpp base/Log.cpp base/Text.cpp
// Sources: base/Value.cpp

#include "Sandbox.h"
#include "toolkit/maths/MathEvaluator.h"

#include <stdexcept>

using namespace plumette;

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    fuzz::Sandbox();
    try {
        MathEvaluator::EvaluateEquation({data, size});
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
