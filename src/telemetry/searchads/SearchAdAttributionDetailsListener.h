#pragma once

#include "base/Value.h"
#include "framework/core/Singleton.h"

#include <array>

namespace plumette {

class DynamicConfiguration;

/// Turns the install attribution of the other platform's search ads into user properties: the "iad-"
/// attributes, the limited-ad-tracking flag and a report of the attribution token to the studio network.
/// On this tablet no plug-in calls its entry points, so it only gives the attributes "Unknown" once, when
/// the analytics configuration has the switch on.
class SearchAdAttributionDetailsListener : public SingletonComponent<SearchAdAttributionDetailsListener> {
public:
    static constexpr std::array<std::string_view, 16> kAttributionKeys{
        "iad-adgroup-id",     "iad-adgroup-name",    "iad-attributes-version",
        "iad-attribution",    "iad-campaign-id",     "iad-campaign-name",
        "iad-click-date",     "iad-conversion-date", "iad-creative-id",
        "iad-creative-name",  "iad-keyword",         "iad-lineitem-id",
        "iad-lineitem-name",  "iad-org-name",        "iad-country-or-region",
        "iad-conversion-type"};
    static constexpr std::string_view kAdTrackingLimitedKey = "iad-adtracking-limited";
    static constexpr std::string_view kAttributionTokenSentKey = "AttributionTokenSent";
    static constexpr std::string_view kDefaultUserPropertiesSetKey = "DefaultUserPropertiesSet";

    static void Describe(Fields<SearchAdAttributionDetailsListener>& fields);

    /// Whether an attribution of this run said that the install came from a search ad.
    static bool UserClickOnSearchAd() { return m_UserClickedOnSearchAd; }
    static ValueTable CreateUserProperties(const Value& defaultValue);

    /// The attributes, and whether the user came from a search ad.
    Event<const ValueTable&, bool> Result;

    void OnServerResponseReceived(DynamicConfiguration& configuration);

    // The plug-in's entry points.
    void AdAttributionDetailsJson(const std::string& attributionJson);
    void AttributionTokenReceived(const std::string& token);
    void UserLimitedAdTracking(const std::string& adTrackingLimited);

    /// Throw std::invalid_argument for a missing argument.
    static std::vector<std::string> GetKeysForValue(const ValueTable* dictionary, const Value& value);
    static void RemoveKeys(ValueTable* dictionary, const std::vector<std::string>* keys);

    void Clear() override;

protected:
    void Initialize() override;

private:
    static inline bool m_UserClickedOnSearchAd = false;
};

} // namespace plumette
