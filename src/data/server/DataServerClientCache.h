#pragma once

#include <filesystem>
#include <vector>

namespace plumette {

class DataServerClientLocale;

/// The data server's answers on disk, as ROOT/VERSION/KEY/COUNTRY/REGION/KEY.json. File errors are logged
/// and go no further.
class DataServerClientCache {
public:
    /// `locale` must outlive the cache.
    DataServerClientCache(std::filesystem::path root, DataServerClientLocale& locale);

    static void Create(const std::filesystem::path& folder);

    /// Empty for an empty key.
    std::filesystem::path GetFilePath(std::string_view key) const;
    /// Where earlier versions of the game kept the answer.
    std::filesystem::path GetLegacyFilePath(std::string_view key) const { return m_Path / key; }

    /// Empty when there is no such file.
    std::string Read(std::string_view key) const;
    void Write(std::string_view key, std::string_view text) const;
    void Delete(std::string_view key) const;
    void Delete() const;

    /// The key's files, for every place that the player has been to.
    std::vector<std::filesystem::path> GetAllFilePaths(std::string_view key) const;
    /// The country of each of those files: the folder above its region's, so that an answer once fetched in a
    /// country with data-protection rules keeps the consent question asked wherever the player is now.
    std::vector<std::string> GetUsedCountryCodes(std::string_view key) const;

private:
    std::filesystem::path KeyFolder(std::string_view key) const;
    /// Removes the drafts that writes killed midway left of the answers and their debug copies, in every
    /// version's, key's and place's folder. A name of another form is not the cache's, and stays.
    void RemoveDrafts() const;
    void DeleteLegacyFile(std::string_view key) const;

    DataServerClientLocale& m_Locale;
    std::filesystem::path m_Path;
};

} // namespace plumette
