#pragma once

#include "data/saving/ISaveFile.h"

#include <optional>

namespace plumette {

/// The save file of earlier versions: a JSON object of secure values, unsigned, at
/// `<persistent data>/SaveManager/appSaveFile.vsesf`, with an old hash ".sfh" beside it. It is only read, to
/// be moved into the signed file, and then deleted.
class EncryptedSaveFile : public ISaveFile {
public:
    static constexpr std::string_view LOG_TYPE = "EncryptedSaveFile";
    static constexpr std::string_view HASH_EXTENSION = ".sfh";

    explicit EncryptedSaveFile(std::string_view baseName);
    EncryptedSaveFile(std::string_view folder, std::string_view baseName);

    /// A file found by the store's search, read when the reader's own paths hold none. Both its deletion and
    /// its reading then use its folder.
    void SetFoundFile(std::filesystem::path file) { m_FoundFile = std::move(file); }

    std::filesystem::path FilePath() const override;
    std::filesystem::path HashFilePath() const;

    /// Reads the file into memory. A read that fails is reported and leaves the table empty; a file whose top
    /// level is not an object throws. Use `LoadSucceeded` to tell an empty file from a failed read.
    void Load() override;
    /// Whether the latest Load read a file and decoded an object from it.
    bool LoadSucceeded() const { return m_LoadSucceeded; }
    /// The file is never written any more: this throws.
    void Save() override;

    const ValueTable& Data() const override { return m_Hashtable; }
    void Save(std::string_view key, const Value& value) override;
    void Remove(std::string_view key) override;

    /// A copy of the values.
    std::optional<ValueTable> CopyData() const { return m_Hashtable; }
    /// Deletes the data file and its hash, then starts empty. Throws when a file stays.
    void Delete();

    virtual std::string GetDeviceUniqueIdentifier() const;

private:
    std::optional<std::string> ReadText(const std::filesystem::path& file, bool missingIsFailure);
    std::filesystem::path PathOf(const std::string& fileName) const;

    ValueTable m_Hashtable;
    std::string m_FilePath;
    std::string m_Filename;
    std::string m_Hashname;
    std::string m_ExternalFilePath;
    std::filesystem::path m_FoundFile;
    bool m_LoadSucceeded = false;
};

} // namespace plumette
