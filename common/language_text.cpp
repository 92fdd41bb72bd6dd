#include "common/language_text.h"

#include "common/gbk.h"
#include "common/launch_with_rights.h"
#include "common/profile_file.h"

#include <filesystem>
#include <stdexcept>

std::string read_language_text(const std::string& folder, const std::string& section, const std::string& key)
{
    const std::string path = folder + language_file_name;
    std::error_code error;
    if (!std::filesystem::exists(path_from_utf8(path), error)) {
        show_system_message("File trv_lanset.dll not found!", "error", MessageIcon::error);
        return {};
    }
    // Profile names match without regard to case, so section and key need no
    // lower-casing of their own.
    try {
        return ProfileFile::load(path).read(section, key).value_or(std::string());
    } catch (const std::runtime_error&) {
        return {};  // an unreadable file reads as one without the value
    }
}
