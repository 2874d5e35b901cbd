#pragma once

#include "base/Crypto.h"
#include "services/ServedFolders.h"
#include "services/Services.h"

#include <nlohmann/json.hpp>

namespace plumette::services {

/// Answers queries for configuration documents from KEY.json files, in which "{origin}" stands for the
/// services' address. The "ABTest" document is made up for each player.
class DataServer {
public:
    DataServer(ServedFolders documents, RsaPrivateKey key, std::string origin)
        : m_Documents(std::move(documents)), m_Key(std::move(key)), m_Origin(std::move(origin)) {}

    /// Takes the query's "s" and "ab". Throws nlohmann::json::exception when they are malformed.
    nlohmann::json Answer(const std::string& keys, const std::string& player,
                          const Behaviour& behaviour) const;

private:
    nlohmann::json UserGroups(const nlohmann::json& player, const Behaviour& behaviour) const;
    nlohmann::json Member(std::string text, std::string_view clientHash, bool forge) const;

    ServedFolders m_Documents;
    RsaPrivateKey m_Key;
    std::string m_Origin;
};

} // namespace plumette::services
