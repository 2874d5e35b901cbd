/*
 * Keeps the answer for each key in a file of its own, under folders for the game version, the key,
 * the country and the region. Paths are worked out from the locale at each call, so a change of
 * country makes Read look elsewhere and leaves the older copies in place. Those folders also serve
 * as the record of the countries in which a key was fetched. Signatures are not checked here, and
 * file errors while reading, writing or deleting are logged, not thrown.
 */
#include "data/server/DataServerClientCache.h"

#include "base/Files.h"
#include "base/Log.h"
#include "data/server/DataServerClientLocale.h"
#include "framework/core/Veltolog.h"
#include "platform/AppInfo.h"
#include "platform/device/DeviceInfo.h"

namespace plumette {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view DEBUG_TAG = "DataServerClientCache";
constexpr std::string_view CACHE_FILE_EXTENSION = ".json";
/// In megabytes.
constexpr int MIN_REQUIRED_DISK_SPACE = 5;

// Catches system errors only, which include those of std::filesystem; any other exception passes
// through.
void LoggingFailure(std::string_view format, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::system_error& failure) {
        Veltolog::LogExceptionFormat(DEBUG_TAG, format, failure.what());
    }
}

} // namespace

// The locale is held by reference and must outlive the cache.
DataServerClientCache::DataServerClientCache(fs::path root, DataServerClientLocale& locale)
    : m_Locale(locale), m_Path(std::move(root)) {
    if (m_Path.empty())
        throw std::invalid_argument("Path cannot be null/empty.");
    // The folder has to exist before it is searched for drafts.
    Create(m_Path);
    RemoveDrafts();
}

void DataServerClientCache::RemoveDrafts() const {
    std::error_code error;
    // The error code keeps a folder that cannot be read from throwing; the search then just ends.
    for (auto entry = fs::recursive_directory_iterator(m_Path, error);
         !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        // VERSION/KEY/COUNTRY/REGION/NAME.tmp, where NAME is the key's answer or its debug copy.
        const fs::path inner = entry->path().lexically_relative(m_Path);
        // For VERSION/shop/DE/REGION/shop.json.tmp there are five parts and parts[1] is "shop", so
        // only drafts of "shop.json" and "shop.debug.json" are removed. Temporary files of other
        // names or at other depths are left alone.
        const std::vector<fs::path> parts(inner.begin(), inner.end());
        const auto file = parts.size() == 5 ? Files::DraftFor(entry->path()) : std::nullopt;
        if (!file)
            continue;
        const fs::path answer = fs::path(parts[1]).replace_extension(CACHE_FILE_EXTENSION);
        const fs::path name = file->filename();
        if (name == answer || name == fs::path(answer).replace_extension(".debug.json"))
            Files::RemoveDraft(*file);
    }
}

void DataServerClientCache::Create(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // The error is tested and not the return value, which is false as well when the folder already
    // exists.
    if (!error)
        return;
    constexpr std::string_view kMessage = "Could not create new directory.";
    // Whole megabytes, rounded down: 7,900,000 bytes give 7. At 5 or less the message reports the
    // space, as a full disk is the likely cause.
    const std::int64_t freeMegabytes = DeviceInfo::FreeBytes() >> 20;
    if (freeMegabytes > MIN_REQUIRED_DISK_SPACE)
        Veltolog::LogException(DEBUG_TAG, kMessage);
    else
        Veltolog::LogExceptionFormat(DEBUG_TAG, "{0} Available disk space: {1} MB.", kMessage, freeMegabytes);
}

fs::path DataServerClientCache::KeyFolder(std::string_view key) const {
    // Only files of the running version are ever looked up.
    return m_Path / AppInfo::kVersion / key;
}

fs::path DataServerClientCache::GetFilePath(std::string_view key) const {
    if (key.empty())
        return {};
    // A dot in the key counts as an extension, so "shop.v2" is stored as "shop.json". It does not
    // collide with "shop.v3", because the key's folder keeps the full name.
    return KeyFolder(key) / m_Locale.CountryCode() / m_Locale.RegionCode() /
           fs::path(key).replace_extension(CACHE_FILE_EXTENSION);
}

std::string DataServerClientCache::Read(std::string_view key) const {
    std::string text;
    // If reading fails, the text stays empty, just as for a missing file.
    if (const fs::path file = GetFilePath(key); Files::Exists(file))
        LoggingFailure("Unable to read config from disk: {0}", [&] { text = Files::ReadOrThrow(file); });
    return text;
}

void DataServerClientCache::Write(std::string_view key, std::string_view text) const {
    LoggingFailure("Unable to save config to disk: {0}", [&] {
        // Both steps share one guard, so a system error while deleting the legacy file skips the
        // write as well.
        DeleteLegacyFile(key);
        Files::Write(GetFilePath(key), text);
    });
}

void DataServerClientCache::Delete(std::string_view key) const {
    if (key.empty())
        return Log::Error("Unable to delete config from disk. Key: {}", key);
    LoggingFailure("Unable to delete config from disk: {0}", [&] {
        DeleteLegacyFile(key);
        if (const fs::path file = GetFilePath(key); Files::Exists(file))
            Files::Remove(file);
    });
}

void DataServerClientCache::Delete() const {
    try {
        // Removes the root itself, with the files of all versions, keys and countries.
        Files::Remove(m_Path);
    } catch (const std::system_error& failure) {
        Log::Write(LogLevel::Exception, failure.what());
    }
}

void DataServerClientCache::DeleteLegacyFile(std::string_view key) const {
    if (const fs::path file = GetLegacyFilePath(key); Files::Exists(file))
        Files::Remove(file);
}

std::vector<fs::path> DataServerClientCache::GetAllFilePaths(std::string_view key) const {
    std::vector<fs::path> files;
    std::error_code missing;
    // A key that was never cached has no folder; the error code then turns the loop into an empty
    // one.
    for (const auto& entry : fs::recursive_directory_iterator(KeyFolder(key), missing)) {
        // Matches debug copies too, since the extension of "shop.debug.json" is ".json".
        if (entry.path().extension() == CACHE_FILE_EXTENSION)
            files.push_back(entry.path());
    }
    return files;
}

std::vector<std::string> DataServerClientCache::GetUsedCountryCodes(std::string_view key) const {
    std::vector<std::string> codes;
    // From shop/DE/REGION/shop.json, two steps up lead to "DE". A country appears once for each
    // file, so it can be repeated.
    for (const fs::path& file : GetAllFilePaths(key))
        codes.push_back(file.parent_path().parent_path().filename());
    return codes;
}

} // namespace plumette
