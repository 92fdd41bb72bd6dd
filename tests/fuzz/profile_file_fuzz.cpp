// Any bytes as a settings file: loading keeps them exactly, written values read
// back by the value rules after a reload, and lines not written keep their bytes.
//
// Input: the file's bytes up to the first NUL; after it, NUL-separated values
// for the keys in turn. A key without a value gets back what it held, as the
// program does when it saves its settings.

#include "common/gbk.h"
#include "common/text.h"
#include "settings/profile_file.h"
#include "tests/fuzz/fuzz_check.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view section = "option";
constexpr std::string_view keys[] = {"pos_top",        "pos_left",      "form_blend",   "desktoplink",
                                     "autorun",        "note_fontname", "note_fontcolor", "note_fontsize",
                                     "taskhint_use",   "taskhint_time"};

std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::size_t end = text.find(separator);
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return pieces;
}

// A value as read after it was written: line breaks become blanks, the text
// goes through GBK (what it cannot hold becomes "?"), blanks around it go.
std::string read_back(std::string value)
{
    std::replace_if(value.begin(), value.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return std::string(trimmed_spaces_and_tabs(gbk_to_utf8(utf8_to_gbk(value))));
}

// The file's lines with their line endings.
std::vector<std::string_view> lines_of(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        const std::size_t length = end == std::string_view::npos ? bytes.size() : end + 1;
        lines.push_back(bytes.substr(0, length));
        bytes.remove_prefix(length);
    }
    return lines;
}

// True for a line a write may replace or add: a header of the section, or a
// line of one of the keys (in whichever section).
bool may_be_written(std::string_view line)
{
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.remove_suffix(1);
    const std::string text = gbk_to_utf8(line);
    const std::string_view content = trimmed_spaces_and_tabs(text);
    if (!content.empty() && content.front() == '[') {
        const std::string_view name = content.substr(1, content.find(']') - 1);
        return equal_ignoring_ascii_case(trimmed_spaces_and_tabs(name), section);
    }
    const std::size_t equals = content.find('=');
    if (content.empty() || content.front() == ';' || equals == std::string_view::npos)
        return false;
    const std::string_view key = trimmed_spaces_and_tabs(content.substr(0, equals));
    return std::any_of(std::begin(keys), std::end(keys),
                       [&](std::string_view k) { return equal_ignoring_ascii_case(key, k); });
}

// Every other line is in `after` as it was in `before`, in the same order. A
// last line without a line ending may have got one, as a line follows it now.
void require_kept(std::string_view before, std::string_view after)
{
    std::vector<std::string_view> old_lines = lines_of(before);
    std::vector<std::string_view> new_lines = lines_of(after);
    const bool unended = !before.empty() && before.back() != '\n';
    const std::string_view last = unended ? old_lines.back() : std::string_view();
    std::erase_if(old_lines, may_be_written);
    std::erase_if(new_lines, may_be_written);
    require(old_lines.size() == new_lines.size(), "unwritten lines kept");
    for (std::size_t i = 0; i < old_lines.size(); ++i) {
        if (old_lines[i] == new_lines[i])
            continue;
        const bool is_last = unended && i + 1 == old_lines.size() && old_lines[i].data() == last.data();
        const std::string ended = std::string(last) + (last.ends_with('\r') ? "\n" : "\r\n");
        require(is_last && new_lines[i] == ended, "unwritten lines kept byte for byte");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = input.find('\0');
    const std::string_view file_bytes = input.substr(0, nul);
    const std::vector<std::string_view> values =
        nul == std::string_view::npos ? std::vector<std::string_view>() : split(input.substr(nul + 1), '\0');

    ProfileFile file = ProfileFile::from_bytes(file_bytes);
    require(file.bytes() == file_bytes, "a loaded file gives back its bytes");

    std::vector<std::string> written;
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        const std::optional<std::string> held = file.read(section, keys[i]);
        if (held)
            (void)parse_int(*held);
        written.push_back(i < values.size() ? std::string(values[i]) : held.value_or(""));
        file.write(section, keys[i], written.back());
        expected.push_back(read_back(written.back()));
        require(file.read(section, keys[i]) == expected.back(), "a written value reads back at once");
    }
    const std::string saved = file.bytes();
    require_kept(file_bytes, saved);

    ProfileFile reloaded = ProfileFile::from_bytes(saved);
    for (std::size_t i = 0; i < std::size(keys); ++i)
        require(reloaded.read(section, keys[i]) == expected[i], "a written value reads back after a reload");

    for (std::size_t i = 0; i < std::size(keys); ++i)
        reloaded.write(section, keys[i], written[i]);
    require(reloaded.bytes() == saved, "writing the same values again changes nothing");
    return 0;
}
