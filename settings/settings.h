#pragma once
// The user's preferences and the settings file that keeps them between runs.

#include <string>

// Name of the settings file in the program folder.
inline constexpr const char settings_file_name[] = "vkoset.trvi";

// The twelve preferences of section "option", one field per key, with their defaults.
// Flags and choices are held as the text read, so an unknown value is written back
// unchanged.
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
    std::string holiday_marks = "1";  // "休"/"班" in the month grid: "1" on, "0" off
    std::string week_start = "0";     // the grid's first column: "0" Sunday, "1" Monday

    bool operator==(const Settings&) const = default;
};

// The defaults overlaid with what the file holds; a missing or unreadable file,
// a missing key or an integer key that parse_int does not read (an optional
// sign and decimal digits within 32 bits) leaves the default.
Settings read_settings(const std::string& path);

// Writes the twelve keys into the file, keeping every other line byte for byte,
// and the line of a key whose value read_settings reads as the one given
// too; throws std::runtime_error when the file cannot be written, its text
// settings_save_failure, then the writer's.
void write_settings(const std::string& path, const Settings& settings);

// The sentence that begins the failure of a save of the settings file `path`.
std::string settings_save_failure(const std::string& path);

// True exactly when a flag's text is "1".
bool flag_on(const std::string& flag);

// Whether the month grid shows the "休"/"班" marks: on unless holiday_marks is
// "0" (an unknown value means the default, on).
bool holiday_marks_shown(const Settings& settings);

// Whether weeks start on Monday: exactly when week_start is "1" (an unknown
// value means the default, Sunday).
bool week_starts_monday(const Settings& settings);

// The window opacity to apply: form_blend clamped to 30-255.
int applied_form_blend(const Settings& settings);

// The task reminder interval in milliseconds: taskhint_time clamped to 1-24 hours.
int taskhint_interval_ms(const Settings& settings);
