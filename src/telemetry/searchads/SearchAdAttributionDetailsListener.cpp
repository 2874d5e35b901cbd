/*
 * Turns search-ad attribution into user properties. When the configuration's server response
 * arrives, the attributes are set to "Unknown" once per save, provided that the switch is on.
 * Attribution JSON that arrives through the named entry points is unpacked, stripped of unusable
 * entries and pushed as properties, and Result is raised if it credits a search ad. The token and
 * the tracking flag are passed on without a look at the switch.
 */
#include "telemetry/searchads/SearchAdAttributionDetailsListener.h"

#include "base/Format.h"
#include "base/Log.h"
#include "crosspromo/network/VeltoNetworkTelemetry.h"
#include "data/json/VeltoJson.h"
#include "data/saving/SaveManager.h"
#include "telemetry/core/VeltoTelemetry.h"
#include "telemetry/core/VeltoTelemetryWrapperConfiguration.h"

namespace plumette {
namespace {

// Read from the configuration at each call, so a newly loaded document counts from the next call
// on.
bool IsSwitchedOn() {
    return VeltoTelemetry::Configuration().IsSearchAdAttributesEnabled;
}

// The flag may come as a JSON boolean or as text. Text that ParseBool cannot read, and values of
// other types, count as false.
bool ReadsTrue(const Value& value) {
    if (const auto* flag = value.TryGet<bool>())
        return *flag;
    if (const auto* text = value.TryGet<std::string>())
        return ParseBool(*text).value_or(false);
    return false;
}

} // namespace

// These names are how outside callers find the entry points, so renaming a method must leave its
// string alone.
void SearchAdAttributionDetailsListener::Describe(Fields<SearchAdAttributionDetailsListener>& fields) {
    using Self = SearchAdAttributionDetailsListener;
    fields.Method("AdAttributionDetailsJson", &Self::AdAttributionDetailsJson);
    fields.Method("AttributionTokenReceived", &Self::AttributionTokenReceived);
    fields.Method("UserLimitedAdTracking", &Self::UserLimitedAdTracking);
}

void SearchAdAttributionDetailsListener::Initialize() {
    SingletonComponent::Initialize();
    auto& configuration = VeltoTelemetry::Configuration();
    // Subscribes before looking for a response that has already come. The handler removes its own
    // subscription, so in the reverse order the direct call would have nothing to remove and the
    // later one would stay in place.
    configuration.ServerResponseReceived.Add(this,
                                             &SearchAdAttributionDetailsListener::OnServerResponseReceived);
    if (configuration.DidReceiveServerResponse())
        OnServerResponseReceived(configuration);
}

void SearchAdAttributionDetailsListener::Clear() {
    SingletonComponent::Clear();
    // Undoes the subscription made in Initialize, so that the configuration does not call a
    // component that has been cleared.
    VeltoTelemetry::Configuration().ServerResponseReceived.RemoveAll(this);
}

ValueTable SearchAdAttributionDetailsListener::CreateUserProperties(const Value& defaultValue) {
    ValueTable properties;
    for (const std::string_view key : kAttributionKeys)
        properties[std::string(key)] = defaultValue;
    return properties;
}

void SearchAdAttributionDetailsListener::OnServerResponseReceived(DynamicConfiguration& configuration) {
    // Removed before the checks, so one response is handled even if the switch is off; a later
    // response that turns it on does not set the defaults until the component is initialized
    // again.
    configuration.ServerResponseReceived.Remove(
        this, &SearchAdAttributionDetailsListener::OnServerResponseReceived);
    SaveManager& store = SaveManager::Instance();
    // The defaults must not replace real attributes, so they are skipped once a token is recorded
    // as sent or they have been set before. Both flags live in the save and hold across runs.
    if (!IsSwitchedOn() || store.Load(kAttributionTokenSentKey, false) ||
        store.Load(kDefaultUserPropertiesSetKey, false))
        return;
    VeltoTelemetry::SetUserProperties(CreateUserProperties("Unknown"));
    store.Save(kDefaultUserPropertiesSetKey, true);
}

void SearchAdAttributionDetailsListener::AdAttributionDetailsJson(const std::string& attributionJson) {
    // An empty text and a switch that is off share this exit and its message.
    if (attributionJson.empty() || !IsSwitchedOn()) {
        Log::Message("Attribution Details were null!");
        return;
    }
    const Value document = VeltoJson::jsonDecode(attributionJson);
    const auto* members = document.TryGet<ValueTable>();
    if (!members) {
        Log::Warning("Could not decode attributionJason data");
        return;
    }
    // The expected shape is one outer member whose key is the version and whose value is the table
    // of attributes, as in {"v1": {"iad-attribution": "true"}}. With none or several, there is no
    // telling which one to use.
    if (members->size() != 1) {
        Log::Warning("Unknown Search Ad Attribution Data format: {}", attributionJson);
        return;
    }
    const auto& [version, data] = *members->begin();
    const auto* found = data.TryGet<ValueTable>();
    if (!found) {
        Log::Warning("Attribution Data is null!");
        return;
    }
    // A copy, because the decoded document is const and entries are about to be removed. What is
    // left goes to both the user properties and the listeners of Result.
    ValueTable attributes = *found;
    const auto nulls = GetKeysForValue(&attributes, Value());
    RemoveKeys(&attributes, &nulls);
    const auto empties = GetKeysForValue(&attributes, Value(""));
    RemoveKeys(&attributes, &empties);

    VeltoTelemetry::SetUserProperties(attributes);
    // Set after the attributes, so the outer key wins over an entry of the same name inside the
    // data.
    VeltoTelemetry::SetUserProperty("iad-attributes-version", version);
    VeltoTelemetry::UpdateUserProperties();
    if (const Value* attribution = attributes.Find("iad-attribution");
        attribution && ReadsTrue(*attribution)) {
        // The flag is static and so outlasts this component. It is set before Result is raised, so
        // listeners that ask UserClickOnSearchAd already get true.
        m_UserClickedOnSearchAd = true;
        Result(attributes, true);
    }
}

void SearchAdAttributionDetailsListener::AttributionTokenReceived(const std::string& token) {
    VeltoNetworkTelemetry::PostAttributionTokenEvent(token);
}

void SearchAdAttributionDetailsListener::UserLimitedAdTracking(const std::string& adTrackingLimited) {
    VeltoTelemetry::SetUserProperty(kAdTrackingLimitedKey, adTrackingLimited);
    VeltoTelemetry::UpdateUserProperties();
    Log::Message("SearchAdAttributionDetailsListener: User has limited ad tracking.");
}

// Collects the keys rather than erasing at once, so the table is not changed while it is being
// walked; RemoveKeys does the erasing afterwards.
std::vector<std::string> SearchAdAttributionDetailsListener::GetKeysForValue(const ValueTable* dictionary,
                                                                             const Value& value) {
    if (!dictionary)
        throw std::invalid_argument("dictionary");
    std::vector<std::string> keys;
    for (const auto& [key, entry] : *dictionary)
        if (entry == value)
            keys.push_back(key);
    return keys;
}

void SearchAdAttributionDetailsListener::RemoveKeys(ValueTable* dictionary,
                                                    const std::vector<std::string>* keys) {
    if (!dictionary)
        throw std::invalid_argument("dictionary");
    if (!keys)
        throw std::invalid_argument("keys");
    for (const std::string& key : *keys)
        dictionary->erase(key);
}

} // namespace plumette
