#pragma once
// Local wall-clock date and time, as saves stamp and show it.
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DateTime {
public:
    // Now, in the machine's time zone.
    static DateTime Now();
    // From local calendar fields; nothing for a date or time that does not exist.
    static std::optional<DateTime> FromLocal(int year, int month, int day, int hour, int minute, int second);
    // "yyyy-MM-dd HH:mm:ss"; nothing for any other text or a date that does not exist.
    static std::optional<DateTime> Parse(std::string_view text);

    // "yyyy-MM-dd HH:mm:ss", 24-hour clock, local time.
    std::string ToString() const;

    // The 64-bit binary date: 100-nanosecond ticks since 0001-01-01 00:00 UTC in the low 62
    // bits, and the local-time mark in the top bit. Reading it back applies this machine's
    // offset from UTC, so the local time it shows follows the machine's time zone.
    std::int64_t ToBinary() const;
    // Nothing for a value without the local-time mark or with ticks outside the calendar.
    static std::optional<DateTime> FromBinary(std::int64_t binary);

    std::time_t SecondsSinceEpoch() const { return seconds; }
    bool operator==(const DateTime&) const = default;

private:
    explicit DateTime(std::time_t s) : seconds(s) {}
    std::time_t seconds = 0;
};

} // namespace engine
