#include "models/helper/integration.h"

#include "common/gbk.h"
#include "common/installation.h"
#include "common/profile_file.h"
#include "common/program_files.h"
#include "common/shell_integration.h"
#include "common/text.h"
#include "settings/settings.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// `text` with every byte that is not printable ASCII written as \xHH, so that
// a message shows the name exactly and no control character reaches the terminal.
std::string printable(std::string_view text)
{
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '\\') {
            shown += c;
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            shown += hex;
        }
    }
    return shown;
}

} // namespace

std::optional<HelperPreferences> read_helper_preferences(const std::string& settings_path)
{
    std::error_code error;
    if (!fs::exists(path_from_utf8(settings_path), error))
        return HelperPreferences {};
    try {
        const ProfileFile file = ProfileFile::load(settings_path);
        return HelperPreferences {file.read("option", "desktoplink").value_or("0"),
                                  file.read("option", "autorun").value_or("0")};
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

void apply_desktop_link(const std::string& desktoplink, const std::string& program_folder,
                        const std::string& desktop_folder)
{
    // Without a folder part the shortcut's path would point somewhere else.
    std::error_code error;
    if (desktop_folder.find_first_not_of("\\/") == std::string::npos
        || !fs::is_directory(path_from_utf8(desktop_folder), error))
        return;
    const std::string shortcut = desktop_folder + shortcut_file_name;
    if (flag_on(desktoplink)) {
        create_shortcut(program_start_path(program_folder), shortcut, "Kelvara", program_entry_icon(program_folder));
        return;
    }
    const fs::file_status status = fs::symlink_status(path_from_utf8(shortcut), error);
    if (fs::is_regular_file(status) || fs::is_symlink(status))
        fs::remove(path_from_utf8(shortcut), error);
}

void apply_autorun(const std::string& autorun, const std::string& program_folder)
{
    if (!flag_on(autorun)) {
        delete_startup_entry(startup_entry_name);
        return;
    }
    const std::string command = startup_command(program_start_path(program_folder));
    if (trimmed(read_startup_entry(startup_entry_name)) != command)
        write_startup_entry(startup_entry_name, command, program_entry_icon(program_folder));
}

std::optional<std::string> program_folder_refusal(const std::string& program_folder)
{
    std::string_view rest = program_folder;
    while (!rest.empty()) {
        const std::size_t length = utf8_sequence_length(rest);
        if (length == 0)
            return "the name of the program folder \"" + printable(program_folder) + "\" is not UTF-8";
        const auto lead = static_cast<unsigned char>(rest[0]);
        const auto second = length > 1 ? static_cast<unsigned char>(rest[1]) : 0;
        // C0 controls and DEL, and the C1 controls U+0080-U+009F.
        if (lead < 0x20 || lead == 0x7F || (lead == 0xC2 && second < 0xA0))
            return "the name of the program folder \"" + printable(program_folder) + "\" holds a control character";
        rest.remove_prefix(length);
    }
    return std::nullopt;
}

std::optional<std::string> run_integration(const std::string& program_folder, const std::string& data_folder)
{
    const std::string folder = with_trailing_separator(program_folder);
    const std::string desktop = shell_folder_path("Desktop");
    const auto preferences = read_helper_preferences(with_trailing_separator(data_folder) + settings_file_name);
    if (!preferences)
        return std::nullopt;
    const std::optional<std::string> refusal = program_folder_refusal(folder);
    if (!refusal || !flag_on(preferences->desktoplink))
        apply_desktop_link(preferences->desktoplink, folder, desktop);
    if (!refusal || !flag_on(preferences->autorun))
        apply_autorun(preferences->autorun, folder);
    if (refusal && (flag_on(preferences->desktoplink) || flag_on(preferences->autorun)))
        return "no shortcut or start-up entry is made: " + *refusal;
    return std::nullopt;
}

std::optional<std::string> run_integration(const std::string& program_folder)
{
    return run_integration(program_folder, program_folder);
}
