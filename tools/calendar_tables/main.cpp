// Writes the calendar engine's lunar-year and solar-term tables for a range of
// years, in the layout of calendar/lunar_table.cpp and
// calendar/solar_term_table.cpp, followed by the new moons and terms that fall
// close to midnight.
//
//     calendar_tables [first_year last_year]    (default 2051 2100)

#include "tools/calendar_tables/table_generator.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>

int main(int argc, char** argv)
{
    int first_year = 2051;
    int last_year = 2100;
    if (argc == 3) {
        first_year = std::atoi(argv[1]);
        last_year = std::atoi(argv[2]);
    }
    // TT - UT is modelled from 1860 to 2150, and a year's table needs the
    // solstices of the year before and of the two years after.
    if ((argc != 1 && argc != 3) || first_year < 1862 || last_year > 2147 || first_year > last_year) {
        std::fprintf(stderr, "usage: calendar_tables [first_year last_year], years 1862 to 2147\n");
        return 2;
    }
    try {
        const GeneratedTables tables = generate_tables(first_year, last_year, china_standard_time);
        std::printf("// Lunar years (calendar/lunar_table.cpp)\n");
        for (int y = first_year; y <= last_year; y += 10) {
            const int end = y + 9 < last_year ? y + 9 : last_year;
            std::printf("    // %d-%d\n   ", y, end);
            for (int i = y; i <= end; ++i) std::printf(" 0x%08X,", tables.lunar_years[static_cast<std::size_t>(i - first_year)]);
            std::printf("\n");
        }
        std::printf("\n// Solar terms (calendar/solar_term_table.cpp)\n");
        for (int y = first_year; y <= last_year; y += 5) {
            const int end = y + 4 < last_year ? y + 4 : last_year;
            std::printf("    /* %d-%d */", y, end);
            for (int i = y; i <= end; ++i) {
                std::printf(" \"");
                for (const unsigned b : tables.solar_terms[static_cast<std::size_t>(i - first_year)]) std::printf("%02X", b);
                std::printf("\"%s", i == last_year ? "" : ",");
            }
            std::printf("\n");
        }
        std::printf("\n// Computed within 5 minutes of midnight (UTC+8), or on another day with TT - UT\n"
                    "// held at its observed %.1f s (the second moment):\n", observed_delta_t_seconds);
        for (const CloseCall& call : tables.close_calls) {
            std::string line = format_moment(call.moment);
            if (std::abs(call.held_moment.seconds - call.moment.seconds) >= 0.5 || call.held_moment.day != call.moment.day)
                line += " / " + format_moment(call.held_moment);
            line += "  " + call.event + ": ";
            if (call.decided_by)
                line += "the Hong Kong Observatory's day, " + format_moment({call.decided_by->day, 0}).substr(0, 10);
            else if (call.undecided)
                line += "the computed day, but no published day is known to decide it";
            else
                line += "the computed day";
            std::printf("//   %s\n", line.c_str());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "calendar_tables: %s\n", e.what());
        return 1;
    }
    return 0;
}
