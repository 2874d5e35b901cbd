#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace plumette {

/// A signed length of time, counted in ticks of 100 nanoseconds.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : TimeSpan(FromSeconds(((days * 24.0 + hours) * 60 + minutes) * 60 + seconds)) {}

    static constexpr TimeSpan FromTicks(std::int64_t ticks) {
        TimeSpan span;
        span.m_Ticks = ticks;
        return span;
    }
    // These round to the tick, and stop a little beyond the distance between the first and the last date.
    static constexpr TimeSpan FromMilliseconds(double count) { return Scaled(count, kTicksPerMillisecond); }
    static constexpr TimeSpan FromSeconds(double count) { return Scaled(count, kTicksPerSecond); }
    static constexpr TimeSpan FromMinutes(double count) { return Scaled(count, kTicksPerMinute); }
    static constexpr TimeSpan FromHours(double count) { return Scaled(count, kTicksPerHour); }
    static constexpr TimeSpan FromDays(double count) { return Scaled(count, kTicksPerDay); }

    constexpr std::int64_t Ticks() const { return m_Ticks; }
    constexpr int Days() const { return static_cast<int>(m_Ticks / kTicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(m_Ticks / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(m_Ticks / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(m_Ticks / kTicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(m_Ticks / kTicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return double(m_Ticks) / kTicksPerDay; }
    constexpr double TotalHours() const { return double(m_Ticks) / kTicksPerHour; }
    constexpr double TotalMinutes() const { return double(m_Ticks) / kTicksPerMinute; }
    constexpr double TotalSeconds() const { return double(m_Ticks) / kTicksPerSecond; }
    constexpr double TotalMilliseconds() const { return double(m_Ticks) / kTicksPerMillisecond; }
    constexpr TimeSpan Abs() const { return m_Ticks < 0 ? -*this : *this; }

    /// "[-][d.]hh:mm:ss[.fffffff]"
    std::string ToString() const;
    /// The components, without a sign, by a pattern of d, h, m, s and f: R"(hh\:mm\:ss)".
    std::string ToString(std::string_view pattern) const;

    constexpr TimeSpan operator-() const { return FromTicks(-m_Ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return FromTicks(m_Ticks + other.m_Ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return FromTicks(m_Ticks - other.m_Ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    auto operator<=>(const TimeSpan&) const = default;

private:
    static constexpr TimeSpan Scaled(double count, std::int64_t unit) {
        constexpr std::int64_t kLongest = 4'000'000 * kTicksPerDay;
        const double limit = static_cast<double>(kLongest / unit);
        if (!(count > -limit && count < limit))
            return FromTicks(count < 0 ? -kLongest : kLongest);
        const auto whole = static_cast<std::int64_t>(count);
        const double rest = (count - whole) * unit + (count < 0 ? -0.5 : 0.5);
        return FromTicks(whole * unit + static_cast<std::int64_t>(rest));
    }

    std::int64_t m_Ticks = 0;
};

/// A date and time of day from year 1 to year 9999; arithmetic stops at those ends. It carries no time
/// zone: the code that holds one says whether it is UTC. The default is 0001-01-01 00:00:00.
class DateTime {
public:
    static constexpr std::string_view kInvariantPattern = "MM/dd/yyyy HH:mm:ss";

    constexpr DateTime() = default;
    /// Throws std::out_of_range for a date that the calendar does not have.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static constexpr DateTime FromTicks(std::int64_t ticks) {
        DateTime time;
        time.m_Ticks = ticks < 0 ? 0 : ticks > kLastTick ? kLastTick : ticks;
        return time;
    }
    static constexpr DateTime Min() { return {}; }
    static constexpr DateTime Max() { return FromTicks(kLastTick); }
    static constexpr DateTime UnixEpoch() { return FromTicks(719'162 * TimeSpan::kTicksPerDay); }

    /// Reads month/day/year or ISO 8601, each with or without a time. A time with an offset or "Z" becomes
    /// UTC, and `zoned`, when given, tells whether the text had one.
    static std::optional<DateTime> Parse(std::string_view text, bool* zoned = nullptr);
    /// Reads exactly `pattern`, made of yyyy, M, d, H, m, s and literal characters.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);

    constexpr std::int64_t Ticks() const { return m_Ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    /// Sunday is 0.
    constexpr int DayOfWeek() const { return static_cast<int>((m_Ticks / TimeSpan::kTicksPerDay + 1) % 7); }
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }
    constexpr int Millisecond() const { return TimeOfDay().Milliseconds(); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(m_Ticks % TimeSpan::kTicksPerDay); }
    /// Midnight at the start of this day.
    constexpr DateTime Date() const { return *this - TimeOfDay(); }

    constexpr DateTime AddMilliseconds(double n) const { return *this + TimeSpan::FromMilliseconds(n); }
    constexpr DateTime AddSeconds(double n) const { return *this + TimeSpan::FromSeconds(n); }
    constexpr DateTime AddMinutes(double n) const { return *this + TimeSpan::FromMinutes(n); }
    constexpr DateTime AddHours(double n) const { return *this + TimeSpan::FromHours(n); }
    constexpr DateTime AddDays(double n) const { return *this + TimeSpan::FromDays(n); }
    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(int count) const;
    DateTime AddYears(int count) const { return AddMonths(12 * count); }

    /// By a pattern of y, M, d, H, h, m, s, f and tt; a backslash makes the next character literal.
    std::string ToString(std::string_view pattern = kInvariantPattern) const;
    /// "2024-03-01T12:30:05.25Z", for a UTC time.
    std::string ToIso8601() const;

    constexpr DateTime operator+(TimeSpan span) const { return FromTicks(m_Ticks + span.Ticks()); }
    constexpr DateTime operator-(TimeSpan span) const { return FromTicks(m_Ticks - span.Ticks()); }
    constexpr TimeSpan operator-(DateTime other) const {
        return TimeSpan::FromTicks(m_Ticks - other.m_Ticks);
    }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    auto operator<=>(const DateTime&) const = default;

private:
    static constexpr std::int64_t kLastTick = 3'652'059 * TimeSpan::kTicksPerDay - 1;

    std::int64_t m_Ticks = 0;
};

void PrintTo(TimeSpan span, std::ostream* out);
void PrintTo(DateTime time, std::ostream* out);

} // namespace plumette
