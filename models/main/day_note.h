#pragma once
// The selected day's note in the main window's note area, and the stored
// days' notes as every window's note reaches them (NoteDays): trimmed, an
// empty note removed, never written over a day whose note could not be read.
// Line breaks are LF on screen.

#include "models/main/app_state.h"
#include "models/main/day_view.h"
#include "models/notes/note_days.h"

#include <functional>
#include <set>
#include <string>
#include <string_view>

class MonthShown;

// Refusal while the selected day's stored note could not be read: an edit
// would store a note the user never saw over the real one.
inline constexpr std::string_view unreadable_note_refusal = "这一天的便笺未能读出，请重新选择这一天后再编辑！";

class DayNote : public NoteDays {
public:
    DayNote(AppState& state, DayView& view, MonthShown& month);
    DayNote(const DayNote&) = delete;
    DayNote& operator=(const DayNote&) = delete;

    // Replaces `area` with the day's stored note (emptied first).
    void load_note(std::string& area, const std::string& day_key) override;
    // Stores `area` as the day's note (trimmed; empty removes it), then refills the month.
    void savedata2fx_note(const std::string& area, const std::string& day_key) override;
    // Stores `area` as the day's note; an empty key, a day whose note could
    // not be read, or the unread note area of the main window stores nothing.
    void savedata2fx_note2(const std::string& area, const std::string& day_key);

    // Loads the selected day's note into the note area and has it shown; a
    // failure leaves the area empty and unreadable, shown, and is rethrown.
    void load_shown_note();
    // The selected day's note as shown (line breaks as LF).
    const std::string& text() const { return note_; }
    // False while the selected day's note could not be read.
    bool note_readable() const { return note_readable_; }
    // The note editor confirmed `text` for the selected day: the note area
    // shows it and it is stored. Refused (false) while the note is unreadable.
    bool confirm_note(const std::string& text);

    // While the note manager is open, the shutdown step stores its note
    // through `store` (which stores only a changed note); empty: none open.
    void set_open_note_store(std::function<void()> store) override;
    bool closed() const override { return state_.closed; }
    // The shutdown step's store: an open note manager's changed note.
    void store_open_note();

private:
    AppState& state_;
    DayView& view_;
    MonthShown& month_;
    std::string note_;
    bool note_readable_ = true;
    // The days whose last load of a note, into whichever area, failed:
    // nothing is stored under them.
    std::set<std::string> unread_note_days_;
    std::function<void()> open_note_store_;    // the note manager's while it is open
};
