#pragma once

#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>

struct sqlite3;

namespace plumette::services {

/// The cloud accounts and their saved values. Safe to use from several threads.
class Accounts {
public:
    explicit Accounts(const std::filesystem::path& file);

    /// The public id that belongs to the private one: a new one if need be and allowed, else empty.
    std::string Validate(const std::string& privateId, bool canAssignNewId);
    bool Exists(const std::string& publicId);

    // These take and give tables, and throw nlohmann::json::exception at a malformed one.
    nlohmann::json Read(const std::string& publicId, const nlohmann::json& table);
    /// Nothing when the two ids do not belong together.
    std::optional<nlohmann::json> Update(const std::string& publicId, const std::string& privateId,
                                         const nlohmann::json& table);

private:
    using Row = std::vector<std::string>;

    std::vector<Row> Run(const char* sql, const Row& parameters = {});
    std::string PublicIdOf(const std::string& privateId);

    std::mutex m_Mutex;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_Database;
};

} // namespace plumette::services
