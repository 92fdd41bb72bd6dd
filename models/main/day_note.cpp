#include "models/main/day_note.h"

#include "models/main/day_selection.h"
#include "models/notes/note_store.h"

DayNote::DayNote(AppState& state, DayView& view, MonthShown& month) : state_(state), view_(view), month_(month) {}

void DayNote::load_shown_note()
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

void DayNote::load_note(std::string& area, const std::string& day_key)
{
    // Emptied first: a failed read must never leave another day's note on show.
    area.clear();
    unread_note_days_.insert(day_key);
    area = shown_note_text(load_day_note(state_.database, day_key));
    unread_note_days_.erase(day_key);
}

void DayNote::savedata2fx_note2(const std::string& area, const std::string& day_key)
{
    // A note that could not be read is never written over.
    if ((&area == &note_ && !note_readable_) || unread_note_days_.contains(day_key))
        return;
    replace_day_note(state_.database, day_key, stored_note_text(area));
}

void DayNote::savedata2fx_note(const std::string& area, const std::string& day_key)
{
    savedata2fx_note2(area, day_key);
    month_.refill_month();
}

bool DayNote::confirm_note(const std::string& text)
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

void DayNote::set_open_note_store(std::function<void()> store)
{
    open_note_store_ = std::move(store);
}

void DayNote::store_open_note()
{
    if (open_note_store_)
        open_note_store_();
}
