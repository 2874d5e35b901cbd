/*
 * Decides which override tables of a configuration document take effect. CreateInstance turns a
 * filter name into one of the filter kinds, and Process walks that filter's entries in order,
 * tests each through Applies and passes the "Overrides" of those that hold back to the
 * configuration. The conditions come from the entry itself and are compared with the clock, the
 * system version, the player's location, the save store or the device's status. Only the internal
 * device filter keeps state between calls, because its answer can change after the entries were
 * judged.
 */
#include "data/config/ConfigurationFilter.h"

#include "base/Text.h"
#include "data/config/FilterableConfiguration.h"
#include "data/saving/SaveManager.h"
#include "data/server/DataServerClient.h"
#include "framework/core/Veltolog.h"
#include "framework/extensions/Lookups.h"
#include "native/device/Device.h"
#include "native/device/HardwareManager.h"
#include "platform/device/Clock.h"

namespace plumette {
namespace {

/// Holds from "StartTime" to "EndTime", both in UTC and both optional.
class DateTimeFilter : public ConfigurationFilter {
    bool AreRequirementsMet(const ValueTable& entry) override {
        // One reading of the clock serves both bounds and also stands in for a bound that Read
        // could not give, which then always passes. Both ends are inclusive: with only an
        // "EndTime" of 12:00:00 the entry holds at exactly 12:00:00 and no longer at 12:00:01.
        const DateTime now = Clock::UtcNow();
        return Read(entry, "StartTime").value_or(now) <= now && now <= Read(entry, "EndTime").value_or(now);
    }

    // Gives nothing both for an absent key, silently, and for a text that does not parse, with a
    // warning.
    static std::optional<DateTime> Read(const ValueTable& entry, std::string_view key) {
        if (!entry.contains(key))
            return std::nullopt;
        const std::string text = GetValue(entry, key, "");
        const auto time = DateTime::ParseExact(text, DateTime::kInvariantPattern);
        if (!time)
            Veltolog::LogWarningFormat(
                "DateTimeFilter",
                "Unable to parse a date time to the format '{0}'. The parse was attempted on '{1}'. "
                "Returning UTC Time instead of config filter value.",
                DateTime::kInvariantPattern, text);
        return time;
    }
};

/// Holds when the system's version passes every test that the entry names.
class OSVersionFilter : public ConfigurationFilter {
    bool AreRequirementsMet(const ValueTable& entry) override {
        const std::string device = HardwareManager::Instance().GetOSVersion();
        // A test that the entry leaves out passes, so an entry that names none of them holds on
        // every version.
        const auto passes = [&](std::string_view key, auto comparison) {
            return !entry.contains(key) || Compare(device, GetValue(entry, key, ""), comparison);
        };
        // The list is matched as exact text, unlike the four bounds, which compare parsed
        // versions: "9" in the list does not match a device that reports "9.0". A list that is
        // present but empty matches nothing, so the entry fails.
        const bool isListed =
            std::ranges::count(GetValue<ValueList>(entry, "AnyOSVersion"), device, &Value::ToString);
        return (isListed || !entry.contains("AnyOSVersion")) && passes("GreaterThan", std::greater()) &&
               passes("GreaterThanOrEqual", std::greater_equal()) && passes("LessThan", std::less()) &&
               passes("LessThanOrEqual", std::less_equal());
    }

    // The device is the left operand, so a "GreaterThan" of "9.0" holds on 10.0. A target that is
    // empty or does not parse fails its test, and with it the whole entry.
    static bool Compare(const std::string& deviceText, const std::string& targetText, auto comparison) {
        if (targetText.empty())
            return false;
        // Both texts are parsed before either is checked, so that one call can log both failures.
        const auto device = Parse(deviceText), target = Parse(targetText);
        if (!device)
            Veltolog::LogErrorFormat("OSVersionFilter", "Unable to parse Hardware Manager OS version: {0}",
                                     deviceText);
        if (!target)
            Veltolog::LogErrorFormat("OSVersionFilter", "Unable to parse target OS version: {0}", targetText);
        return device && target && comparison(*device, *target);
    }

    static std::optional<Version> Parse(const std::string& text) {
        // A bare major number gets a minor part: "10" is parsed as "10.0", while "8.1.2" is passed
        // on as it stands.
        return Version::Parse(Contains(text, ".") ? text : text + ".0");
    }
};

/// Holds in the listed "Countries", narrowed to "Regions" when there are any.
class RegionFilter : public ConfigurationFilter {
    bool AreRequirementsMet(const ValueTable& entry) override {
        const std::string country = DataServerClient::ClientCountryCode();
        const std::string region = DataServerClient::ClientRegionCode();

        const auto countries = GetValue<ValueList>(entry, "Countries");
        const auto regions = GetValue<ValueList>(entry, "Regions");
        const auto lists = [](const ValueList& codes, const Value& code) {
            return std::ranges::count(codes, code) > 0;
        };
        // A wildcard country settles the matter before the client's country is looked at, and the
        // regions are then ignored. Otherwise an unknown country never matches, even if the list
        // names that code. With "Countries" ["US"] and "Regions" ["CA"], a client in US/CA passes
        // and one in US/NY does not; without regions both pass.
        return lists(countries, CountryCodes::WILDCARD) ||
               (country != CountryCodes::UNKNOWN && lists(countries, country) &&
                (regions.empty() || lists(regions, region) || lists(regions, CountryCodes::WILDCARD)));
    }
};

// The kind in which a stored value is compared with the expected one. Boost's macro also records
// the names for reflection, which a plain enum would not.
BOOST_DEFINE_ENUM_CLASS(eValueTypes, INT, FLOAT, BOOL, STRING)

/// Holds when one of "AnyKeyValuePairs" and each of "AllKeyValuePairs" is what the save store has.
class SaveManagerFilter : public ConfigurationFilter {
    bool AreRequirementsMet(const ValueTable& entry) override {
        const auto any = GetValue<ValueList>(entry, "AnyKeyValuePairs");
        const auto all = GetValue<ValueList>(entry, "AllKeyValuePairs");
        const auto isPresent = std::views::filter(std::not_fn(&Value::IsNull));
        // An entry with two empty lists never holds, and one empty list alone demands nothing.
        // Emptiness is judged before nulls are dropped, so an "AnyKeyValuePairs" of nothing but
        // nulls fails, while an "AllKeyValuePairs" of nothing but nulls passes.
        return !(any.empty() && all.empty()) &&
               (any.empty() || std::ranges::any_of(any | isPresent, IsStored)) &&
               std::ranges::all_of(all | isPresent, IsStored);
    }

    static bool IsStored(const Value& element) {
        constexpr std::string_view kExpected = "ExpectedValue";
        const auto& pair = element.As<ValueTable>();
        const std::string key = GetValue(pair, "Key", "");
        const SaveManager& store = SaveManager::Instance();
        // Has to come before the comparison: Load is given a default, so an absent key could
        // otherwise pass for a stored 0 or false.
        if (!store.ContainsKey(key) && !store.ContainsEncryptedKey(key))
            return false;
        // A pair without a "ValueType" is compared as INT, and one without an "ExpectedValue" is
        // compared with 0, 0.0 or false. Floats must be exactly equal; there is no tolerance.
        switch (GetValue(pair, "ValueType", eValueTypes::INT)) {
        case eValueTypes::INT: return store.Load(key, 0) == GetValue(pair, kExpected, 0);
        case eValueTypes::FLOAT: return store.Load(key, 0.0f) == GetValue(pair, kExpected, 0.0f);
        case eValueTypes::BOOL: return store.Load(key, false) == GetValue(pair, kExpected, false);
        default: return ValueEquals(pair, kExpected, store.Load(key, ""));
        }
    }
};

/// Holds on a staff device. Finding that out may take a while; the document is then loaded again.
class InternalDeviceFilter : public ConfigurationFilter {
public:
    InternalDeviceFilter() {
        // Subscribes before asking, so that an answer given during UpdateStatus is not missed.
        // Such an early answer loads nothing, as no configuration is known yet, and the entries
        // are judged by the fresh status anyway.
        Device::FileRequestComplete().Add(this, &InternalDeviceFilter::OnDeviceChecked);
        Device::UpdateStatus();
    }

    void Process(FilterableConfiguration& configuration, const Value& content) override {
        // Kept before the entries are tested, because OnDeviceChecked needs it to load the
        // document again.
        m_Configuration = &configuration;
        ConfigurationFilter::Process(configuration, content);
    }

private:
    bool AreRequirementsMet(const ValueTable&) override {
        // Records the status that the entries were judged by, so that OnDeviceChecked loads again
        // only if the outcome could differ.
        return m_PreviousInternalDeviceState = Device::IsInternal();
    }

    void OnDeviceChecked() {
        // One answer is enough. This must precede Load, which can destroy this filter; nothing of
        // it may be touched afterwards.
        Device::FileRequestComplete().RemoveAll(this);
        // Loading replaces the configuration's filters, this one included.
        if (m_Configuration && Device::IsInternal() != m_PreviousInternalDeviceState)
            m_Configuration->Load();
    }

    Ref<FilterableConfiguration> m_Configuration;
    bool m_PreviousInternalDeviceState = Device::IsInternal();
};

} // namespace

// Names are matched exactly, including case. A new kind of filter can be requested by a document
// only once it is listed here.
std::unique_ptr<ConfigurationFilter> ConfigurationFilter::CreateInstance(std::string_view name) {
    if (name == "DateTimeFilter")
        return std::make_unique<DateTimeFilter>();
    if (name == "OSVersionFilter")
        return std::make_unique<OSVersionFilter>();
    if (name == "RegionFilter")
        return std::make_unique<RegionFilter>();
    if (name == "SaveManagerFilter")
        return std::make_unique<SaveManagerFilter>();
    if (name == "InternalDeviceFilter")
        return std::make_unique<InternalDeviceFilter>();
    return nullptr;
}

void ConfigurationFilter::Process(FilterableConfiguration& configuration, const Value& content) {
    for (const Value& entry : content.GetOr(ValueList())) {
        if (!Applies(entry))
            continue;
        // A copy, so that dropping the empty key leaves the document's own table unchanged.
        auto overrides = entry.Member("Overrides").GetOr(ValueTable());
        overrides.erase("");
        configuration.SetOverrides(overrides);
    }
}

// Confines a malformed entry to itself: a wrong kind of value is logged and counts as a condition
// that does not hold, and Process goes on with the next entry. Other exceptions pass through.
bool ConfigurationFilter::Applies(const Value& entry) {
    try {
        return entry.Is<ValueTable>() && AreRequirementsMet(entry.As<ValueTable>());
    } catch (const InvalidCast& failure) {
        Veltolog::LogWarningFormat("FilterConfiguration", "Skipped a filter entry: {0}", failure.what());
        return false;
    }
}

} // namespace plumette
