#pragma once
// Reading and writing a day's note in the data file.

#include "store/day_tree.h"
#include "store/sqlite_database.h"

#include <string>
#include <string_view>
#include <vector>

// The day's note (the first stored row), or empty text when it has none.
std::string load_day_note(TSQLiteDatabase& db, std::string_view day_key);

// The text without its leading and trailing characters of code 32 or below.
std::string trim_note(std::string_view text);

// Replaces the day's note by the trimmed text in one transaction; a text that
// trims to nothing leaves the day without a note. An empty day key stores nothing.
void replace_day_note(TSQLiteDatabase& db, std::string_view day_key, std::string_view text);

// Notes keep their inner line breaks as CR LF in the data file; on screen a
// line break is LF.
std::string stored_note_text(std::string_view shown);
std::string shown_note_text(std::string_view stored);

// True when the day has a stored note (the month view's note mark).
bool day_has_note(TSQLiteDatabase& db, std::string_view day_key);

// The days that have a note, as the note manager's tree.
std::vector<DayTreeNode> note_day_tree(TSQLiteDatabase& db);
