#include "settings/profile_file.h"

#include "common/gbk.h"
#include "common/text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace {

// The section name when the line is a section header "[name]".
std::optional<std::string_view> section_of(std::string_view line)
{
    line = trimmed_spaces_and_tabs(line);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    line.remove_prefix(1);
    line = line.substr(0, line.find(']'));
    return trimmed_spaces_and_tabs(line);
}

// The key when the line is "key=value"; comments (";") and lines without "=" have none.
std::optional<std::string_view> key_of(std::string_view line)
{
    std::string_view content = trimmed_spaces_and_tabs(line);
    std::size_t equals = content.find('=');
    if (content.empty() || content.front() == ';' || equals == std::string_view::npos)
        return std::nullopt;
    return trimmed_spaces_and_tabs(content.substr(0, equals));
}

}  // namespace

ProfileFile ProfileFile::load(const std::string& path)
{
    ProfileFile profile;
    const std::filesystem::path file = path_from_utf8(path);
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return profile;
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof())
        throw std::runtime_error("Cannot read the file \"" + path + "\"");
    const std::string text = gbk_to_utf8(bytes);

    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        profile.lines_.push_back(std::move(line));
        start = end + 1;
    }
    return profile;
}

std::optional<ProfileFile::Found> ProfileFile::find(std::string_view section, std::string_view key) const
{
    bool inside = false;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const std::string& line = lines_[i];
        if (auto name = section_of(line)) {
            inside = equal_ignoring_ascii_case(*name, section);
            continue;
        }
        if (!inside)
            continue;
        auto name = key_of(line);
        if (name && equal_ignoring_ascii_case(*name, key))
            return Found{i, line.find('=') + 1};
    }
    return std::nullopt;
}

std::optional<std::string> ProfileFile::read(std::string_view section, std::string_view key) const
{
    auto found = find(section, key);
    if (!found)
        return std::nullopt;
    return std::string(trimmed_spaces_and_tabs(std::string_view(lines_[found->line]).substr(found->value_at)));
}

void ProfileFile::write(std::string_view section, std::string_view key, std::string_view value_text)
{
    // A line break inside a value would split it into lines of their own.
    std::string value(value_text);
    std::replace_if(value.begin(), value.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    if (auto found = find(section, key)) {
        // The key keeps its spelling and place; only its value changes.
        std::string& line = lines_[found->line];
        line = std::string(trimmed_spaces_and_tabs(std::string_view(line).substr(0, found->value_at - 1))) + "=" + value;
        return;
    }
    const std::string new_line = std::string(key) + "=" + value;

    // After the last non-empty line of the first section of that name.
    std::optional<std::size_t> insert_at;
    bool inside = false;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (auto name = section_of(lines_[i])) {
            if (insert_at)
                break;
            inside = equal_ignoring_ascii_case(*name, section);
            if (inside)
                insert_at = i + 1;
            continue;
        }
        if (inside && !trimmed_spaces_and_tabs(lines_[i]).empty())
            insert_at = i + 1;
    }
    if (insert_at) {
        lines_.insert(lines_.begin() + std::ptrdiff_t(*insert_at), new_line);
        return;
    }
    std::string header;
    header.append("[").append(section).append("]");
    lines_.push_back(std::move(header));
    lines_.push_back(new_line);
}

std::string ProfileFile::text() const
{
    std::string text;
    for (const std::string& line : lines_) {
        text += line;
        text += "\r\n";
    }
    return text;
}

void ProfileFile::save(const std::string& path) const
{
    namespace fs = std::filesystem;
    const std::string bytes = utf8_to_gbk(text());
    const fs::path file = path_from_utf8(path);
    const fs::path temporary = path_from_utf8(path + ".saving");
    auto failure = [&](const std::string& reason) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return std::runtime_error("Cannot write the file \"" + path + "\" : " + reason);
    };

    errno = 0;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            throw failure(errno ? std::strerror(errno) : "cannot create it");
        out.write(bytes.data(), std::streamsize(bytes.size()));
        out.close();
        if (!out)
            throw failure(errno ? std::strerror(errno) : "write error");
    }
    std::error_code error;
    fs::rename(temporary, file, error);
    if (error)
        throw failure(error.message());
}
