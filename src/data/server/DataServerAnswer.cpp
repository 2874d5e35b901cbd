/*
 * Splits the server's reply to a query into the client's location and one entry for each key that
 * the reply echoes from the query, and checks the signature of a single document. Parsing verifies
 * nothing, so the text of an entry has to pass IsSignedDocument before it is used.
 */
#include "data/server/DataServerAnswer.h"

#include "base/Encoding.h"
#include "base/Text.h"
#include "data/json/VeltoJson.h"

namespace plumette {
namespace {

std::string TextOf(const Value& value) {
    return value.GetOr(std::string());
}

/// The server signs one byte for each UTF-16 unit, with a question mark for all that is not ASCII.
std::string SignedBytes(std::string_view json) {
    std::string bytes;
    for (const char16_t unit : ToUtf16(json))
        bytes += unit > 127 ? '?' : static_cast<char>(unit);
    return bytes;
}

} // namespace

std::optional<DataServerAnswer> DataServerAnswer::Parse(std::string_view body) {
    const Value root = VeltoJson::jsonDecode(body);
    if (!VeltoJson::lastDecodeSuccessful())
        return std::nullopt;

    DataServerAnswer answer;
    if (const Value& location = root.Member("IPLocationInfo"); location.Is<ValueTable>()) {
        answer.country = TextOf(location.Member("country_iso_code"));
        answer.region = TextOf(location.Member("subdivision_1_name"));
    } else {
        answer.country = TextOf(root.Member("ClientCountryCode"));
    }
    for (const Value& key : root.Member("query").Member("s").GetOr(ValueList())) {
        Entry& entry = answer.entries.emplace_back();
        entry.key = TextOf(key);
        const Value& member = root.Member(entry.key);
        if (const auto* text = member.TryGet<std::string>())
            entry.text = *text;
        entry.error = TextOf(member.Member("error"));
    }
    return answer;
}

bool IsSignedDocument(std::string_view text, const RsaPublicKey& key) {
    // The length is given because a plain "\0" literal would make an empty separator. A text with
    // no NUL or with several does not yield two pieces and is refused.
    const auto pieces = Split(text, std::string_view("\0", 1));
    const auto signature = pieces.size() == 2 ? FromBase64(pieces[1]) : std::nullopt;
    return signature && key.Verify(SignedBytes(pieces[0]), *signature);
}

} // namespace plumette
