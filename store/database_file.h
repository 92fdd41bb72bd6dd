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
// lacking one of the four tables is refused with a message that names it.
void open_or_create_database(TSQLiteDatabase& db, const std::string& path,
                             const MoveIntoPlace& move = rename_into_place);
