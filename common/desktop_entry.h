#pragma once
// The text of freedesktop desktop entries and of the user's folder list
// (user-dirs.dirs), as the Linux shell integration writes and reads them.

#include <optional>
#include <string>
#include <string_view>

// `text` as a value of the string type: backslash, line feed, tab and
// carriage return escaped.
std::string desktop_string_value(std::string_view text);

// The Exec value that starts the program `path` without arguments: the path
// in double quotes with '"', '`', '$' and '\' escaped by a backslash and '%'
// doubled, then escaped as a string value. Always quoted, so no character of
// the path can split it or reach a shell.
std::string desktop_exec_value(std::string_view path);

// The raw value of `key` in group [Desktop Entry] of a desktop entry's text:
// everything after the '=', blanks included; nothing when absent.
std::optional<std::string> desktop_entry_value(std::string_view file_text, std::string_view key);

// The folder `variable` ("XDG_DESKTOP_DIR") of user-dirs.dirs text, "$HOME"
// replaced by `home`, without trailing slashes; nothing when absent or not
// absolute. The last setting of the variable counts.
std::optional<std::string> user_dirs_folder(std::string_view file_text, std::string_view variable,
                                            std::string_view home);
