#include "models/main/month_cells.h"

#include <algorithm>
#include <string_view>

#include "calendar/calendar.h"
#include "common/text.h"
#include "models/notes/note_store.h"
#include "models/tasks/task_store.h"
#include "store/day_key.h"
#include "store/transaction.h"

using namespace std::chrono;

namespace {

// The first UTF-8 character of `text` (empty when `text` is empty).
std::string first_character(const std::string& text)
{
    return text.substr(0, std::max<std::size_t>(1, utf8_sequence_length(text)));
}

// The "休"/"班" mark of a date and its tooltip.
void set_holiday(DayCell& cell, year_month_day date, const HolidayCalendar* holidays)
{
    if (!holidays)
        return;
    if (const HolidayMark* mark = holidays->mark(date)) {
        cell.holiday = mark->off_day ? HolidayKind::off_day : HolidayKind::work_day;
        cell.holiday_tip = mark->name + (mark->off_day ? " · 放假" : " · 调休上班");
    }
}

// The lunar label's text and colour for one day; later rules replace earlier ones.
void set_lunar_text(DayCell& cell, year_month_day date)
{
    cell.lunar_text = lunar_day_name(date);
    if (cell.lunar_text == "初一") {
        cell.lunar_text = lunar_month_name(date);
        cell.lunar_colour = month_colours::lunar_month;
    }
    const int year = static_cast<int>(date.year());
    const int month = static_cast<int>(static_cast<unsigned>(date.month()));
    const int day = static_cast<int>(static_cast<unsigned>(date.day()));
    if (std::string name = gregorian_observance(year, month, day); !name.empty()) {
        cell.lunar_text = std::move(name);
        cell.lunar_colour = month_colours::observance;
    }
    if (std::string name = solar_term_name(date); !name.empty()) {
        cell.lunar_text = std::move(name);
        cell.lunar_colour = month_colours::solar_term;
    }
    if (std::string name = lunar_festival(date); !name.empty()) {
        cell.lunar_text = std::move(name);
        cell.lunar_colour = month_colours::festival;
    }
}

}  // namespace

int days_of_month(int year, int month)
{
    const year_month_day_last last{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} / std::chrono::last};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

year_month_day clamped_date(int year, int month, int day)
{
    const int clamped = std::min(day, days_of_month(year, month));
    return std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
           std::chrono::day{static_cast<unsigned>(clamped)};
}

std::array<const char*, 7> weekday_names(WeekStart start)
{
    if (start == WeekStart::monday)
        return {"星期一", "星期二", "星期三", "星期四", "星期五", "星期六", "星期日"};
    return {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
}

bool weekend_column_of(int column, WeekStart start)
{
    if (start == WeekStart::monday)
        return column == 5 || column == 6;
    return column == 0 || column == 6;
}

int cell_of_date(year_month_day date, WeekStart start)
{
    const weekday first{sys_days{date.year() / date.month() / 1}};
    // Columns counted from Sunday (c_encoding 0-6) or from Monday (iso_encoding 1-7).
    const unsigned column = start == WeekStart::monday ? first.iso_encoding() - 1 : first.c_encoding();
    return static_cast<int>(column + static_cast<unsigned>(date.day()));
}

MonthModel month_model(year_month_day date, const DayMarkLookup& has_tasks, const DayMarkLookup& has_note,
                       const MonthOptions& options)
{
    MonthModel model;
    model.week_start = options.week_start;
    const int year = static_cast<int>(date.year());
    const int month = static_cast<int>(static_cast<unsigned>(date.month()));
    const int selected_day = static_cast<int>(static_cast<unsigned>(date.day()));

    model.year_text = std::to_string(year);
    model.month_text = std::to_string(month);
    model.china_text = first_character(year_stem_branch(date)) + year_animal(date);

    for (int n = 1; n <= day_cell_count; ++n) {
        DayCell& cell = model.cells[n - 1];
        const bool weekend = weekend_column_of((n - 1) % 7, options.week_start);
        cell.day_colour = weekend ? month_colours::weekend : month_colours::day_number;
        cell.lunar_colour = weekend ? month_colours::weekend : month_colours::lunar_text;
    }

    const int first = cell_of_date(std::chrono::year{year} / date.month() / 1, options.week_start);
    const int count = days_of_month(year, month);
    for (int d = 1; d <= count; ++d) {
        const int n = first + d - 1;
        DayCell& cell = model.cells[n - 1];
        const year_month_day cell_date = clamped_date(year, month, d);
        cell.day = d;
        cell.day_text = std::to_string(d);

        // After a look-up failed, the days are still shown, so that a day can
        // be chosen again, but no mark is asked for: the next look-up would
        // only wait for the same busy file.
        if (!model.fill_failed) {
            try {
                const std::string key = day_key(cell_date);
                cell.task_mark = has_tasks(key);
                cell.note_mark = has_note(key);
            } catch (...) {
                model.fill_failed = true;
            }
        }

        set_lunar_text(cell, cell_date);
        set_holiday(cell, cell_date, options.holidays);

        if (d == selected_day) {
            model.selected_cell = n;
            model.star_text = constellation_of_day(d, cell_date);
        }
        cell.used = true;
    }
    return model;
}

MonthModel month_model(year_month_day date, TSQLiteDatabase& database, const MonthOptions& options)
{
    // The month's look-ups share one read transaction: on their own, each of the
    // up to 62 queries would take and drop the file lock and re-check the journal,
    // which costs more than the queries. Ending it by rollback releases the lock
    // whatever happened. When it cannot begin, the look-ups run on their own and
    // fail (or not) as they would anyway.
    std::optional<TransactionGuard> read_transaction;
    if (!database.in_transaction()) {
        try {
            read_transaction.emplace(database);
        } catch (const ESQLiteException&) {
        }
    }
    return month_model(
        date, [&database](const std::string& key) { return day_has_tasks(database, key); },
        [&database](const std::string& key) { return day_has_note(database, key); }, options);
}

YearMonth month_before(YearMonth shown)
{
    const year_month before = year {shown.year} / month {unsigned(shown.month)} - months {1};
    return {int(before.year()), int(unsigned(before.month()))};
}

YearMonth month_after(YearMonth shown)
{
    const year_month after = year {shown.year} / month {unsigned(shown.month)} + months {1};
    return {int(after.year()), int(unsigned(after.month()))};
}
