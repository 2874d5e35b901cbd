#pragma once

#include <string>
#include <vector>

namespace plumette {

namespace CountryCodes {

inline constexpr std::string_view UNKNOWN = "XX";
inline constexpr std::string_view WILDCARD = "*";
/// Where the European rules of data protection apply.
inline constexpr std::string_view GDPR[] = {
    "AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GB", "GR", "HR", "HU", "IE", "IT",
    "LT", "LU", "LV", "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK", "GF", "GP", "ME", "MF", "MQ", "RE",
    "YT", "AX", "GI", "AI", "AW", "BL", "BM", "CW", "FK", "GL", "GS", "IO", "KY", "MS", "NC", "PF", "PM",
    "PN", "SH", "SX", "TC", "TF", "VG", "WF", "AD", "LI", "MC", "SM", "VA", "GG", "JE"};

} // namespace CountryCodes

/// The player's country and region as the data server last reported them, in this run or an earlier one.
/// Both become folder names of the cache, so one that cannot be a folder's name counts as unknown.
class DataServerClientLocale {
public:
    std::string CountryCode() { return m_CountryCode.Get(); }
    void SetCountryCode(std::string_view code) { m_CountryCode.Set(code); }
    std::string RegionCode() { return m_RegionCode.Get(); }
    void SetRegionCode(std::string_view code) { m_RegionCode.Set(code); }

    static bool IsGdprComplianceRequired(std::string_view code);
    static bool IsGdprComplianceRequired(const std::vector<std::string>& codes);
    static bool IsUnknownCountryCode(std::string_view code) { return code == CountryCodes::UNKNOWN; }

private:
    struct StoredCode {
        std::string Get();
        void Set(std::string_view newCode);

        std::string_view saveKey;
        std::string code{};
    };

    StoredCode m_CountryCode{"LastKnownCountryCode"};
    StoredCode m_RegionCode{"LastKnownRegionCode"};
};

} // namespace plumette
