#include "common/shell_integration.h"

#include "common/registry_win.h"
#include "common/wide_text_win.h"

#include <objbase.h>
#include <objidl.h>
#include <shlobj.h>

namespace {

constexpr char shell_folders_key[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
constexpr char run_key[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";

} // namespace

std::string shell_folder_path(const std::string& value_name)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, wide_of(shell_folders_key).c_str(), 0, KEY_ALL_ACCESS, &key)
        != ERROR_SUCCESS)
        return {};
    const std::string folder = registry_string_of(key, value_name).value_or(std::string());
    RegCloseKey(key);
    return folder + "\\";
}

bool create_shortcut(const std::string& target_path, const std::string& shortcut_file,
                     const std::string& description, const std::string&)
{
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    bool made = false;
    IShellLinkW* link = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                   reinterpret_cast<void**>(&link)))) {
        const std::string folder = target_path.substr(0, target_path.find_last_of("\\/") + 1);
        link->SetPath(wide_of(target_path).c_str());
        link->SetWorkingDirectory(wide_of(folder).c_str());
        link->SetDescription(wide_of(description).c_str());
        IPersistFile* file = nullptr;
        if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
            made = SUCCEEDED(file->Save(wide_of(shortcut_file).c_str(), TRUE));
            file->Release();
        }
        link->Release();
    }
    if (SUCCEEDED(com))
        CoUninitialize();
    return made;
}

std::string startup_command(const std::string& program_path)
{
    return "\"" + program_path + "\"";
}

std::string read_startup_entry(const std::string& name)
{
    return read_registry_string(HKEY_LOCAL_MACHINE, run_key, name);
}

bool write_startup_entry(const std::string& name, const std::string& command, const std::string&)
{
    return write_registry_string(HKEY_LOCAL_MACHINE, run_key, name, command);
}

bool delete_startup_entry(const std::string& name)
{
    return delete_registry_value(HKEY_LOCAL_MACHINE, run_key, name);
}
