/*
 * Builds the paths of the app's main and patch expansion files, checks that the files exist, and
 * passes a download's outcome to two callbacks. Path lookups first fill in the package and
 * version, and an empty path stands for unmounted storage as well as for an absent file. A
 * download request succeeds at once when the main file is there and otherwise only logs. The two
 * outcome handlers are registered by name for messages.
 */
#include "content/expansion/OBBDownloader.h"

#include "base/Files.h"
#include "base/Format.h"
#include "base/Log.h"
#include "engine/scene/SceneObject.h"
#include "platform/AppInfo.h"
#include "platform/storage/Folders.h"

#include <fmt/format.h>

namespace plumette {
namespace {

/// The tablet's shared storage counts as mounted while its folder is there.
std::string ExternalStorageState() {
    // With an error code the check gives false instead of throwing, so a folder that cannot be
    // examined counts as removed.
    std::error_code ignored;
    return std::filesystem::is_directory(Folders::SharedStorage(), ignored) ? "mounted" : "removed";
}

} // namespace

void OBBDownloader::Describe(Fields<OBBDownloader>& fields) {
    fields.Method("DownloadCompleted", &OBBDownloader::DownloadCompleted);
    fields.Method("DownloadFailed", &OBBDownloader::DownloadFailed);
}

OBBDownloader& OBBDownloader::Instance() {
    // The new component is not taken from AddComponent: OnCreate sets the pointer that is returned
    // below, so it must have run by then.
    if (!m_Instance)
        SceneObject::Create(std::string(kObjectName))->AddComponent<OBBDownloader>();
    return *m_Instance;
}

void OBBDownloader::OnCreate() {
    m_Instance = this;
    Object().KeepAcrossLoads();
}

void OBBDownloader::OnDestroy() {
    // A component created later has taken over the pointer, and the end of the older one must not
    // clear it.
    if (m_Instance.Get() == this)
        m_Instance = nullptr;
}

void OBBDownloader::ReadIdentity() {
    // Version 0 means not read yet. After the first read of a version code other than 0, later
    // calls stop here.
    if (m_OBBVersion != 0)
        return;
    m_OBBPackage = std::string(AppInfo::kIdentifier);
    m_OBBVersion = AppInfo::kVersionCode;
    ++m_IdentityReads;
}

std::string OBBDownloader::GetExpansionFilePath() {
    ReadIdentity();
    if (ExternalStorageState() != ENVIRONMENT_MEDIA_MOUNTED)
        return "";
    return (Folders::SharedStorage() / "Android" / "obb" / m_OBBPackage).string();
}

std::string OBBDownloader::ExpansionFileName(std::string_view kind, const std::string& folder) const {
    // Needs ReadIdentity to have run. With kind "main", folder "/x", version 7 and package "a.b"
    // the result is "/x/main.7.a.b.obb".
    return fmt::format("{0}/{1}.{2}.{3}.obb", folder, kind, m_OBBVersion, m_OBBPackage);
}

std::string OBBDownloader::GetMainOBBPath() {
    const std::string folder = GetExpansionFilePath();
    if (folder.empty())
        return "";
    const std::string path = ExpansionFileName("main", folder);
    return Files::Exists(path) ? path : "";
}

std::string OBBDownloader::GetPatchOBBPath(const std::string& expansionFilePath) {
    // The folder comes from the caller, so nothing on this object may have read the package and
    // version yet.
    ReadIdentity();
    if (expansionFilePath.empty())
        return "";
    const std::string path = ExpansionFileName("patch", expansionFilePath);
    return Files::Exists(path) ? path : "";
}

void OBBDownloader::DownloadOBB() {
    if (!GetMainOBBPath().empty()) {
        if (m_DownloadSucceeded)
            m_DownloadSucceeded();
        return;
    }
    // The tablet has no downloader screen to start: as on a phone whose manifest lacks it, the start fails.
    Log::Error("Exception occurred while attempting to start DownloaderActivity - is the AndroidManifest.xml "
               "incorrect?");
    Log::Error("android.content.ActivityNotFoundException: no activity handles the expansion-file download");
}

void OBBDownloader::DownloadCompleted() {
    // Calling an empty std::function throws, so a callback that nobody has set is skipped.
    if (m_DownloadSucceeded)
        m_DownloadSucceeded();
}

void OBBDownloader::DownloadFailed(const std::string& reason) {
    // The reason arrives as an enumerator's number in text: "0" is CANCELED and "2" is
    // FETCHING_URL. Text that is no number is logged and then treated as 1, UNKNOWN, so the
    // callback is still told of the failure.
    const auto number = ParseInt(reason);
    if (!number)
        Log::Error("The expansion-file downloader gave the reason \"{}\", which is no number", reason);
    const std::string name = EnumName(static_cast<eDOWNLOADFAILEDREASON>(number.value_or(1)));
    if (m_DownloadFailed)
        m_DownloadFailed(name);
}

} // namespace plumette
