// No text crashes the build script's reader, and what it writes loses nothing: the blanks that stood beside a
// brace may go, and a script that it wrote twice stays as it is, so that each export finds the changes of
// the last.
// Sources: native/buildtools/GradleFile.cpp base/Files.cpp base/Text.cpp

#include "native/buildtools/GradleFile.h"

#include <cstdlib>
#include <stdexcept>

using namespace plumette;

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    GradleFile script;
    try {
        script.Parse({data, size});
    } catch (const std::runtime_error&) {
        return 0;
    }
    const auto rewritten = [](const std::string& text) {
        GradleFile again;
        again.Parse(text);
        return again.ToString();
    };
    const auto withoutBlanks = [](std::string text) {
        std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\n'; });
        return text;
    };
    const std::string first = script.ToString();
    const std::string second = rewritten(first);
    if (rewritten(second) != second || withoutBlanks(first) != withoutBlanks(second))
        std::abort();
    return 0;
}
