#pragma once
// The user's preferences and the settings file that keeps them between runs.

#include <string>

// Name of the settings file in the program folder.
inline constexpr const char settings_file_name[] = "vkoset.trvi";

// The ten preferences of section "option", one field per key, with their defaults.
// Flags are held as the text read, so an unknown value is written back unchanged.
struct Settings {
    int pos_top = -1;
    int pos_left = -1;
    int form_blend = 255;
    std::string desktoplink = "1";
    std::string autorun = "1";
    std::string note_fontname = "微软雅黑";
    std::string note_fontcolor = "16711680";
    int note_fontsize = 9;
    std::string taskhint_use = "1";
    int taskhint_time = 2;

    bool operator==(const Settings&) const = default;
};

// The defaults overlaid with what the file holds; a missing or unreadable file,
// a missing key or an integer key that parse_int does not read (an optional
// sign and decimal digits within 32 bits) leaves the default.
Settings read_settings(const std::string& path);

// Writes the ten keys into the file, keeping every other line byte for byte,
// and the line of a key whose value read_settings reads as the one given
// too; throws std::runtime_error when the file cannot be written, its text
// settings_save_failure, then the writer's.
void write_settings(const std::string& path, const Settings& settings);

// The sentence that begins the failure of a save of the settings file `path`.
std::string settings_save_failure(const std::string& path);

// True exactly when a flag's text is "1".
bool flag_on(const std::string& flag);

// The window opacity to apply: form_blend clamped to 30-255.
int applied_form_blend(const Settings& settings);

// The task reminder interval in milliseconds: taskhint_time clamped to 1-24 hours.
int taskhint_interval_ms(const Settings& settings);
