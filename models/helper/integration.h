#pragma once
// The integration helper's work: the desktop shortcut and the start-up entry
// made to agree with the settings file in the program's data folder. Each step swallows
// its failures; nothing is shown, and only a program folder that no entry
// can name is reported.

#include <optional>
#include <string>

// The two preferences the helper applies, as the settings file holds them.
struct HelperPreferences {
    std::string desktoplink;
    std::string autorun;
};

// Keys "desktoplink" and "autorun" of section "option" of the settings file at
// `settings_path`, "0" when a key is absent, both empty when there is no file.
// Nothing when the file exists but cannot be read: then nothing is changed.
std::optional<HelperPreferences> read_helper_preferences(const std::string& settings_path);

// The shortcut step: with `desktoplink` "1" writes the shortcut to the
// program in `program_folder` (program_start_path, with program_entry_icon)
// into `desktop_folder` afresh, otherwise deletes
// it when it is there. Does nothing when `desktop_folder` is not an existing
// folder (empty or a lone separator included).
void apply_desktop_link(const std::string& desktoplink, const std::string& program_folder,
                        const std::string& desktop_folder);

// The start-up step: with `autorun` "1" stores the command of the program in
// `program_folder` unless the entry already holds it (blanks and control
// characters around it aside), otherwise removes the entry.
void apply_autorun(const std::string& autorun, const std::string& program_folder);

// Why no shortcut or start-up entry may name the program in `program_folder`:
// a folder name with a control character or with bytes that are not UTF-8
// would make an entry that breaks the Desktop Entry rules. Nothing when the
// folder is fine (blanks and any language's letters are).
std::optional<std::string> program_folder_refusal(const std::string& program_folder);

// The whole run for the helper in `program_folder`, its settings file in
// `data_folder` (each with or without its trailing separator). With a
// folder program_folder_refusal refuses, no shortcut or entry is made (one
// that is not wanted is still removed) and the refusal is returned.
std::optional<std::string> run_integration(const std::string& program_folder, const std::string& data_folder);
// The same with the settings file beside the program.
std::optional<std::string> run_integration(const std::string& program_folder);
