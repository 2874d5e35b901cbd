/*
 * Supplies the starting user properties as two tables: texts fixed when the table is built, and
 * functions that run each time the values are gathered. Those functions read preferences, device
 * and locale at that moment, so a changed setting shows at the next gathering without being set by
 * hand. The days since the last launch are the exception: they are counted once, against a date
 * kept in the save store.
 */
#include "telemetry/core/DefaultUserProperties.h"

#include "base/Format.h"
#include "content/localisation/ILocalizationService.h"
#include "data/saving/SaveManager.h"
#include "native/Utils.h"
#include "native/device/Device.h"
#include "parents/settings/UserPreferences.h"
#include "platform/AppInfo.h"
#include "platform/device/Clock.h"

namespace plumette {
namespace {

constexpr const char* kUnknown = "Unknown";
constexpr std::string_view kLastLaunchKey = "DefaultDynamicUserProperties.LastLaunchDate";

int CountDaysAndStoreDate() {
    const DateTime now = Clock::Now();
    // The old date has to be read before the next line overwrites it, or the difference would come
    // out as 0. If the stored text gives no date, the count is 0, and the current date is stored
    // all the same.
    const auto last = DateTime::Parse(SaveManager::Instance().Load(kLastLaunchKey, ""));
    SaveManager::Instance().Save(kLastLaunchKey, now.ToString());
    return last ? (now - *last).Days() : 0;
}

} // namespace

UserPropertyValues DefaultStaticUserProperties::GetKeyValuePairs() {
    return {{"APP_VERSION", std::string(AppInfo::kVersion)},
            {"BUILD_NUMBER", Utils::GetApplicationRevision()}};
}

OrderedMap<std::string, UserProperties::ValueFunction> DefaultDynamicUserProperties::GetKeyValuePairs() {
    return {
        {"DEVICE_LOCATION", &TelemetryLocationInfo::GetNativeCountryCode},
        {"INTERNAL_DEVICE", [] { return FormatBool(Device::IsInternal()); }},
        {"IS_MUSIC_ENABLED", [] { return FormatBool(UserPreferences::MusicEnabled()); }},
        {"IS_VOICEOVER_ENABLED", [] { return FormatBool(UserPreferences::VoiceoversEnabled()); }},
        {"LANGUAGE", &GetLocaleIdentifier},
        {"NB_DAYS_SINCE_LAST_LOGIN", &GetDaysSinceLastLaunch},
        {"PLATFORM", [] { return "Google"; }},
    };
}

std::string DefaultDynamicUserProperties::GetDaysSinceLastLaunch() {
    // First, because making the save store sets a user property, which asks for this one again.
    SaveManager::PrewarmInstance();
    // The static keeps the first count. Counting again would compare with the date just stored.
    // Entering this initialisation again from within itself is undefined behaviour, so nothing
    // that asks for user properties may start during it.
    static const int days = CountDaysAndStoreDate();
    return std::to_string(days);
}

std::string DefaultDynamicUserProperties::GetLocaleIdentifier() {
    const auto locale = CurrentLocale();
    return locale ? locale->ID() : kUnknown;
}

bool DefaultDynamicUserProperties::IsAdvertisementHelperEnabled() {
    return SaveManager::Instance().Load("AdvertisementPromoKey", false);
}

std::string TelemetryLocationInfo::GetNativeCountryCode() {
    const auto service = CoreServices::Get<ILocalizationService>();
    // A missing service and a missing locale both end as nullopt, and so as kUnknown.
    const auto locale = service ? service->SystemLocale() : std::nullopt;
    // A locale without a region reports its empty tag.
    return locale ? locale->GetRegion().GetTag() : kUnknown;
}

} // namespace plumette
