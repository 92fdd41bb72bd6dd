#pragma once
// The data file: its name, how a missing one comes into being, and the refusal
// of a file that is not ours.

#include "store/sqlite_database.h"

#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

// Name of the data file in the program folder.
inline constexpr const char data_file_name[] = "vkomtpn.db";

// Moves a finished new data file into place; reports failure through the error code.
using MoveIntoPlace =
    std::function<void(const std::filesystem::path& from, const std::filesystem::path& to, std::error_code& error)>;

// The program's way of moving a finished data file into place: a rename.
void rename_into_place(const std::filesystem::path& from, const std::filesystem::path& to, std::error_code& error);

// Opens the data file at path into db. A missing file is first built complete
// (tables, indexes, version row) under a temporary name in the same folder and
// then moved into place with `move` (a rename; tests pass a failing one). An
// existing file is never altered: one of zero length, not a SQLite database or
// lacking one of the four tables, a link whose target is missing, and a data
// file with anything but a regular file at its journal, WAL or shared-memory
// names are refused with a message that names them. A lock another program
// holds is waited for up to start_lock_wait_ms. Every failure's text begins
// with a sentence of what happened and what to do, SQLite's or the system's
// text after it.
void open_or_create_database(TSQLiteDatabase& db, const std::string& path,
                             const MoveIntoPlace& move = rename_into_place);
