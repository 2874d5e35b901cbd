/*
 * Turns TimeSpan and DateTime into text, reads dates back, and does the arithmetic that needs a
 * calendar. Ticks become a calendar date by way of std::chrono days counted from the Unix epoch,
 * and Compose checks the components of a date before making a time of them. Take reads by a
 * pattern and Expand writes by one, both cutting it into runs of one repeated character. Parse
 * tries several patterns in turn, which works because a failed Take changes nothing.
 */
#include "base/DateTime.h"

#include "base/Format.h"
#include "base/Text.h"

#include <fmt/format.h>

#include <chrono>
#include <ostream>

namespace plumette {
namespace {

namespace chrono = std::chrono;

// A tick is a ten-millionth of a second, hence seven digits.
constexpr std::size_t kFractionDigits = 7;

// Going to midnight first makes the difference whole days. Otherwise noon on the day before the
// epoch would be half a day short of it, which Days() cuts to 0, giving the wrong date.
chrono::year_month_day Calendar(DateTime time) {
    return chrono::sys_days(chrono::days((time.Date() - DateTime::UnixEpoch()).Days()));
}

DateTime Midnight(chrono::year_month_day date) {
    return DateTime::UnixEpoch().AddDays(chrono::sys_days(date).time_since_epoch().count());
}

// The defaults form a valid time, so a pattern without a time of day gives midnight.
struct Components {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;

    int* Named(char letter) {
        int* const all[] = {&year, &month, &day, &hour, &minute, &second};
        // Case matters: M is the month and m the minute. For other characters find returns npos,
        // so the result is null and Take treats them as literals.
        const std::size_t index = std::string_view("yMdHms").find(letter);
        return index < std::size(all) ? all[index] : nullptr;
    }

    std::optional<DateTime> Compose() const {
        const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
        const chrono::year_month_day date = chrono::year(year) / month / day;
        // The plain integers are tested as well as the date, because chrono keeps month and day in
        // small types that need not hold an outsized value. ok() then rejects days such as 30
        // February.
        if (within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, 31) && date.ok() &&
            within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59))
            return Midnight(date) + TimeSpan(0, hour, minute, second);
        return std::nullopt;
    }
};

/// Takes the leading run of one repeated character off `pattern`.
std::string_view TakeRun(std::string_view& pattern) {
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
    pattern.remove_prefix(run.size());
    return run;
}

// May return nothing; the caller compares the length with what it needs.
std::string_view TakeDigits(std::string_view& text, std::size_t most) {
    const std::string_view digits = text.substr(0, std::min(text.find_first_not_of("0123456789"), most));
    text.remove_prefix(digits.size());
    return digits;
}

/// Reads `pattern` off the front of `text`. Both arguments stay as they were when it does not fit.
bool Take(std::string_view& text, std::string_view pattern, Components& components) {
    std::string_view rest = text;
    Components read = components;
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        if (int* component = read.Named(run.front())) {
            // One letter accepts one or two digits, so M reads both "3" and "12"; a run of two to
            // four letters needs exactly that many digits.
            const std::string_view digits = TakeDigits(rest, std::clamp<std::size_t>(run.size(), 2, 4));
            if (digits.size() < run.size())
                return false;
            *component = *ParseInt(digits);
        } else if (rest.starts_with(run)) {
            rest.remove_prefix(run.size());
        } else {
            return false;
        }
    }
    text = rest;
    components = read;
    return true;
}

// The span must not be negative, or a sign would get among the digits. Expand's callers pass an
// absolute span or a time of day.
std::string Fraction(TimeSpan span) {
    return fmt::format("{:07}", span.Ticks() % TimeSpan::kTicksPerSecond);
}

/// `number` gives the component that a pattern letter stands for, if it stands for one.
template <class Number>
std::string Expand(std::string_view pattern, TimeSpan time, Number number) {
    std::string text;
    while (!pattern.empty()) {
        // Handled before runs are taken, so an escaped letter is copied even if it would stand for
        // a component. A lone backslash at the end is copied as it is.
        if (pattern.front() == '\\' && pattern.size() > 1) {
            text += pattern[1];
            pattern.remove_prefix(2);
            continue;
        }
        const std::string_view run = TakeRun(pattern);
        // Fractions are cut, not rounded: "ff" gives 25 for 0.259 seconds. Other numbers are
        // padded to the length of the run but never cut, so "M" still writes 12 in full.
        if (run.front() == 'f')
            text += Fraction(time).substr(0, run.size());
        else if (run == "tt")
            text += time.Hours() < 12 ? "AM" : "PM";
        else if (const std::optional<int> value = run.front() == 'm'   ? time.Minutes()
                                                  : run.front() == 's' ? time.Seconds()
                                                                       : number(run))
            text += fmt::format("{:0{}}", *value, run.size());
        else
            text += run;
    }
    return text;
}

} // namespace

std::string TimeSpan::ToString() const {
    // The patterns write no sign, so it is put in front here: minus 1.5 seconds gives
    // "-00:00:01.5000000".
    return std::string(m_Ticks < 0 ? "-" : "") + ToString(Days() ? "d.hh:mm:ss" : "hh:mm:ss") +
           (m_Ticks % kTicksPerSecond ? ToString(".fffffff") : "");
}

std::string TimeSpan::ToString(std::string_view pattern) const {
    return Expand(pattern, Abs(), [span = Abs()](std::string_view run) -> std::optional<int> {
        switch (run.front()) {
        case 'd': return span.Days();
        case 'h': return span.Hours();
        default: return std::nullopt;
        }
    });
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    const auto time = Components{year, month, day, hour, minute, second}.Compose();
    // Milliseconds are not checked but added afterwards, so 1500 carries into the seconds.
    if (!time)
        throw std::out_of_range(
            fmt::format("There is no {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    *this = time->AddMilliseconds(millisecond);
}

std::optional<DateTime> DateTime::Parse(std::string_view text, bool* zoned) {
    text = Trim(text);
    bool hasZone = false;
    Components read;
    // With slashes and the year last, the month comes first: "3/4/2024" is 4 March.
    if (!Take(text, "M/d/yyyy", read) && !Take(text, "yyyy-M-d", read) && !Take(text, "yyyy/M/d", read))
        return std::nullopt;

    TimeSpan correction;
    if (Take(text, " H:mm", read) || Take(text, "TH:mm", read)) {
        if (Take(text, ":ss", read) && Take(text, ".", read)) {
            std::string digits(TakeDigits(text, text.size()));
            // Pads or cuts to whole ticks: "25" becomes 2500000, a quarter of a second.
            digits.resize(kFractionDigits, '0');
            correction = TimeSpan::FromTicks(*ParseInt(digits));
        }
        Components offset;
        if (Take(text, "+HH:mm", offset)) {
            // An offset ahead of UTC is taken off, so 12:00+02:00 becomes 10:00. It is kept apart
            // from the components and applied after Compose, so that it can carry into another
            // day.
            correction -= TimeSpan(0, offset.hour, offset.minute, 0);
            hasZone = true;
        } else if (Take(text, "-HH:mm", offset)) {
            correction += TimeSpan(0, offset.hour, offset.minute, 0);
            hasZone = true;
        } else if ((text == " AM" || text == " PM") && read.hour <= 12) {
            // 12 AM becomes 0 and 12 PM stays 12. The exchange also empties the text, which the
            // check for leftovers below requires.
            read.hour = read.hour % 12 + (std::exchange(text, "") == " PM" ? 12 : 0);
        } else {
            hasZone = Take(text, "Z", offset);
        }
    }
    // Set even if the time then proves invalid, but left alone when no date pattern fitted.
    if (zoned)
        *zoned = hasZone;
    const auto time = text.empty() ? read.Compose() : std::nullopt;
    return time ? std::optional(*time + correction) : std::nullopt;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    Components read;
    // Take has to run first, since it removes what it read and the rest must be empty.
    return Take(text, pattern, read) && text.empty() ? read.Compose() : std::nullopt;
}

int DateTime::Year() const {
    return static_cast<int>(Calendar(*this).year());
}

int DateTime::Month() const {
    return static_cast<unsigned>(Calendar(*this).month());
}

int DateTime::Day() const {
    return static_cast<unsigned>(Calendar(*this).day());
}

DateTime DateTime::AddMonths(int count) const {
    // Adding months keeps the day's number, so 31 January plus one month is first 31 February,
    // which is not ok() and becomes that month's last day. Midnight drops the time of day, so it
    // is added back.
    const chrono::year_month_day date = Calendar(*this) + chrono::months(count);
    return Midnight(date.ok() ? date : date.year() / date.month() / chrono::last) + TimeOfDay();
}

std::string DateTime::ToString(std::string_view pattern) const {
    return Expand(pattern, TimeOfDay(), [this](std::string_view run) -> std::optional<int> {
        switch (run.front()) {
        case 'y': return run.size() <= 2 ? Year() % 100 : Year();
        case 'M': return Month();
        case 'd': return Day();
        case 'H': return Hour();
        // Maps 0 to 12, 12 to 12 and 13 to 1.
        case 'h': return (Hour() + 11) % 12 + 1;
        default: return std::nullopt;
        }
    });
}

std::string DateTime::ToIso8601() const {
    // The dot is among the characters trimmed, so ".2500000" shrinks to ".25" and a whole second
    // leaves nothing.
    const std::string fraction = '.' + Fraction(TimeOfDay());
    return fmt::format("{}{}Z", ToString("yyyy-MM-ddTHH:mm:ss"), TrimEnd(fraction, ".0"));
}

void PrintTo(TimeSpan span, std::ostream* out) {
    *out << span.ToString();
}

void PrintTo(DateTime time, std::ostream* out) {
    *out << time.ToIso8601();
}

} // namespace plumette
