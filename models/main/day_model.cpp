#include "models/main/day_model.h"

#include "models/notes/note_store.h"
#include "models/tasks/task_store.h"
#include "store/day_key.h"

#include <exception>

using namespace std::chrono;

DayModel::DayModel(AppState& state, DayView& view) : state_(state), view_(view) {}

year_month_day DayModel::selected_date() const
{
    return clamped_date(state_.sel_year, state_.sel_month, state_.sel_day);
}

void DayModel::fill_month(year_month_day date)
{
    view_.show_month(month_model(date, state_.database));
    shown_ = {int(date.year()), int(unsigned(date.month()))};
}

void DayModel::show_first_day(year_month_day start_date)
{
    state_.sel_year = static_cast<std::uint16_t>(int(start_date.year()));
    state_.sel_month = static_cast<std::uint16_t>(unsigned(start_date.month()));
    state_.sel_day = static_cast<std::uint16_t>(unsigned(start_date.day()));
    state_.sel_daykey = day_key(start_date);
    fill_month(start_date);
    load_day();
}

void DayModel::change_selection(int year, int month, int day)
{
    // When the day being left cannot be written, the action ends here with
    // the selection and the unsaved list untouched.
    savedata2fx_schedule(grid_, state_.sel_daykey);
    state_.sel_year = static_cast<std::uint16_t>(year);
    state_.sel_month = static_cast<std::uint16_t>(month);
    state_.sel_day = static_cast<std::uint16_t>(day);
    const year_month_day date = selected_date();
    state_.sel_daykey = day_key(date);
    fill_month(date);
    load_day();
}

void DayModel::select_day(int day)
{
    change_selection(state_.sel_year, state_.sel_month, day);
}

void DayModel::previous_month()
{
    const YearMonth to = month_before(shown_);
    change_selection(to.year, to.month, state_.sel_day);
}

void DayModel::next_month()
{
    const YearMonth to = month_after(shown_);
    change_selection(to.year, to.month, state_.sel_day);
}

void DayModel::choose_month(int month)
{
    change_selection(state_.sel_year, month, state_.sel_day);
}

void DayModel::choose_year(int year)
{
    change_selection(year, state_.sel_month, state_.sel_day);
}

void DayModel::go_to_today(year_month_day today)
{
    change_selection(int(today.year()), int(unsigned(today.month())), int(unsigned(today.day())));
}

void DayModel::load_day()
{
    std::exception_ptr failure;
    for (void (DayModel::*load)() : {&DayModel::load_tasks, &DayModel::load_shown_note}) {
        try {
            (this->*load)();
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
}

void DayModel::load_tasks()
{
    tasks_readable_ = false;
    tasks_inexact_ = false;
    try {
        load_schedule(grid_, state_.sel_daykey);
        tasks_readable_ = true;
    } catch (const EInexactTasks&) {
        tasks_inexact_ = true;
        view_.show_tasks();
        throw;
    } catch (...) {
        view_.show_tasks();
        throw;
    }
    view_.show_tasks();
}

void DayModel::load_shown_note()
{
    note_readable_ = false;
    try {
        load_note(note_, state_.sel_daykey);
        note_readable_ = true;
    } catch (...) {
        view_.show_note(note_);
        throw;
    }
    view_.show_note(note_);
}

void DayModel::load_schedule(TaskGrid& grid, const std::string& day_key)
{
    // Emptied first: a failed read must never leave another day's tasks on show.
    grid.load({});
    unread_task_days_.insert(day_key);
    const StoredDayTasks stored = read_day_tasks(state_.database, day_key);
    // Rows another program wrote that the list cannot hold exactly are shown
    // as far as they can be; the day stays unread, so that no save changes them.
    grid.load(stored.rows);
    if (!stored.exact)
        throw EInexactTasks();
    unread_task_days_.erase(day_key);
}

std::string_view DayModel::tasks_refusal() const
{
    if (tasks_readable_)
        return {};
    return tasks_inexact_ ? inexact_tasks_refusal : unreadable_tasks_refusal;
}

void DayModel::savedata2fx_schedule(TaskGrid& grid, const std::string& day_key)
{
    if (!state_.tasks_dirty)
        return;
    savedata2fx_schedule2(grid, day_key);
    fill_month(selected_date());
}

void DayModel::savedata2fx_schedule2(TaskGrid& grid, const std::string& day_key)
{
    // A day whose tasks could not be read is never written over.
    const bool unread = (&grid == &grid_ && !tasks_readable_) || unread_task_days_.contains(day_key);
    if (!day_key.empty() && !unread)
        replace_day_tasks(state_.database, day_key, grid.rows_to_save());
    state_.tasks_dirty = false;
}

bool DayModel::changed(bool change)
{
    if (change)
        state_.tasks_dirty = true;
    return change;
}

bool DayModel::add_task(const PlanTask& task)
{
    return tasks_readable_ && changed(grid_.add(task_row_of(task)));
}

bool DayModel::remove_current_task()
{
    return tasks_readable_ && changed(grid_.remove_current());
}

bool DayModel::edit_current_task(const PlanTask& task)
{
    return tasks_readable_ && changed(grid_.edit_current(task));
}

bool DayModel::switch_current_task()
{
    return tasks_readable_ && changed(grid_.switch_state());
}

CarryOver DayModel::carry_over_start() const
{
    return ::carry_over_start(grid_);
}

CarryOver DayModel::carry_over_finish(const std::optional<TaskChangeResult>& answer)
{
    CarryOver step = ::carry_over_finish(grid_, state_.sel_daykey, answer);
    if (step.kind != CarryOver::Kind::insert || !tasks_readable_)
        return step;
    if (step.remove_source) {
        // The list changes only once the move is stored.
        TaskGrid without = grid_;
        without.remove_current();
        move_task(state_.database, step.target_key, step.copy, state_.sel_daykey, without.rows_to_save());
        grid_ = without;
        state_.tasks_dirty = false;
        view_.show_tasks();
    } else {
        insert_task(state_.database, step.target_key, step.copy);
    }
    fill_month(answer->date);
    return step;
}

void DayModel::load_note(std::string& area, const std::string& day_key)
{
    // Emptied first: a failed read must never leave another day's note on show.
    area.clear();
    unread_note_days_.insert(day_key);
    area = shown_note_text(load_day_note(state_.database, day_key));
    unread_note_days_.erase(day_key);
}

void DayModel::savedata2fx_note2(const std::string& area, const std::string& day_key)
{
    // A note that could not be read is never written over.
    if ((&area == &note_ && !note_readable_) || unread_note_days_.contains(day_key))
        return;
    replace_day_note(state_.database, day_key, stored_note_text(area));
}

void DayModel::savedata2fx_note(const std::string& area, const std::string& day_key)
{
    savedata2fx_note2(area, day_key);
    fill_month(selected_date());
}

bool DayModel::confirm_note(const std::string& text)
{
    // A note that could not be read is never stored over.
    if (!note_readable_)
        return false;
    // The area shows the confirmed text even when storing it fails, so that
    // the editor can be opened on it again.
    note_ = text;
    view_.show_note(note_);
    savedata2fx_note(note_, state_.sel_daykey);
    return true;
}

void DayModel::open_task_manager(const std::function<void()>& show_manager)
{
    savedata2fx_schedule(grid_, state_.sel_daykey);
    show_manager();
    // A shutdown step that ran while the manager was open closed the database.
    if (closed_)
        return;
    fill_month(selected_date());
    load_tasks();
}

void DayModel::open_note_manager(const std::function<void()>& show_manager)
{
    show_manager();
    if (closed_)
        return;
    fill_month(selected_date());
    load_shown_note();
}

void DayModel::set_open_task_list(TaskGrid* grid, const std::string* day_key)
{
    open_grid_ = grid;
    open_day_key_ = day_key;
}

void DayModel::set_tasks_dirty(bool dirty)
{
    state_.tasks_dirty = dirty;
}

void DayModel::set_open_note_store(std::function<void()> store)
{
    open_note_store_ = std::move(store);
}

TaskCount DayModel::taskcheck(year_month_day today)
{
    const std::string key = day_key(today);
    if (key == state_.sel_daykey)
        return count_tasks(grid_);
    TaskGrid stored;
    stored.load(load_day_tasks(state_.database, key));
    return count_tasks(stored);
}

std::vector<std::string> DayModel::doformclose(const std::function<void()>& save_settings)
{
    std::vector<std::string> failures;
    if (closed_)
        return failures;
    closed_ = true;
    const auto step = [&failures](const std::function<void()>& action) {
        try {
            action();
        } catch (const std::exception& e) {
            failures.emplace_back(e.what());
        }
    };
    step(save_settings);
    if (state_.tasks_dirty) {
        step([this] {
            if (open_grid_)
                savedata2fx_schedule(*open_grid_, *open_day_key_);
            else
                savedata2fx_schedule(grid_, state_.sel_daykey);
        });
    }
    if (open_note_store_)
        step(open_note_store_);
    step([this] { state_.database.close_database(); });
    return failures;
}
