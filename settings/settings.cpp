#include "settings/settings.h"

#include "common/profile_file.h"
#include "common/text.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace {

constexpr char section[] = "option";

void read_int(const ProfileFile& file, const char* key, int& field)
{
    if (auto text = file.read(section, key))
        if (auto value = parse_int(*text))
            field = *value;
}

void read_text(const ProfileFile& file, const char* key, std::string& field)
{
    if (auto text = file.read(section, key))
        field = *text;
}

}  // namespace

Settings read_settings(const std::string& path)
{
    Settings settings;
    ProfileFile file;
    try {
        file = ProfileFile::load(path);
    } catch (const std::runtime_error&) {
        return settings;  // an unreadable file counts as a missing one
    }
    read_int(file, "pos_top", settings.pos_top);
    read_int(file, "pos_left", settings.pos_left);
    read_int(file, "form_blend", settings.form_blend);
    read_text(file, "desktoplink", settings.desktoplink);
    read_text(file, "autorun", settings.autorun);
    read_text(file, "note_fontname", settings.note_fontname);
    read_text(file, "note_fontcolor", settings.note_fontcolor);
    read_int(file, "note_fontsize", settings.note_fontsize);
    read_text(file, "taskhint_use", settings.taskhint_use);
    read_int(file, "taskhint_time", settings.taskhint_time);
    read_text(file, "holiday_marks", settings.holiday_marks);
    read_text(file, "week_start", settings.week_start);
    return settings;
}

namespace {

void read_field(const ProfileFile& file, const char* key, int& field)
{
    read_int(file, key, field);
}

void read_field(const ProfileFile& file, const char* key, std::string& field)
{
    read_text(file, key, field);
}

std::string field_text(int value)
{
    return std::to_string(value);
}

const std::string& field_text(const std::string& value)
{
    return value;
}

// Writes the key unless the file holds a line for it that read_settings
// understands as the value already: such a line stays byte for byte, however
// it was written (a number too large to read, a byte GBK does not know, blanks
// or quote marks around the value), so that a value the program did not
// change is never rewritten.
template <typename T>
void write_field(ProfileFile& file, const char* key, T Settings::*field, const Settings& settings)
{
    if (file.read(section, key)) {
        Settings understood;
        read_field(file, key, understood.*field);
        if (understood.*field == settings.*field)
            return;
    }
    file.write(section, key, field_text(settings.*field));
}

} // namespace

void write_settings(const std::string& path, const Settings& settings)
{
    ProfileFile file = ProfileFile::load(path);
    write_field(file, "pos_top", &Settings::pos_top, settings);
    write_field(file, "pos_left", &Settings::pos_left, settings);
    write_field(file, "form_blend", &Settings::form_blend, settings);
    write_field(file, "desktoplink", &Settings::desktoplink, settings);
    write_field(file, "autorun", &Settings::autorun, settings);
    write_field(file, "note_fontname", &Settings::note_fontname, settings);
    write_field(file, "note_fontcolor", &Settings::note_fontcolor, settings);
    write_field(file, "note_fontsize", &Settings::note_fontsize, settings);
    write_field(file, "taskhint_use", &Settings::taskhint_use, settings);
    write_field(file, "taskhint_time", &Settings::taskhint_time, settings);
    write_field(file, "holiday_marks", &Settings::holiday_marks, settings);
    write_field(file, "week_start", &Settings::week_start, settings);
    try {
        file.save(path);
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(settings_save_failure(path) + "\n" + e.what());
    }
}

std::string settings_save_failure(const std::string& path)
{
    return "设置未能保存到文件“" + path + "”。请确认程序文件夹可以写入、它所在的磁盘没有写满。";
}

bool flag_on(const std::string& flag)
{
    return flag == "1";
}

bool holiday_marks_shown(const Settings& settings)
{
    return settings.holiday_marks != "0";
}

bool week_starts_monday(const Settings& settings)
{
    return settings.week_start == "1";
}

int applied_form_blend(const Settings& settings)
{
    return std::clamp(settings.form_blend, 30, 255);
}

int taskhint_interval_ms(const Settings& settings)
{
    constexpr int hour_ms = 60 * 60 * 1000;
    return std::clamp(settings.taskhint_time, 1, 24) * hour_ms;
}
