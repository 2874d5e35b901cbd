/*
 * Builds the reply to a query: each asked key gets a signed document, a note that the client's
 * copy is current, or an error. Answer first settles the player's test groups, which decide both
 * the made-up document and whether the variant's folder is searched. Member then hashes and signs
 * each text that was found.
 */
#include "services/DataServer.h"

#include "base/Encoding.h"
#include "base/Text.h"

namespace plumette::services {

using nlohmann::json;
namespace fs = std::filesystem;

json DataServer::Answer(const std::string& keys, const std::string& player,
                        const Behaviour& behaviour) const {
    const json groups = UserGroups(player.empty() ? json::object() : json::parse(player), behaviour);
    json answer{{"query", {{"s", json::array()}}},
                {"IPLocationInfo",
                 {{"country_iso_code", behaviour.country}, {"subdivision_1_name", behaviour.region}}}};

    for (const auto& asked : json::parse(keys).get<std::vector<std::string>>()) {
        const auto [keyView, hash] = SplitOnce(asked, ":");
        const std::string key(keyView), file = key + ".json";
        std::optional<std::string> text;
        if (key == "ABTest")
            text = json{{"UserGroups", groups}}.dump();
        // With test T and variant B, an eligible player who asks for Shop gets T/B/Shop.json if
        // there is one, or else Shop.json.
        if (!text && !groups.empty())
            text = m_Documents.Read(fs::path(behaviour.test) / behaviour.variant / file);
        if (!text)
            text = m_Documents.Read(file);

        answer["query"]["s"].push_back(key);
        answer[key] = text ? Member(*text, hash, behaviour.fault == Behaviour::Fault::WrongSignature)
                           : json{{"error", "There is no such document"}};
    }
    return answer;
}

json DataServer::UserGroups(const json& player, const Behaviour& behaviour) const {
    json groups = json::array();
    if (!behaviour.test.empty() && !behaviour.variant.empty() && player.value("IsUserEligible", false))
        groups.push_back({{"Name", behaviour.test},
                          {"Variant", behaviour.variant},
                          {"Configs", m_Documents.Stems(fs::path(behaviour.test) / behaviour.variant)}});
    return groups;
}

json DataServer::Member(std::string text, std::string_view clientHash, bool forge) const {
    text = Replace(text, "{origin}", m_Origin);
    // Parsed without exceptions, because the caller takes a JSON exception to mean that the
    // request was malformed, not the file.
    auto document = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!document.is_object())
        return {{"error", "The document is no JSON object"}};
    // Taken after the address is filled in, so a document that names it counts as changed when the
    // port does, and before the hash itself is added.
    const std::string hash = ToHex(Md5(text));
    if (hash == clientHash)
        return ":hash:same";

    document[":hash"] = hash;
    // Clients check one byte for each character, so everything else is escaped.
    text = document.dump(-1, ' ', true);
    // The signature covers exactly the bytes before the NUL, which cannot occur earlier because
    // dump escapes it. A forged one signs an extra space, so it is well formed but does not match.
    return text + '\0' + ToBase64(m_Key.Sign(forge ? text + " " : text));
}

} // namespace plumette::services
