// No stored preferences file crashes the game's start: a damaged copy is set aside, never lost, and the other
// takes its place; a copy that is whole stays as it is; what was read is written so that it reads back the
// same.
// Sources: platform/storage/PreferenceFile.cpp base/Checksum.cpp base/Files.cpp base/Log.cpp

#include "Sandbox.h"
#include "platform/storage/PreferenceFile.h"

#include <cmath>
#include <optional>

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
    const std::optional<std::string_view> spare =
        first.size() < size ? std::optional(bytes.substr(first.size() + 1)) : std::nullopt;
    Files::Write(path, first);
    if (spare)
        Files::Write(path.string() + ".spare", *spare);

    // Both live on, so that each input does not start two threads.
    static PreferenceFile file(path);
    static PreferenceFile writer(fuzz::Sandbox() / "again.json");
    const PreferenceTable table = file.Read();
    file.WaitUntilWritten();
    const auto isKept = [](const fs::path& copy, std::string_view bytes) {
        return Files::Read(copy) == bytes || Files::Read(copy.string() + ".damaged") == bytes;
    };
    if (!isKept(path, first) || (spare && !isKept(path.string() + ".spare", *spare)))
        std::abort();

    writer.BeginWrite(table);
    writer.WaitUntilWritten();
    if (writer.TakeFailure() || !Same(writer.Read(), table))
        std::abort();
    return 0;
}
