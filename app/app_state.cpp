#include "app/app_state.h"

std::string with_trailing_separator(std::string folder)
{
#ifdef _WIN32
    constexpr char separator = '\\';
    if (folder.empty() || (folder.back() != '\\' && folder.back() != '/'))
        folder += separator;
#else
    if (folder.empty() || folder.back() != '/')
        folder += '/';
#endif
    return folder;
}
