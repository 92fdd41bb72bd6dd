#include "common/replace_file.h"

#include "common/gbk.h"
#include "common/text.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <limits>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view temporary_suffix = ".saving";

bool all_of_chars(std::string_view text, bool (*allowed)(char))
{
    return std::all_of(text.begin(), text.end(), allowed);
}

bool is_hex_digit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

// ".<file_name>.", with which every temporary name of the file begins. Built
// front to back: GCC's optimiser misjudges a text put in front of a string
// ("." + name), in Release, as an overflowing copy.
std::string temporary_prefix(std::string_view file_name)
{
    std::string prefix = ".";
    prefix += file_name;
    prefix += '.';
    return prefix;
}

} // namespace

std::string temporary_file_name(std::string_view file_name, unsigned long process, unsigned tag)
{
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", tag);
    std::string name = temporary_prefix(file_name);
    name += std::to_string(process);
    name += '-';
    name += hex;
    name += temporary_suffix;
    return name;
}

std::optional<unsigned long> temporary_file_owner(std::string_view file_name, std::string_view entry)
{
    if (entry.size() == file_name.size() + temporary_suffix.size() && entry.starts_with(file_name)
        && entry.ends_with(temporary_suffix))
        return 0;
    const std::string prefix = temporary_prefix(file_name);
    if (entry.size() <= prefix.size() + temporary_suffix.size() || !entry.starts_with(prefix)
        || !entry.ends_with(temporary_suffix))
        return std::nullopt;
    entry = entry.substr(prefix.size(), entry.size() - prefix.size() - temporary_suffix.size());
    const std::size_t dash = entry.find('-');
    const std::string_view process = entry.substr(0, dash);
    if (dash != std::string_view::npos) {
        const std::string_view tag = entry.substr(dash + 1);
        if (tag.empty() || tag.size() > 8 || !all_of_chars(tag, is_hex_digit))
            return std::nullopt;
    }
    const std::optional<unsigned long long> owner = parse_digits(process, std::string_view::npos);
    if (!owner || *owner == 0 || *owner > std::numeric_limits<unsigned long>::max())
        return std::nullopt;
    return static_cast<unsigned long>(*owner);
}

void remove_left_temporaries(const std::string& path)
{
    // Tidying up never stands in the way of a save: a name the file system
    // cannot convert is passed over with the rest.
    try {
        const fs::path file = path_from_utf8(path);
        const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
        const std::u8string name = file.filename().u8string();
        const std::string file_name(name.begin(), name.end());
        std::error_code error;
        for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
            const std::u8string entry = it->path().filename().u8string();
            const auto owner = temporary_file_owner(file_name, std::string(entry.begin(), entry.end()));
            if (!owner || (*owner != 0 && other_process_running(*owner)))
                continue;
            std::error_code ignored;
            if (!fs::is_directory(fs::symlink_status(it->path(), ignored)))
                fs::remove(it->path(), ignored);
        }
    } catch (const std::exception&) {
    }
}
