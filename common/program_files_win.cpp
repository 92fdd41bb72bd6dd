#include "common/program_files.h"

#include "common/wide_text_win.h"

#include <stdexcept>

const char* const program_file_name = "Kelvara.exe";
const char* const helper_file_name = "grv_reg.exe";
const char* const shortcut_file_name = "Kelvara.lnk";
const char* const icon_file_name = "";

std::string with_trailing_separator(std::string folder)
{
    if (folder.empty() || (folder.back() != '\\' && folder.back() != '/'))
        folder += '\\';
    return folder;
}

std::string own_program_folder()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length == 0)
            throw std::runtime_error("Cannot find the program's own file");
        // A full buffer means the name may have been cut short.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const std::string text = utf8_of(path);
    return text.substr(0, text.find_last_of("\\/") + 1);
}
