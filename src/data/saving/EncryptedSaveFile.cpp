/*
 * Reads the old unsigned save file into a table in memory. Load tries the usual path first, then
 * the external storage and the file set by SetFoundFile, and remembers the folder that gave text.
 * Later paths, including those that Delete uses, follow that folder, so Load must come before
 * Delete if the file may lie elsewhere.
 */
#include "data/saving/EncryptedSaveFile.h"

#include "base/Files.h"
#include "base/Text.h"
#include "data/json/VeltoJson.h"
#include "data/saving/AndroidFileStorage.h"
#include "data/saving/SaveManagerTelemetry.h"
#include "platform/device/DeviceInfo.h"
#include "platform/storage/Folders.h"

#include <fmt/format.h>

namespace plumette {
namespace fs = std::filesystem;

using SaveManagerTelemetry::eEventType;

EncryptedSaveFile::EncryptedSaveFile(std::string_view baseName)
    : EncryptedSaveFile("AppSaveFile", baseName) {}

EncryptedSaveFile::EncryptedSaveFile(std::string_view folder, std::string_view baseName)
    : m_FilePath(std::string(folder) + static_cast<char>(fs::path::preferred_separator)),
      m_Filename(std::string(baseName) + ".vsesf"),
      m_Hashname(std::string(baseName) + std::string(HASH_EXTENSION)) {}

// Once Load has found the file elsewhere, that folder replaces the usual one for both the data
// file and the hash.
fs::path EncryptedSaveFile::PathOf(const std::string& fileName) const {
    if (!m_ExternalFilePath.empty())
        return fs::path(m_ExternalFilePath) / fileName;
    return Folders::PersistentData() / (m_FilePath + fileName);
}

fs::path EncryptedSaveFile::FilePath() const {
    return PathOf(m_Filename);
}

fs::path EncryptedSaveFile::HashFilePath() const {
    return PathOf(m_Hashname);
}

std::optional<std::string> EncryptedSaveFile::ReadText(const fs::path& file, bool missingIsFailure) {
    if (!missingIsFailure && !Files::Exists(file))
        return std::nullopt;
    try {
        return Files::ReadOrThrow(file);
    } catch (const std::exception& failure) {
        SaveManagerTelemetry::SendException(LOG_TYPE, eEventType::SAVE_FILE_READ_EXCEPTION, failure);
        return std::nullopt;
    }
}

void EncryptedSaveFile::Load() {
    m_Hashtable.clear();
    m_LoadSucceeded = false;

    // Missing, unreadable and empty files all end up as empty text here, and so lead on to the
    // other places.
    std::string text = ReadText(FilePath(), false).value_or("");
    if (text.empty()) {
        // Not where this version looks for it: on the external storage, or wherever the store's search found
        // it.
        std::vector<fs::path> elsewhere;
        if (const auto external = AndroidFileStorage::ExternalFilesPath())
            elsewhere.push_back(fs::path(*external) / (m_FilePath + m_Filename));
        // Skips a found file at the path that was just tried.
        if (!m_FoundFile.empty() && m_FoundFile != FilePath())
            elsewhere.push_back(m_FoundFile);
        for (std::size_t i = 0; i < elsewhere.size() && text.empty(); ++i) {
            const fs::path& file = elsewhere[i];
            // A missing file is a failure only where nothing else is left to look.
            const bool last = i + 1 == elsewhere.size();
            text = ReadText(file, last).value_or("");
            if (!text.empty())
                m_ExternalFilePath = file.parent_path().string();
        }
    }

    // The mark is removed because the JSON reader does not skip it and would fail. Empty or broken
    // text decodes to null, which leaves the table empty and LoadSucceeded false without throwing;
    // a top level such as [1] throws.
    const Value document = VeltoJson::jsonDecode(WithoutByteOrderMark(text));
    if (document.Is<ValueTable>()) {
        m_Hashtable = *document.TryGet<ValueTable>();
        m_LoadSucceeded = true;
    } else if (!document.IsNull()) {
        throw std::runtime_error(
            fmt::format("The legacy save file (\"{0}\") does not hold a JSON object", FilePath().string()));
    }
}

void EncryptedSaveFile::Save() {
    throw std::logic_error("The legacy save file is never written");
}

// Changes the table in memory alone; the next Load discards it.
void EncryptedSaveFile::Save(std::string_view key, const Value& value) {
    m_Hashtable[std::string(key)] = value;
}

void EncryptedSaveFile::Remove(std::string_view key) {
    m_Hashtable.erase(key);
}

void EncryptedSaveFile::Delete() {
    Files::Remove(FilePath());
    Files::Remove(HashFilePath());
    // Comes last, so the values stay in memory if a removal throws.
    m_Hashtable.clear();
}

std::string EncryptedSaveFile::GetDeviceUniqueIdentifier() const {
    return DeviceInfo::Facts().uniqueId;
}

} // namespace plumette
