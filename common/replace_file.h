#pragma once
// Replacing a file whole: the new contents go to a temporary file beside it,
// which is renamed into place, so that a crash or a power cut leaves the old
// file or the new one, never a part of either.

#include <optional>
#include <string>
#include <string_view>

// Replaces the file `path` (UTF-8) by one holding `bytes`. The temporary file
// is created new under a name of its own, never through a link or over another
// file, and flushed to disk before the rename; the folder is flushed after it.
// Temporary files that saves of `path` left behind are removed first
// (remove_left_temporaries). `mode` is the new file's permission bits before
// the umask (Linux; Windows has none); a file that replaces another takes
// that file's mode instead, with the execute bits of `mode` added, and its
// owner and group where the process may set them. Throws std::runtime_error naming the
// file and the reason when it cannot be written; `path` is then as it was.
void replace_file(const std::string& path, std::string_view bytes, unsigned mode = 0666);

// Creates an empty file beside `path` (UTF-8) under a temporary name of its
// own, as replace_file does: new, never through a link or over another file,
// with `mode` as there. Temporary files that earlier saves or creations of
// `path` left behind are removed first. Returns the new file's UTF-8 path;
// throws std::runtime_error naming `path` and the reason.
std::string create_temporary_file(const std::string& path, unsigned mode = 0666);

// Removes what saves of `path` left behind when their process ended before
// the rename: the temporary files of processes that no longer run (or of this
// one, which has no save under way), and "<name>.saving", the one fixed name
// that saves once used. Links are removed, never followed; folders stay.
void remove_left_temporaries(const std::string& path);

// The name of a temporary file of `file_name` made by process `process`:
// hidden, ".<file_name>.<process>-<tag in hex>.saving".
std::string temporary_file_name(std::string_view file_name, unsigned long process, unsigned tag);

// The process that made `entry` when it is a temporary file of `file_name`:
// 0 for the fixed name "<file_name>.saving"; nothing for any other entry.
std::optional<unsigned long> temporary_file_owner(std::string_view file_name, std::string_view entry);

// True when a process other than this one runs now with the id `process`,
// whoever owns it.
bool other_process_running(unsigned long process);
