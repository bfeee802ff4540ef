/*
 * A DateTime is a count of seconds; calendar fields and text pass through the C library's local
 * time zone, while the binary form is plain integer arithmetic on UTC ticks. Parse only splits the
 * text into six numbers and leaves ranges and calendar to FromLocal, so both refuse the same
 * dates. Fractions of a second are not kept.
 */
#include "engine/core/date_time.h"

#include <fmt/format.h>

#include <charconv>

namespace engine {

namespace {
constexpr std::int64_t ticksPerSecond = 10'000'000;
// Seconds from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr std::int64_t epochSeconds = 62'135'596'800;
// Below 2 to the 62nd, so the mask for the low 62 bits cuts nothing from a valid date.
constexpr std::int64_t maxTicks = 3'155'378'975'999'999'999; // 9999-12-31 23:59:59.9999999
constexpr std::uint64_t localMark = 0x8000'0000'0000'0000ull;
constexpr std::uint64_t ticksMask = 0x3FFF'FFFF'FFFF'FFFFull;

bool Local(std::time_t t, std::tm& out) {
    return localtime_r(&t, &out) != nullptr;
}

// The digits are checked first because from_chars would take a minus sign, and would read "20x6"
// as 20 and report success.
bool ReadNumber(std::string_view text, std::size_t at, std::size_t digits, int& out) {
    if (at + digits > text.size()) return false;
    for (std::size_t i = at; i < at + digits; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return std::from_chars(text.data() + at, text.data() + at + digits, out).ec == std::errc{};
}
} // namespace

DateTime DateTime::Now() {
    return DateTime(std::time(nullptr));
}

std::optional<DateTime> DateTime::FromLocal(int year, int month, int day, int hour, int minute, int second) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    // A negative value makes mktime work out whether summer time applies on that date.
    fields.tm_isdst = -1;
    std::time_t t = std::mktime(&fields);
    // mktime moves a 31 April to 1 May; such a date does not exist.
    if (t == static_cast<std::time_t>(-1) || fields.tm_mday != day || fields.tm_mon != month - 1)
        return std::nullopt;
    return DateTime(t);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // The length is tested first, which keeps the fixed indexes in range.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    int f[6];
    constexpr std::size_t at[6] = {0, 5, 8, 11, 14, 17};
    constexpr std::size_t len[6] = {4, 2, 2, 2, 2, 2};
    for (int i = 0; i < 6; ++i)
        if (!ReadNumber(text, at[i], len[i], f[i])) return std::nullopt;
    return FromLocal(f[0], f[1], f[2], f[3], f[4], f[5]);
}

std::string DateTime::ToString() const {
    std::tm t{};
    if (!Local(seconds, t)) return "0001-01-01 00:00:00";
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                       t.tm_hour, t.tm_min, t.tm_sec);
}

std::int64_t DateTime::ToBinary() const {
    // Second 0 becomes 62,135,596,800 × 10,000,000 = 621,355,968,000,000,000 ticks.
    std::int64_t ticks = (static_cast<std::int64_t>(seconds) + epochSeconds) * ticksPerSecond;
    return static_cast<std::int64_t>(localMark | (static_cast<std::uint64_t>(ticks) & ticksMask));
}

std::optional<DateTime> DateTime::FromBinary(std::int64_t binary) {
    auto bits = static_cast<std::uint64_t>(binary);
    // Only the top bit is required; the bit below it is masked away unread.
    if ((bits & localMark) == 0) return std::nullopt;
    auto ticks = static_cast<std::int64_t>(bits & ticksMask);
    if (ticks > maxTicks) return std::nullopt;
    // Ticks are not negative here, so the division drops a fraction by rounding down: 15,000,000
    // ticks count as 1 second.
    return DateTime(static_cast<std::time_t>(ticks / ticksPerSecond - epochSeconds));
}

} // namespace engine
