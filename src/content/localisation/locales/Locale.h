#pragma once

#include "base/Enum.h"

namespace plumette {

class DataNode;
class ReferenceData;

// The enumerators are generated from the standards' lists (tools/locales); ParseEnum finds one by name.
// Zero is None in each.
namespace LanguageCodes::ISO6391 {
enum class Alpha2 : int;
std::span<const Enumerator<Alpha2>> ListEnumerators(Alpha2);
} // namespace LanguageCodes::ISO6391
namespace LanguageCodes::ISO6392 {
enum class Alpha3B : int;
enum class Alpha3T : int;
std::span<const Enumerator<Alpha3B>> ListEnumerators(Alpha3B);
std::span<const Enumerator<Alpha3T>> ListEnumerators(Alpha3T);
} // namespace LanguageCodes::ISO6392
namespace RegionCodes::ISO31662 {
enum class Alpha2 : int;
enum class Alpha3 : int;
std::span<const Enumerator<Alpha2>> ListEnumerators(Alpha2);
std::span<const Enumerator<Alpha3>> ListEnumerators(Alpha3);
} // namespace RegionCodes::ISO31662
namespace RegionCodes::UNM49 {
enum class Numeric : int;
std::span<const Enumerator<Numeric>> ListEnumerators(Numeric);
} // namespace RegionCodes::UNM49
namespace ScriptCodes::ISO15924 {
enum class Alpha4 : int;
std::span<const Enumerator<Alpha4>> ListEnumerators(Alpha4);
} // namespace ScriptCodes::ISO15924

/// A language. Two are equal when they share a code, or when neither has any.
struct Language {
    LanguageCodes::ISO6391::Alpha2 Alpha2{};
    LanguageCodes::ISO6392::Alpha3B Alpha3B{};
    LanguageCodes::ISO6392::Alpha3T Alpha3T{};
    /// In English.
    std::string Name{};

    /// "en"; empty without a code.
    std::string GetTag() const;
    std::string ToString() const;
    bool operator==(const Language& other) const;
};

/// A country or a larger area. Equal in the same way as languages.
struct Region {
    RegionCodes::ISO31662::Alpha2 Alpha2{};
    RegionCodes::ISO31662::Alpha3 Alpha3{};
    RegionCodes::UNM49::Numeric Numeric{};
    std::string Name{};

    /// "US" or "419"; empty without a code.
    std::string GetTag() const;
    std::string ToString() const;
    bool operator==(const Region& other) const;
};

/// A writing system.
struct Script {
    ScriptCodes::ISO15924::Alpha4 Alpha4{};
    std::string Name{};

    /// "Hant"; empty without a code.
    std::string GetTag() const;
    std::string ToString() const;
    bool operator==(const Script& other) const { return Alpha4 == other.Alpha4; }
};

/// A language, perhaps with a script and a region. Data gives one as its tag, such as "zh-Hant-TW".
class Locale {
public:
    Locale() = default;
    /// Fills in the parts' other codes and names. Throws for a language without a code.
    explicit Locale(const Language& language, const Region& region = {}, const Script& script = {});

    /// Nothing unless the tag starts with a two-letter language. Unknown subtags are passed over.
    static std::optional<Locale> Parse(std::string_view value);
    static std::string FormatLanguageTag(const Language& language, const Region& region,
                                         const Script& script);

    const std::string& ID() const { return m_ID; }
    const Language& GetLanguage() const { return m_Language; }
    const Region& GetRegion() const { return m_Region; }
    const Script& GetScript() const { return m_Script; }

    std::string ToString() const;
    bool operator==(const Locale& other) const { return m_ID == other.m_ID; }

    /// The names and codes that complete a locale's parts.
    static const ReferenceData& Reference();

private:
    Language m_Language;
    Region m_Region;
    Script m_Script;
    std::string m_ID;
};

void ReadPlain(Locale& value, const DataNode& node);

/// The language names that older versions stored: "EN_US", "ES_LA".
namespace LegacyLocaleUtility {

/// The tag for such a name; nothing for a blank one.
std::optional<std::string> GetProperLanguageString(std::string_view oldLanguageId);
bool IsLegacyLanguageCode(std::string_view language);

} // namespace LegacyLocaleUtility
} // namespace plumette
