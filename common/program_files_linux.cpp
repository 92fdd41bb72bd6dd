#include "common/program_files.h"

const char* const program_file_name = "Kelvara";
const char* const helper_file_name = "grv_reg";

std::string with_trailing_separator(std::string folder)
{
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}
