#include "common/shell_integration.h"

#include "common/desktop_entry.h"
#include "common/read_file_bytes.h"
#include "common/replace_file.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <unistd.h>

namespace {

// The folder an environment variable names when it is an absolute path; a
// relative one counts as unset, as the base-directory rules have it, so that
// nothing lands below whatever the working folder happens to be.
std::string folder_variable(const char* name)
{
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? value : "";
}

std::string without_trailing_slashes(std::string folder)
{
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

// $XDG_CONFIG_HOME when it is an absolute path, else $HOME/.config; empty
// without an absolute home folder.
std::string config_home()
{
    const std::string configured = folder_variable("XDG_CONFIG_HOME");
    if (!configured.empty())
        return without_trailing_slashes(configured);
    const std::string home = folder_variable("HOME");
    return home.empty() ? std::string() : without_trailing_slashes(home) + "/.config";
}

std::string autostart_file(const std::string& name)
{
    const std::string config = config_home();
    return config.empty() ? std::string() : config + "/autostart/" + name + ".desktop";
}

// Writes `text` through replace_file; false when that failed, `path` then
// being as it was.
bool replace_entry(const std::string& path, const std::string& text, unsigned mode)
{
    try {
        replace_file(path, text, mode);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

// The Icon line of an entry; none for no icon.
std::string icon_line(const std::string& icon)
{
    return icon.empty() ? std::string() : "Icon=" + desktop_string_value(icon) + "\n";
}

} // namespace

std::string shell_folder_path(const std::string& value_name)
{
    const std::string home = without_trailing_slashes(folder_variable("HOME"));
    if (home.empty())
        return {};
    if (value_name != "Desktop")
        return "/";
    std::string desktop = home + "/Desktop";
    if (const auto list = read_file_bytes(config_home() + "/user-dirs.dirs"))
        if (auto listed = user_dirs_folder(*list, "XDG_DESKTOP_DIR", home))
            desktop = *listed;
    if (desktop == home)
        return "/";
    return desktop == "/" ? desktop : desktop + "/";
}

bool create_shortcut(const std::string& target_path, const std::string& shortcut_file,
                     const std::string& description, const std::string& icon)
{
    const std::string folder = target_path.substr(0, target_path.rfind('/') + 1);
    std::string name = shortcut_file.substr(shortcut_file.rfind('/') + 1);
    if (name.ends_with(".desktop"))
        name.resize(name.size() - std::string_view(".desktop").size());
    const std::string entry = "[Desktop Entry]\n"
                              "Type=Application\n"
                              "Name=" + desktop_string_value(name) + "\n"
                              "Comment=" + desktop_string_value(description) + "\n"
                              "Exec=" + desktop_exec_value(target_path) + "\n"
                              "Path=" + desktop_string_value(folder) + "\n"
                              + icon_line(icon);
    // Desktops start only entries marked executable.
    return replace_entry(shortcut_file, entry, 0755);
}

std::string startup_command(const std::string& program_path)
{
    return desktop_exec_value(program_path);
}

std::string read_startup_entry(const std::string& name)
{
    const std::string path = autostart_file(name);
    if (path.empty())
        return {};
    const auto text = read_file_bytes(path);
    return text ? desktop_entry_value(*text, "Exec").value_or(std::string()) : std::string();
}

bool write_startup_entry(const std::string& name, const std::string& command, const std::string& icon)
{
    const std::string path = autostart_file(name);
    if (path.empty())
        return true;
    // A line break would end the Exec line and start a line of its own.
    if (command.find_first_of("\r\n") != std::string::npos)
        return false;
    std::error_code error;
    std::filesystem::create_directories(path.substr(0, path.rfind('/')), error);
    const std::string entry = "[Desktop Entry]\n"
                              "Type=Application\n"
                              "Name=" + desktop_string_value(name) + "\n"
                              "Exec=" + command + "\n"
                              + icon_line(icon);
    return replace_entry(path, entry, 0644);
}

bool delete_startup_entry(const std::string& name)
{
    const std::string path = autostart_file(name);
    return path.empty() || ::unlink(path.c_str()) == 0 || errno == ENOENT;
}
