#pragma once
// The shell folders, the desktop shortcut and the entry that starts the
// program with the system. Every operation swallows its errors and answers
// with its result, so that one failed step never stops the next.

#include <string>

// The name of the start-up entry of the calendar program.
inline constexpr char startup_entry_name[] = "Kelvara";

// The shell folder `value_name` ("Desktop") with a trailing separator: empty
// when the user's folders cannot be found at all, a lone separator when this
// one is not known.
// Windows: the value under the key
// HKCU\SOFTWARE\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders.
// Linux: only "Desktop" is known, the XDG desktop folder (XDG_DESKTOP_DIR of
// $XDG_CONFIG_HOME/user-dirs.dirs, else $HOME/Desktop); one set to the home
// folder itself is switched off, as xdg-user-dirs does it, and not known.
// Linux takes HOME and XDG_CONFIG_HOME only when they hold absolute paths: a
// relative one counts as unset, here and for the start-up entry.
std::string shell_folder_path(const std::string& value_name);

// Writes the shortcut file `shortcut_file` to `target_path`, working in the
// target's folder and described by `description`, over any file of that name.
// False when nothing was written.
// Windows: a shell link, showing the target's own icon. Linux: an executable
// desktop entry with the file's name (without ".desktop") as Name, the
// description as Comment, the target quoted for Exec, its folder as Path and,
// when `icon` is not empty, `icon` as Icon, written by replace_file.
bool create_shortcut(const std::string& target_path, const std::string& shortcut_file,
                     const std::string& description, const std::string& icon = {});

// The command the start-up entry holds for `program_path`: Windows the path in
// double quotes; Linux the path quoted as a desktop entry's Exec value.
std::string startup_command(const std::string& program_path);

// The start-up entry `name`. Windows: the string value `name` under
// HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\Run, so changing it needs
// administrator rights. Linux: the user's autostart entry "<name>.desktop" in
// $XDG_CONFIG_HOME/autostart (default ~/.config/autostart); its Exec value is
// the command.

// The command as stored, blanks included; empty when there is none.
std::string read_startup_entry(const std::string& name);
// Stores `command`; true also when there is no place for the entry (nothing
// is then written); false when writing failed. Linux writes the whole entry
// afresh by replace_file, naming `icon` when it is not empty; Windows has no
// place for an icon.
bool write_startup_entry(const std::string& name, const std::string& command, const std::string& icon = {});
// Removes the entry; true when it is gone or never was there.
bool delete_startup_entry(const std::string& name);
