#pragma once

#include "base/DateTime.h"

/// The clock functions of the ads. Every result in seconds is whole, truncated toward zero.
namespace plumette::AdUtils {

/// Unix seconds of the device's clock.
double GetUnixTimestamp();
DateTime FromUnixTimeStamp(double seconds);
double GetSecondsSinceDisplayed(double lastShownTime);
double GetSecondsSinceInitialization(double initializationTime);
/// Unix seconds of the validated clock, as it is stored.
float GetValidatedUnixTimestamp();
double GetValidatedSecondsSinceDisplayed(double lastShownTime);

} // namespace plumette::AdUtils
