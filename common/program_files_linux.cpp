#include "common/program_files.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <unistd.h>

const char* const program_file_name = "Kelvara";
const char* const helper_file_name = "grv_reg";
const char* const shortcut_file_name = "Kelvara.desktop";
const char* const icon_file_name = "kelvara.png";

std::string with_trailing_separator(std::string folder)
{
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

std::string own_program_folder()
{
    std::string path(4096, '\0');
    for (;;) {
        const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
        if (length < 0)
            throw std::runtime_error(std::string("Cannot find the program's own file: ") + std::strerror(errno));
        if (std::size_t(length) < path.size()) {
            path.resize(std::size_t(length));
            break;
        }
        path.resize(path.size() * 2);
    }
    return path.substr(0, path.rfind('/') + 1);
}
