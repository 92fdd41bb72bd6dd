#pragma once
// The data file: its name, and how a missing one comes into being.

#include "store/sqlite_database.h"

#include <string>

// Name of the data file in the program folder.
inline constexpr const char data_file_name[] = "vkomtpn.db";

// Opens the data file at path into db. A missing file is first built complete
// (tables, indexes, version row) under a temporary name in the same folder and
// then renamed into place; an existing file is opened as it is, never altered.
void open_or_create_database(TSQLiteDatabase& db, const std::string& path);
