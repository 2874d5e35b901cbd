/*
 * Gives the time as a base reading plus an adjustment. The base is the system clock until
 * FollowFrames is called, and from then on the Unix epoch plus the frame time passed since. Set
 * and Advance change only the adjustment, and local times are derived from UTC by the device's
 * zone offset.
 */
#include "platform/device/Clock.h"

#include "engine/scene/Time.h"
#include "platform/PerRun.h"
#include "platform/device/DeviceInfo.h"

#include <unicode/timezone.h>

#include <chrono>

namespace plumette::Clock {
namespace {

using Seconds = std::chrono::duration<double>;

struct State {
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    /// The frame time at which the clock began to follow frames.
    std::optional<double> firstFrameSeconds;
    TimeSpan adjustment;
};

/// What the clock would read had nobody moved it.
DateTime Unadjusted() {
    if (PerRun<State>().firstFrameSeconds)
        return DateTime::UnixEpoch().AddSeconds(SecondsSinceStart());
    return DateTime::UnixEpoch().AddSeconds(
        Seconds(std::chrono::system_clock::now().time_since_epoch()).count());
}

TimeSpan ZoneOffset(DateTime time, bool isLocal) {
    // Looked up at each call, so a changed timeZone fact counts at once.
    const auto name = icu::UnicodeString::fromUTF8(DeviceInfo::Facts().timeZone);
    const std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(name));
    std::int32_t standard = 0;
    std::int32_t summer = 0;
    UErrorCode error = U_ZERO_ERROR;
    zone->getOffset((time - DateTime::UnixEpoch()).TotalMilliseconds(), isLocal, standard, summer, error);
    // Both parts are in milliseconds: Paris in July has 3600000 + 3600000, which is two hours.
    return TimeSpan::FromMilliseconds(standard + summer);
}

} // namespace

DateTime UtcNow() {
    return Unadjusted() + PerRun<State>().adjustment;
}

DateTime Now() {
    return ToLocal(UtcNow());
}

DateTime ToLocal(DateTime utc) {
    return utc + ZoneOffset(utc, false);
}

DateTime ToUtc(DateTime local) {
    return local - ZoneOffset(local, true);
}

TimeSpan UtcOffset() {
    return ZoneOffset(UtcNow(), false);
}

double SecondsSinceStart() {
    const State& state = PerRun<State>();
    // The count starts again from 0 when FollowFrames is called.
    if (state.firstFrameSeconds)
        return Time::UnscaledNow() - *state.firstFrameSeconds;
    return Seconds(std::chrono::steady_clock::now() - state.start).count();
}

void Set(DateTime utc) {
    // Replaces any earlier adjustment: setting 15:00 while the base reads 12:00 leaves three
    // hours.
    PerRun<State>().adjustment = utc - Unadjusted();
}

void Advance(TimeSpan span) {
    PerRun<State>().adjustment += span;
}

void FollowFrames() {
    // Read before the base changes. The base then restarts at 1970 and Set makes up the
    // difference, so UtcNow does not jump.
    const DateTime now = UtcNow();
    PerRun<State>().firstFrameSeconds = Time::UnscaledNow();
    Set(now);
}

} // namespace plumette::Clock
