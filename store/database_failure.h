#pragma once
// What a user reads when a statement fails: the common failures of the data
// file explained in a sentence of their own, SQLite's text kept after it.

#include <string>
#include <string_view>

// `detail` (the failed statement with SQLite's result code and message), led
// by a sentence that says what happened and what to do when `code` (an
// extended SQLite result code) is a read-only file or folder, a lock held by
// another program, a full disk, an I/O error, a damaged data file, a data
// file that is gone, or (by SQLite's message in `detail`) one without our tables;
// `detail` alone for any other code.
std::string explained_failure(int code, std::string_view detail);
