/*
 * Keeps accounts and their saved values in one SQLite database. Calls from other classes take the
 * mutex and then go through Run, which prepares, binds and steps one statement and returns its
 * rows as strings. Run and PublicIdOf do not lock: the mutex is not recursive, so they count on
 * the caller to hold it. A write must name both ids of an account, a read only the public one.
 */
#include "services/Accounts.h"

#include "base/Crypto.h"
#include "base/Encoding.h"

#include <sqlite3.h>

namespace plumette::services {
namespace {

using nlohmann::json;

sqlite3* Open(const std::filesystem::path& file) {
    sqlite3* database = nullptr;
    // A failed open normally still leaves a handle that carries the error, and the constructor's
    // first Run then throws with its message.
    sqlite3_open(file.c_str(), &database);
    return database;
}

/// The private id is the account's password, so it is not kept.
std::string Digest(const std::string& privateId) {
    return ToHex(Sha256(privateId));
}

} // namespace

Accounts::Accounts(const std::filesystem::path& file) : m_Database(Open(file), sqlite3_close) {
    Run("PRAGMA synchronous = OFF");
    Run("CREATE TABLE IF NOT EXISTS accounts (public_id TEXT PRIMARY KEY, digest TEXT UNIQUE)");
    Run("CREATE TABLE IF NOT EXISTS saves (public_id TEXT, table_name TEXT, key TEXT, value TEXT,"
        " PRIMARY KEY (public_id, table_name, key))");
}

std::vector<Accounts::Row> Accounts::Run(const char* sql, const Row& parameters) {
    sqlite3_stmt* statement = nullptr;
    int status = sqlite3_prepare_v2(m_Database.get(), sql, -1, &statement, nullptr);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);
    // SQLite counts parameters from 1, hence the increment first. SQLITE_STATIC makes no copy, so
    // `parameters` must outlive the statement, as it does here.
    for (int index = 0; const std::string& parameter : parameters)
        sqlite3_bind_text64(statement, ++index, parameter.data(), parameter.size(), SQLITE_STATIC,
                            SQLITE_UTF8);

    std::vector<Row> rows;
    // A failed prepare leaves the statement null, so the loop is skipped and the status throws
    // below.
    while (statement && (status = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
    }
    if (status != SQLITE_DONE)
        throw std::runtime_error(std::string("The accounts cannot be used: ") +
                                 sqlite3_errmsg(m_Database.get()));
    return rows;
}

std::string Accounts::PublicIdOf(const std::string& privateId) {
    const auto rows = Run("SELECT public_id FROM accounts WHERE digest = ?", {Digest(privateId)});
    return rows.empty() ? "" : rows[0][0];
}

std::string Accounts::Validate(const std::string& privateId, bool canAssignNewId) {
    const std::lock_guard lock(m_Mutex);
    // For a known private id the UNIQUE digest makes this do nothing: the fresh id is dropped and
    // the account keeps its old one.
    if (canAssignNewId && !privateId.empty())
        Run("INSERT OR IGNORE INTO accounts VALUES (?, ?)", {NewGuid(), Digest(privateId)});
    return PublicIdOf(privateId);
}

bool Accounts::Exists(const std::string& publicId) {
    const std::lock_guard lock(m_Mutex);
    return !Run("SELECT 1 FROM accounts WHERE public_id = ?", {publicId}).empty();
}

json Accounts::Read(const std::string& publicId, const json& table) {
    const std::lock_guard lock(m_Mutex);
    const std::string name = table.at("TableName");
    // An empty SaveKeys asks for the whole table. With coins and gems stored, asking for coins
    // gives coins alone, and asking for a key that is not stored gives no entry.
    std::map<std::string, std::string> askedTypes;
    for (const json& entry : table.at("SaveKeys"))
        askedTypes[entry.at("KeyName")] = entry.at("Type");

    // Only the client knows the types, so a read of the whole table gets none.
    json entries = json::array();
    for (const Row& row :
         Run("SELECT key, value FROM saves WHERE public_id = ? AND table_name = ?", {publicId, name})) {
        if (askedTypes.empty() || askedTypes.contains(row[0]))
            entries.push_back({{"KeyName", row[0]},
                               {"Type", askedTypes.empty() ? "UNKNOWN" : askedTypes[row[0]]},
                               {"Value", row[1]}});
    }
    return {{"TableName", name}, {"SaveKeys", entries}};
}

std::optional<json> Accounts::Update(const std::string& publicId, const std::string& privateId,
                                     const json& table) {
    const std::lock_guard lock(m_Mutex);
    // An unknown private id yields an empty public one, which an empty `publicId` would match,
    // hence the first test.
    if (publicId.empty() || PublicIdOf(privateId) != publicId)
        return std::nullopt;
    std::vector<Row> rows;
    // Each entry is converted before the first write, so a malformed one throws with nothing
    // stored.
    for (const json& entry : table.at("SaveKeys"))
        rows.push_back({publicId, table.at("TableName"), entry.at("KeyName"), entry.at("Value")});
    for (const Row& row : rows)
        Run("INSERT OR REPLACE INTO saves VALUES (?, ?, ?, ?)", row);
    return table;
}

} // namespace plumette::services
