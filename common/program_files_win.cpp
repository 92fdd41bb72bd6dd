#include "common/program_files.h"

const char* const program_file_name = "Kelvara.exe";
const char* const helper_file_name = "grv_reg.exe";

std::string with_trailing_separator(std::string folder)
{
    if (folder.empty() || (folder.back() != '\\' && folder.back() != '/'))
        folder += '\\';
    return folder;
}
