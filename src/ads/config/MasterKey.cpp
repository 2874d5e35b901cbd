/*
 * Reads ids and an expected hash from a text resource in the constructor, digests the ids in Load,
 * and compares the two in SecuritySignMatch, which cannot succeed until Load has run.
 */
#include "ads/config/MasterKey.h"

#include "base/Crypto.h"
#include "base/Encoding.h"
#include "base/Text.h"
#include "data/json/VeltoJson.h"
#include "engine/assets/Resources.h"

namespace plumette {

std::string AdKeyEncryption::Digest(std::string_view text, std::string_view salt) {
    // The salt goes on both sides: text "ab" with salt "x" is hashed as "xabx".
    return ToHex(Sha512(std::string(salt) + std::string(text) + std::string(salt)));
}

std::string AdKeyEncryption::SaltFor(std::string_view path) {
    return ToHex(Sha256(ToLower(path))).substr(0, 16);
}

MasterKey::MasterKey(std::string path) : m_Path(std::move(path)) {
    // The resource is named with or without its extension.
    std::string_view name = m_Path;
    if (name.ends_with(".json"))
        name.remove_suffix(5);
    const auto text = Resources::LoadText(name);
    if (!text)
        return;
    const Value record = VeltoJson::jsonDecode(*text);
    if (!record.Is<ValueTable>())
        return;
    KeyInfo info;
    if (const auto* ids = record.Member("ids").TryGet<ValueList>()) {
        for (const Value& id : *ids)
            info.ids.push_back(id.ToString());
    }
    if (const auto* hash = record.Member("hash").TryGet<std::string>())
        info.hash = *hash;
    m_Info = std::move(info);
}

void MasterKey::Load(std::string_view salt) {
    if (!m_Info)
        return;
    // The ids are joined in record order with no separator, so "12" and "3" are digested as "123".
    std::string joined;
    for (const std::string& id : m_Info->ids)
        joined += id;
    m_Digest = AdKeyEncryption::Digest(joined, salt);
}

bool MasterKey::SecuritySignMatch() const {
    // Before Load the digest is empty; the test for an empty hash keeps a record without one from
    // matching it.
    return m_Info && !m_Info->hash.empty() && m_Info->hash == m_Digest;
}

const std::vector<std::string>& MasterKey::AppKeys() const {
    static const std::vector<std::string> kNone;
    return m_Info ? m_Info->ids : kNone;
}

} // namespace plumette
