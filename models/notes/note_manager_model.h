#pragma once
// The note manager: the note of the day chosen in the tree, edited in place.
// Loads and stores its own text and day through the same operations as the
// main window's note (NoteDays).

#include "models/notes/note_days.h"
#include "store/day_tree.h"

#include <string>
#include <string_view>
#include <vector>

class TSQLiteDatabase;

// The first sentence of the question when the note shown cannot be stored as
// the window closes.
inline constexpr std::string_view unstored_note_on_close = "这一天的便笺修改未能保存。";

// While it exists, the shutdown step stores its changed note
// (NoteDays::set_open_note_store).
class NoteManagerModel {
public:
    // Reads and stores the days' notes through `days`; reads its tree from `db`.
    NoteManagerModel(NoteDays& days, TSQLiteDatabase& db);
    ~NoteManagerModel();
    NoteManagerModel(const NoteManagerModel&) = delete;
    NoteManagerModel& operator=(const NoteManagerModel&) = delete;

    // The days that have a note, read from the data file, for the tree; the
    // nodes chosen are nodes of it.
    std::vector<DayTreeNode> read_tree() const;

    // The text area's text (line breaks as LF).
    const std::string& text() const { return text_; }
    // The day whose note the text is; empty while no day is chosen.
    const std::string& manager_day() const { return manager_day_; }
    // The user changed the text since it was last loaded or stored.
    bool changed() const { return changed_; }
    // False after the chosen day's note could not be read: the text takes no typing.
    bool editable() const { return editable_; }
    // The node last chosen; nullptr at first.
    const DayTreeNode* chosen() const { return chosen_; }

    // The user changed the text; text the window puts in never comes here.
    void typed(std::string text);
    // A node chosen in the tree: a changed note of the day shown is stored,
    // then a day node's note is loaded, or a year or month node empties the
    // text. A failed store changes nothing; a failed load leaves the text
    // empty, with no day to store it under.
    void choose(const DayTreeNode* node);
    // The window closes, in any way: a changed note of the day shown is
    // stored. After the shutdown step it stores nothing: that step tried the
    // store once, and the database is closed.
    void close();
    // The user chose to close although the store failed: the change is dropped.
    void close_without_storing();

private:
    void store_if_changed();

    NoteDays& day_;
    TSQLiteDatabase& db_;
    std::string text_;
    std::string manager_day_;
    const DayTreeNode* chosen_ = nullptr;
    bool changed_ = false;
    bool editable_ = true;
};
