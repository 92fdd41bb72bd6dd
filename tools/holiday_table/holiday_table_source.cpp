#include "tools/holiday_table/holiday_table_source.h"

namespace {

// `text` as a C++ string literal; the names and addresses are UTF-8 without
// control characters, so only quotes and backslashes need escaping.
std::string literal(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

}  // namespace

std::string holiday_table_source(const std::vector<HolidayYear>& years)
{
    std::string out;
    out += "// Written by tools/holiday_table from calendar/holiday_data/*.json: do not edit.\n";
    out += "// Regenerate: build/bin/holiday_table calendar/holiday_data calendar/holiday_table.cpp\n";
    out += "#include \"calendar/holiday_table.h\"\n\nnamespace {\n";
    for (const HolidayYear& year : years) {
        const std::string y = std::to_string(year.year);
        if (!year.papers.empty()) {
            out += "\nconstexpr const char* papers_" + y + "[] = {\n";
            for (const std::string& paper : year.papers)
                out += "    " + literal(paper) + ",\n";
            out += "};\n";
        }
        out += "\nconstexpr BuiltInHolidayDay days_" + y + "[] = {\n";
        for (const HolidayDay& day : year.days)
            out += "    {" + std::to_string(day.date) + ", " + (day.off_day ? "true" : "false") + ", " +
                   literal(day.name) + "},\n";
        out += "};\n";
    }
    out += "\nconstexpr BuiltInHolidayYear years[] = {\n";
    for (const HolidayYear& year : years) {
        const std::string y = std::to_string(year.year);
        out += "    {" + y + ", " + (year.papers.empty() ? std::string("{}") : "papers_" + y) + ", days_" + y +
               "},\n";
    }
    out += "};\n\n}  // namespace\n\n";
    out += "std::span<const BuiltInHolidayYear> built_in_holiday_table()\n{\n    return years;\n}\n";
    return out;
}
