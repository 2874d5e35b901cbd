// No archive crashes the zip reader that the unzipper extracts downloads with, and no entry's name leads the
// unzipper out of the archive's folder.
// Sources: base/ZipReader.cpp base/Files.cpp base/Log.cpp platform/storage/Folders.cpp

#include "Sandbox.h"
#include "base/ZipReader.h"
#include "platform/Platform.h"
#include "platform/storage/Folders.h"

#include <fstream>
#include <stdexcept>

using namespace plumette;

const PlatformOptions& Platform::Options() {
    static const PlatformOptions options{.dataDir = fuzz::Sandbox()};
    return options;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const std::filesystem::path archive = fuzz::Sandbox() / "Download.zip";
    const std::filesystem::path target = Folders::PersistentData() / "Download";
    std::ofstream(archive, std::ios::binary).write(data, static_cast<std::streamsize>(size));
    try {
        ZipReader reader(archive);
        while (const auto name = reader.NextEntry()) {
            if (const auto output = Folders::Resolve(target, *name); output && !fuzz::Inside(*output, target))
                std::abort();
            while (!reader.Read(4096).empty()) {
            }
        }
    } catch (const std::runtime_error&) {
    }
    return 0;
}
