// The texts of every day of 1901-2050 stay exactly what the tables gave before
// they were extended to 2100, apart from the two solar terms since moved back to
// the Hong Kong Observatory's days (小雪 1912-11-23, not 11-22; 秋分 1913-09-24, not
// 09-23): a fingerprint of all of them must still come out the same.

#include "calendar/calendar.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

using namespace std::chrono;

namespace {

// FNV-1a over a stream of texts and numbers; a separator keeps "ab" + "c" apart
// from "a" + "bc".
class Fingerprint {
public:
    void add(std::string_view text)
    {
        for (const char c : text) mix(static_cast<unsigned char>(c));
        mix(0xFF);
    }
    void add(long long number)
    {
        for (int i = 0; i < 8; ++i) mix(static_cast<unsigned char>(static_cast<unsigned long long>(number) >> (8 * i)));
        mix(0xFE);
    }
    std::uint64_t value() const { return hash_; }

private:
    void mix(unsigned char byte)
    {
        hash_ ^= byte;
        hash_ *= 0x100000001B3ull;
    }
    std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

TEST(UnchangedRange, EveryDayOf1901To2050KeepsItsTexts)
{
    Fingerprint fingerprint;
    for (sys_days d{1901y / 1 / 1}; d <= sys_days{2050y / 12 / 31}; d += days{1}) {
        const year_month_day date{d};
        fingerprint.add(lunar_code(date));
        fingerprint.add(lunar_month_name(date));
        fingerprint.add(lunar_day_name(date));
        fingerprint.add(lunar_festival(date));
        fingerprint.add(year_stem_branch(date));
        fingerprint.add(year_animal(date));
        fingerprint.add(solar_term_name(date));
        fingerprint.add(solar_term_code(static_cast<int>(date.year()), static_cast<int>(unsigned{date.month()}),
                                        static_cast<int>(unsigned{date.day()})));
    }
    // The tables of 1901-2050 before they grew to 2100 gave 0x10120F2D5D321892; with
    // those four days' texts alone changed, the fingerprint is this.
    EXPECT_EQ(fingerprint.value(), 0xA5DE225F3954FC82ull);
}

}  // namespace
