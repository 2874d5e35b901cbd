#pragma once

#include "base/Enum.h"

#include "engine/scene/Component.h"
#include <boost/describe/enum.hpp>

#include <functional>

namespace plumette {

/// Finds the app's expansion files, a main and a patch file per app version in the shared storage, and
/// starts the expansion-file downloader's screen when the main file is missing. The downloader answers by
/// messages to the object "OBBDownloader". Nothing in the game uses it: the game keeps no content there.
class OBBDownloader : public Component {
public:
    enum class eDOWNLOADFAILEDREASON { CANCELED, UNKNOWN, FETCHING_URL };
    BOOST_DESCRIBE_NESTED_ENUM(eDOWNLOADFAILEDREASON, CANCELED, UNKNOWN, FETCHING_URL)

    using DownloadSuccessDelegate = std::function<void()>;
    using DownloadFailedDelegate = std::function<void(const std::string& reason)>;

    static constexpr std::string_view ENVIRONMENT_MEDIA_MOUNTED = "mounted";
    static constexpr std::string_view kObjectName = "OBBDownloader";

    static void Describe(Fields<OBBDownloader>& fields);

    /// The live one, made on an object of its own when there is none.
    static OBBDownloader& Instance();
    static bool IsInstanceNull() { return !m_Instance; }

    /// The expansion-file folder, or empty when the shared storage is not mounted.
    std::string GetExpansionFilePath();
    /// The main file's path when the file is there, else empty.
    std::string GetMainOBBPath();
    std::string GetPatchOBBPath(const std::string& expansionFilePath);

    /// Reports success at once when the main file is there; otherwise starts the downloader's screen, whose
    /// outcome arrives later.
    void DownloadOBB();

    // From the downloader.
    void DownloadCompleted();
    void DownloadFailed(const std::string& reason);

    DownloadSuccessDelegate m_DownloadSucceeded;
    DownloadFailedDelegate m_DownloadFailed;

    /// How many times the app's version code has been read.
    int IdentityReads() const { return m_IdentityReads; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void ReadIdentity();
    std::string ExpansionFileName(std::string_view kind, const std::string& folder) const;

    static inline Ref<OBBDownloader> m_Instance;

    std::string m_OBBPackage;
    int m_OBBVersion = 0;
    int m_IdentityReads = 0;
};

} // namespace plumette
