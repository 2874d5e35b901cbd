/*
 * Parses, completes, compares and formats language tags. Parse reads the subtags into partly
 * filled parts, the constructor completes these from the shared reference data, and the ID is then
 * formatted from the completed parts. Locales compare by that ID, whereas languages and regions
 * compare by shared codes. The legacy helpers turn older underscore names into tags that Parse can
 * take.
 */
#include "content/localisation/locales/Locale.h"

#include "base/Text.h"
#include "content/localisation/locales/ReferenceData.h"
#include "engine/assets/DataNode.h"

#include <fmt/format.h>

namespace plumette {
namespace {

template <class Code>
bool IsSet(Code code) {
    return code != Code{};
}

// The fold runs from left to right and keeps the first name found, so the order of the arguments
// is the order of preference.
template <class... Codes>
std::string FirstName(Codes... codes) {
    std::string name;
    ((name = name.empty() && IsSet(codes) ? EnumName(codes) : name), ...);
    return name;
}

template <class T, class... Codes>
bool ShareCode(const T& a, const T& b, Codes T::*... codes) {
    // One set code in common is enough, even if others differ or are missing; this lets
    // ReferenceData find the full entry for a partial value. The relation is not transitive: EN
    // alone and ENG alone both equal an entry with both codes, but not each other.
    return ((IsSet(a.*codes) && a.*codes == b.*codes) || ...) ||
           !((IsSet(a.*codes) || IsSet(b.*codes)) || ...);
}

// A failed try leaves the code at None, whatever it held before.
template <class Code>
bool TryRead(Code& code, std::string_view subtag) {
    code = ParseEnum<Code>(ToUpper(subtag)).value_or(Code{});
    return IsSet(code);
}

} // namespace

std::string Language::GetTag() const {
    return ToLower(FirstName(Alpha2, Alpha3B, Alpha3T));
}

std::string Language::ToString() const {
    return fmt::format("Language (Alpha2={}, Alpha3B={}, Alpha3T={}, Name=\"{}\")", EnumName(Alpha2),
                       EnumName(Alpha3B), EnumName(Alpha3T), Name);
}

bool Language::operator==(const Language& other) const {
    return ShareCode(*this, other, &Language::Alpha2, &Language::Alpha3B, &Language::Alpha3T);
}

std::string Region::GetTag() const {
    // An enumerator cannot start with a digit, so numeric names carry an underscore: "_419"
    // becomes "419".
    return Replace(FirstName(Alpha2, Alpha3, Numeric), "_", "");
}

std::string Region::ToString() const {
    return fmt::format("Region (Alpha2={}, Alpha3={}, Name=\"{}\", Numeric={})", EnumName(Alpha2),
                       EnumName(Alpha3), Name, EnumName(Numeric));
}

bool Region::operator==(const Region& other) const {
    return ShareCode(*this, other, &Region::Alpha2, &Region::Alpha3, &Region::Numeric);
}

std::string Script::GetTag() const {
    const std::string name = FirstName(Alpha4);
    // Turns "HANT" into "Hant". The test for empty must come first, since front() needs a
    // character.
    return name.empty() ? name : name.front() + ToLower(name.substr(1));
}

std::string Script::ToString() const {
    return fmt::format("Script (Alpha4={}, Name=\"{}\")", EnumName(Alpha4), Name);
}

/// Shared by every locale. It is read at the first locale built, and again while any of its lists is empty.
const ReferenceData& Locale::Reference() {
    static ReferenceData data;
    if (!data.IsLoaded())
        data.Load();
    return data;
}

// The ID is built from the members, not the parameters, so m_ID must stay declared after the three
// parts. A language given only by a three-letter code thus gets a two-letter ID if its reference
// entry has one.
Locale::Locale(const Language& language, const Region& region, const Script& script)
    : m_Language(Reference().GetLanguage(language)), m_Region(Reference().GetRegion(region)),
      m_Script(Reference().GetScript(script)), m_ID(FormatLanguageTag(m_Language, m_Region, m_Script)) {
    // True only when all three codes are None; a name alone is not enough.
    if (language == Language{})
        throw std::invalid_argument("A locale needs a language");
}

std::optional<Locale> Locale::Parse(std::string_view value) {
    const auto [first, rest] = SplitOnce(value, "-");
    Language language;
    if (!TryRead(language.Alpha2, first))
        return std::nullopt;
    Region region;
    Script script;
    for (const std::string& subtag : Split(rest, "-", EmptyPieces::Drop)) {
        // Each subtag is tried as a script until one is found, then as a region. In "zh-Hant-TW",
        // "Hant" sets the script and "TW" the region; in "es-419", "419" fails as a script and as
        // a two-letter region, then matches as "_419".
        if (script == Script{} && TryRead(script.Alpha4, subtag))
            continue;
        if (region == Region{} && !TryRead(region.Alpha2, subtag))
            TryRead(region.Numeric, "_" + subtag);
    }
    return Locale(language, region, script);
}

std::string Locale::FormatLanguageTag(const Language& language, const Region& region, const Script& script) {
    std::vector subtags{language.GetTag(), script.GetTag(), region.GetTag()};
    // Without this, a missing script would leave a double hyphen: "en--US" instead of "en-US".
    std::erase(subtags, "");
    return Join(subtags, "-");
}

std::string Locale::ToString() const {
    return fmt::format("Locale (ID=\"{}\", Language={}, Region={}, Script={})", m_ID, m_Language.ToString(),
                       m_Region.ToString(), m_Script.ToString());
}

void ReadPlain(Locale& value, const DataNode& node) {
    const auto parsed = Locale::Parse(node.Text());
    // Fail must not return, because the value is dereferenced right after.
    if (!parsed)
        node.Fail("'" + node.Text() + "' is not a language tag");
    value = *parsed;
}

std::optional<std::string> LegacyLocaleUtility::GetProperLanguageString(std::string_view oldLanguageId) {
    if (IsBlank(oldLanguageId))
        return std::nullopt;
    // The special cases come before the general split: "ES_LA" gives "es-419", and Chinese keeps
    // its script but drops any region, so "ZH_TW" gives "zh". Otherwise "EN_US" gives "en-US",
    // "FR" gives "fr", and pieces after the second are ignored.
    const std::string id = ToLower(oldLanguageId);
    if (Contains(id, "es") && Contains(id, "la"))
        return "es-419";
    if (Contains(id, "zh"))
        return Contains(id, "hans") ? "zh-Hans" : Contains(id, "hant") ? "zh-Hant" : "zh";
    const std::vector<std::string> pieces = Split(id, "_");
    return pieces.size() < 2 ? id : pieces[0] + '-' + ToUpper(pieces[1]);
}

bool LegacyLocaleUtility::IsLegacyLanguageCode(std::string_view language) {
    return ParseEnum<LanguageCodes::ISO6391::Alpha2>(SplitOnce(language, "_").first).has_value();
}

} // namespace plumette
