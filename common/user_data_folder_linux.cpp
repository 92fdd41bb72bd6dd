#include "common/user_data_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// An environment variable naming a folder counts only when it is absolute,
// as the base-directory rules have it.
std::string absolute_variable(const char* name)
{
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? value : "";
}

} // namespace

std::string user_data_folder()
{
    std::string base = absolute_variable("XDG_DATA_HOME");
    if (base.empty()) {
        const std::string home = absolute_variable("HOME");
        if (home.empty())
            return {};
        base = home + (home.back() == '/' ? "" : "/") + ".local/share";
    }
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    return base + (base == "/" ? "" : "/") + "Kelvara/";
}

std::optional<std::string> make_private_folder(const std::string& folder)
{
    // Each missing component in turn, so that the parents the base-directory
    // rules ask for are private too.
    for (std::size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
        const std::string part = folder.substr(0, end);
        if (!part.empty() && ::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return std::strerror(errno);
        if (end == std::string::npos)
            break;
    }
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0)
        return std::strerror(errno);
    if (!S_ISDIR(status.st_mode))
        return std::strerror(ENOTDIR);
    return folder_write_refusal(folder);
}

std::optional<std::string> folder_write_refusal(const std::string& folder)
{
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0)
        return std::strerror(errno);
    if (!S_ISDIR(status.st_mode))
        return std::strerror(ENOTDIR);
    // The real user's rights, a read-only mount included.
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return std::strerror(errno);
    return std::nullopt;
}
