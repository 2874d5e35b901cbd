/*
 * Unpacks a zip archive as a routine spread over frames. Unzip starts Extract, which walks the
 * entries in archive order, decides where each belongs and waits for WriteEntry to copy it out in
 * chunks. Once the entries are done, the archive is deleted and the completion event raised.
 */
#include "toolkit/helpers/VeltoUnzipper.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/ZipReader.h"
#include "platform/storage/Folders.h"

#include <fstream>

namespace plumette {
namespace fs = std::filesystem;

namespace {

// Looks at folders only: "a/.cache/x" is skipped, while the file "a/.x" is kept.
bool LiesInHiddenFolder(const fs::path& entry) {
    return std::ranges::any_of(entry.parent_path(),
                               [](const fs::path& part) { return part.native().starts_with('.'); });
}

} // namespace

void VeltoUnzipper::Initialize() {
    if (IsInstanceNull())
        SingletonComponent::Initialize();
    else
        Log::Message("-- Cannot create more than 1 instance of VeltoUnzipper");
}

bool VeltoUnzipper::IsZipFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    // A missing or empty file yields end-of-file here, which matches neither letter, so the answer
    // is false.
    return stream.get() == 'P' && stream.get() == 'K';
}

void VeltoUnzipper::Unzip(const fs::path& file, std::string id) {
    StartRoutine(Extract(file, std::move(id)));
}

// Both parameters are taken by value, because the routine runs on after Unzip has returned and
// references could dangle.
Routine VeltoUnzipper::Extract(fs::path file, std::string id) {
    const fs::path target = file.parent_path() / file.stem();
    // For Pack.zip, the entry "Pack/img/x.png" loses its "Pack/" and lands in Pack/img, not in
    // Pack/Pack/img.
    const std::string ownFolder = file.stem().string() + "/";
    ZipReader archive(file);
    fs::create_directories(target);

    while (auto name = archive.NextEntry()) {
        co_await NextFrame{};
        if (name->starts_with(ownFolder))
            name->erase(0, ownFolder.size());
        const auto output = Folders::Resolve(target, *name);
        // The name is empty when the entry was the archive's own top folder, which exists already.
        if (!output || name->empty() || LiesInHiddenFolder(*name))
            continue;
        if (name->ends_with('/'))
            fs::create_directories(*output);
        else
            co_await WriteEntry(&archive, *output);
    }
    Files::Remove(target / "__MACOSX");
    Files::Remove(file);
    onUnzipComplete.Raise(file, id);
}

Routine VeltoUnzipper::WriteEntry(ZipReader* archive, fs::path output) {
    fs::create_directories(output.parent_path());
    std::ofstream stream(output, std::ios::binary);
    for (int written = 0;; ++written) {
        // At least one byte is asked for, since an empty chunk means the end of the entry.
        const std::string chunk = archive->Read(std::max(BufferSize, 1));
        if (chunk.empty())
            break;
        if (written == NumTimesToWriteBeforeYielding) {
            co_await NextFrame{};
            // The loop's increment brings this back to 0.
            written = -1;
        }
        stream << chunk;
    }
    // Buffered output may fail only when flushed, and a file that never opened is caught here too.
    if (!stream.flush())
        throw std::runtime_error("Cannot write " + output.string());
}

} // namespace plumette
