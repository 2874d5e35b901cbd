/*
 * Converts between DateTime and Unix seconds and measures the time since an ad event, either by
 * the device's clock or by the validated one.
 */
#include "ads/records/AdUtils.h"

#include "ads/config/AdConfig.h"
#include "data/time/ValidatedTime.h"
#include "platform/device/Clock.h"

namespace plumette {

namespace {

double SecondsSinceEpoch(DateTime time) {
    return AdExtensions::TruncateDouble((time - DateTime::UnixEpoch()).TotalSeconds());
}

} // namespace

double AdUtils::GetUnixTimestamp() {
    return SecondsSinceEpoch(Clock::UtcNow());
}

DateTime AdUtils::FromUnixTimeStamp(double seconds) {
    return DateTime::UnixEpoch() + TimeSpan::FromSeconds(seconds);
}

// Shown at 100 and asked at 160.9, this gives 60. A last-shown time of 0, as in a new record,
// gives all the seconds since the epoch.
double AdUtils::GetSecondsSinceDisplayed(double lastShownTime) {
    return AdExtensions::TruncateDouble((Clock::UtcNow() - FromUnixTimeStamp(lastShownTime)).TotalSeconds());
}

double AdUtils::GetSecondsSinceInitialization(double initializationTime) {
    return GetSecondsSinceDisplayed(initializationTime);
}

float AdUtils::GetValidatedUnixTimestamp() {
    return static_cast<float>(SecondsSinceEpoch(ValidatedTime::UtcTime()));
}

double AdUtils::GetValidatedSecondsSinceDisplayed(double lastShownTime) {
    return AdExtensions::TruncateDouble(
        (ValidatedTime::UtcTime() - FromUnixTimeStamp(lastShownTime)).TotalSeconds());
}

} // namespace plumette
