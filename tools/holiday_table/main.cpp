// Writes calendar/holiday_table.cpp from the per-year holiday files:
//   holiday_table <folder of YYYY.json files> <output .cpp>
// The files are read as the program reads the user's holiday files; any file
// it would refuse stops the run.

#include <cstdio>
#include <fstream>

#include "calendar/holiday_files.h"
#include "tools/holiday_table/holiday_table_source.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: holiday_table <data folder> <output.cpp>\n");
        return 2;
    }
    const HolidayFiles files = read_holiday_folder(argv[1]);
    for (const RefusedHolidayFile& refused : files.refused)
        std::fprintf(stderr, "%s: %s\n", refused.file_name.c_str(), refused.reason.c_str());
    if (!files.refused.empty() || files.years.empty())
        return 1;
    std::ofstream out(argv[2], std::ios::binary);
    out << holiday_table_source(files.years);
    out.close();
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    for (const HolidayYear& year : files.years)
        std::printf("%d: %zu days\n", year.year, year.days.size());
    return 0;
}
