// No stored preferences file crashes the game's start: a damaged one is set aside, never lost, and the spare
// copy takes its place; what was read is written so that it reads back the same.
// Sources: platform/storage/PreferenceFile.cpp base/Files.cpp base/Log.cpp

#include "Sandbox.h"
#include "platform/storage/PreferenceFile.h"

#include <cmath>

using namespace plumette;
namespace fs = std::filesystem;

namespace {

/// As variants, but a NaN matches itself.
bool Same(const PreferenceTable& a, const PreferenceTable& b) {
    return std::ranges::equal(a, b, [](const auto& x, const auto& y) {
        const float* f = std::get_if<float>(&x.second);
        const float* g = std::get_if<float>(&y.second);
        return x.first == y.first &&
               (f && g && std::isnan(*f) && std::isnan(*g) ? true : x.second == y.second);
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    fuzz::ClearSandbox();
    const fs::path path = fuzz::Sandbox() / "preferences.json";
    // Up to the first zero byte the file, after it any spare copy.
    const std::string_view bytes(data, size);
    const std::string_view first = bytes.substr(0, bytes.find('\0'));
    Files::Write(path, first);
    if (first.size() < size)
        Files::Write(path.string() + ".spare", bytes.substr(first.size() + 1));

    // Both live on, so that each input does not start two threads.
    static PreferenceFile file(path);
    static PreferenceFile writer(fuzz::Sandbox() / "again.json");
    const PreferenceTable table = file.Read();
    file.WaitUntilWritten();
    if (Files::Read(path) != first && Files::Read(path.string() + ".damaged") != first)
        std::abort();

    writer.BeginWrite(table);
    writer.WaitUntilWritten();
    if (writer.TakeFailure() || !Same(writer.Read(), table))
        std::abort();
    return 0;
}
