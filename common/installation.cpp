#include "common/installation.h"

#include "common/program_files.h"

#ifndef KELVARA_INSTALLED
#define KELVARA_INSTALLED 0
#endif
#ifndef KELVARA_LAUNCHER
#define KELVARA_LAUNCHER "/usr/bin/kelvara"
#endif

const bool installed_build = KELVARA_INSTALLED != 0;

std::string program_start_path(const std::string& program_folder)
{
    return installed_build ? std::string(KELVARA_LAUNCHER) : program_folder + program_file_name;
}

std::string program_entry_icon(const std::string& program_folder)
{
    if (installed_build)
        return "kelvara";
    return *icon_file_name ? program_folder + icon_file_name : std::string();
}
