#pragma once
// The State Council's yearly holiday arrangements: which dates are days off
// (休) and which weekend days are worked to make up for them (班). One year is
// read from a file in holiday-cn's per-year JSON layout,
//   {"year": 2027, "papers": ["<notice address>"],
//    "days": [{"name": "元旦", "date": "2027-01-01", "isOffDay": true}, ...]},
// by one reader for the built-in years and the user's files alike.

#include <chrono>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// One date of a year's arrangement.
struct HolidayDay {
    int date = 0;            // yyyymmdd
    bool off_day = false;    // true: a day off; false: a working day
    std::string name;        // the holiday it belongs to: "春节", "国庆节、中秋节", ...

    bool operator==(const HolidayDay&) const = default;
};

// One year's arrangement, as its notice gives it. Its dates lie in that year
// or in the December before it (the New Year holiday may begin there).
struct HolidayYear {
    int year = 0;
    std::vector<std::string> papers;  // addresses of the notices
    std::vector<HolidayDay> days;     // in the file's order; no date twice

    bool operator==(const HolidayYear&) const = default;
};

// Years a holiday file may name: those of the calendar engine.
inline constexpr int first_holiday_year = 1901;
inline constexpr int last_holiday_year = 2100;

// Reads one year from a file's text. Throws std::runtime_error whose text, in
// Chinese first, says what is wrong: not JSON, not that layout, a year out of
// range, no dates, a date that is no date, outside its year or given twice.
HolidayYear parse_holiday_year(std::string_view text);

// What the month grid marks on a date.
struct HolidayMark {
    bool off_day = false;    // "休"; otherwise "班"
    std::string name;

    bool operator==(const HolidayMark&) const = default;
};

// The years known to the program, each replaceable as a whole.
class HolidayCalendar {
public:
    // Adds `year`, replacing a year of the same number.
    void set_year(HolidayYear year);
    // The same for several years at once; of two with one number the later wins.
    void set_years(std::vector<HolidayYear> years);

    // The mark of `date`, nullptr for none. A working day named on Monday to
    // Friday is an ordinary working day (a notice that ends an extended holiday
    // lists the day work resumes), so it gets no mark.
    const HolidayMark* mark(std::chrono::year_month_day date) const;

    // The numbers of the years held, in ascending order.
    std::vector<int> years() const;

    bool empty() const { return years_.empty(); }

private:
    void rebuild();

    std::map<int, HolidayYear> years_;
    std::map<int, HolidayMark> marks_;  // by yyyymmdd
};

// "2007–2027年", "2007–2027、2030年"; empty when no year is known.
std::string holiday_years_text(const std::vector<int>& years);
