#pragma once

#include "framework/core/Singleton.h"

#include <filesystem>

namespace plumette {

class ZipReader;

/// Extracts A.zip into the folder A beside it, a little in each frame, and then deletes the archive.
/// Hidden folders, and entries that would land outside that folder, are skipped. An error is logged and
/// ends the extraction, with the archive kept and nothing raised.
class VeltoUnzipper : public SingletonComponent<VeltoUnzipper> {
public:
    static bool IsZipFile(const std::filesystem::path& file);

    void Unzip(const std::filesystem::path& file, std::string id);

    /// With the archive's path and the id.
    static inline Event<const std::filesystem::path&, const std::string&> onUnzipComplete;

    int BufferSize = 4096;
    int NumTimesToWriteBeforeYielding = 4;

protected:
    void Initialize() override;

private:
    Routine Extract(std::filesystem::path file, std::string id);
    Routine WriteEntry(ZipReader* archive, std::filesystem::path output);
};

} // namespace plumette
