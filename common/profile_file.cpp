#include "common/profile_file.h"

#include "common/gbk.h"
#include "common/read_file_bytes.h"
#include "common/replace_file.h"
#include "common/text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace {

constexpr std::string_view utf8_byte_order_mark = "\xEF\xBB\xBF";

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
    const std::filesystem::path file = path_from_utf8(path);
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return {};
    const std::optional<std::string> bytes = read_file_bytes(file);
    if (!bytes)
        throw std::runtime_error("Cannot read the file \"" + path + "\" : " + std::strerror(errno));
    return from_bytes(*bytes);
}

ProfileFile ProfileFile::from_bytes(std::string_view bytes)
{
    ProfileFile profile;
    if (bytes.starts_with(utf8_byte_order_mark)) {
        profile.byte_order_mark_ = true;
        bytes.remove_prefix(utf8_byte_order_mark.size());
    }
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        Line line;
        std::string_view content = bytes.substr(0, end);
        if (end == std::string_view::npos) {
            bytes = {};
        } else {
            line.ending = "\n";
            bytes.remove_prefix(end + 1);
        }
        if (!content.empty() && content.back() == '\r') {
            content.remove_suffix(1);
            // Set whole: GCC's optimiser misjudges a "\r" put in front of the
            // "\n", in Release, as an overflowing copy.
            line.ending = end == std::string_view::npos ? "\r" : "\r\n";
        }
        line.bytes = content;
        line.text = gbk_to_utf8(content);
        profile.lines_.push_back(std::move(line));
    }
    return profile;
}

std::optional<ProfileFile::Found> ProfileFile::find(std::string_view section, std::string_view key) const
{
    bool inside = false;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const std::string& line = lines_[i].text;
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
    std::string_view value = trimmed_spaces_and_tabs(std::string_view(lines_[found->line].text).substr(found->value_at));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

void ProfileFile::write(std::string_view section, std::string_view key, std::string_view value_text)
{
    // A line break inside a value would split it into lines of their own.
    std::string value(value_text);
    std::replace_if(value.begin(), value.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    if (auto found = find(section, key)) {
        // The key keeps its spelling and place; only its value changes.
        Line& line = lines_[found->line];
        const std::string name(trimmed_spaces_and_tabs(std::string_view(line.text).substr(0, found->value_at - 1)));
        line = written_line(name + "=" + value);
        return;
    }
    const std::string new_line = std::string(key) + "=" + value;

    // After the last non-empty line of the first section of that name.
    std::optional<std::size_t> insert_at;
    bool inside = false;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (auto name = section_of(lines_[i].text)) {
            if (insert_at)
                break;
            inside = equal_ignoring_ascii_case(*name, section);
            if (inside)
                insert_at = i + 1;
            continue;
        }
        if (inside && !trimmed_spaces_and_tabs(lines_[i].text).empty())
            insert_at = i + 1;
    }
    if (insert_at) {
        insert(*insert_at, new_line);
        return;
    }
    std::string header;
    header.append("[").append(section).append("]");
    insert(lines_.size(), header);
    insert(lines_.size(), new_line);
}

ProfileFile::Line ProfileFile::written_line(std::string_view text)
{
    // The text is read back from the bytes, so a read gives now what it will
    // give once the file is loaded again.
    Line line{utf8_to_gbk(text), "\r\n", {}};
    line.text = gbk_to_utf8(line.bytes);
    return line;
}

void ProfileFile::insert(std::size_t at, std::string_view text)
{
    // The line before must end, or the new line would continue it.
    if (at > 0) {
        std::string& ending = lines_[at - 1].ending;
        if (ending.empty() || ending.back() != '\n')
            ending = "\r\n";
    }
    lines_.insert(lines_.begin() + std::ptrdiff_t(at), written_line(text));
}

std::string ProfileFile::bytes() const
{
    std::string bytes(byte_order_mark_ ? utf8_byte_order_mark : std::string_view());
    for (const Line& line : lines_)
        bytes.append(line.bytes).append(line.ending);
    return bytes;
}

void ProfileFile::save(const std::string& path) const
{
    replace_file(path, bytes());
}
