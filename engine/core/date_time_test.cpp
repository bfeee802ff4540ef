/*
 * Checks the text round trip, the refusals and the bit layout of the binary date. Conversions
 * depend on the process's time zone, so tests that expect fixed values set it through InZone
 * first; the destructor puts the old one back.
 */
#include "engine/core/date_time.h"

#include <gtest/gtest.h>

#include <cstdlib>

using engine::DateTime;

namespace {
// Runs the test in a fixed zone with summer time, whatever the machine's is.
struct InZone {
    // A copy, since setenv may invalidate the pointer that getenv returned. The flag tells an
    // unset TZ from an empty one.
    std::string old;
    bool had = false;
    explicit InZone(const char* zone) {
        if (const char* tz = std::getenv("TZ")) old = tz, had = true;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~InZone() {
        if (had)
            setenv("TZ", old.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
};
} // namespace

TEST(DateTime, FormatsLocalTimeAsTheSaveStampAndReadsItBack) {
    // One hour ahead of UTC, two in summer time, so 09:05:07 on 4 July is 07:05:07 UTC.
    InZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    auto summer = DateTime::FromLocal(2026, 7, 4, 9, 5, 7);
    ASSERT_TRUE(summer);
    EXPECT_EQ(summer->ToString(), "2026-07-04 09:05:07");
    EXPECT_EQ(summer->SecondsSinceEpoch(), 1783148707); // 07:05:07 UTC
    EXPECT_EQ(DateTime::Parse("2026-07-04 09:05:07"), summer);
    EXPECT_EQ(DateTime::FromLocal(2026, 12, 31, 23, 59, 59)->ToString(), "2026-12-31 23:59:59");
}

TEST(DateTime, RefusesTextAndDatesThatAreNotOfTheStamp) {
    // The texts fail at different steps: length, separator, field range, a day that mktime moves
    // to March, and non-digits in texts of the right length.
    for (const char* bad :
         {"", "2026-07-04", "2026-07-04T09:05:07", "2026-13-01 00:00:00", "2026-02-30 10:00:00",
          "2026-07-04 24:00:00", "2026-07-04 09:05:7 ", "+026-07-04 09:05:07"})
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
}

TEST(DateTime, TheBinaryDateCarriesTicksSinceYearOneAndTheLocalMark) {
    InZone zone("UTC0");
    auto epoch = DateTime::FromLocal(1970, 1, 1, 0, 0, 0);
    ASSERT_TRUE(epoch);
    EXPECT_EQ(static_cast<std::uint64_t>(epoch->ToBinary()), 0x8000000000000000ull | 621355968000000000ull);
    auto now = DateTime::Now();
    EXPECT_EQ(DateTime::FromBinary(now.ToBinary()), now);
    EXPECT_FALSE(DateTime::FromBinary(621355968000000000ll)) << "no local mark";
    // The mark is set and all 62 tick bits are ones, so only the range check can refuse it.
    EXPECT_FALSE(DateTime::FromBinary(static_cast<std::int64_t>(0xBFFFFFFFFFFFFFFFull))) << "past year 9999";
}
