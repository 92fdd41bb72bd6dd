#include "common/desktop_entry.h"

namespace {

bool is_blank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view without_leading_blanks(std::string_view text)
{
    while (!text.empty() && is_blank(text.front()))
        text.remove_prefix(1);
    return text;
}

// Calls `visit` with each line of `text`, a CR before the line feed dropped;
// stops when it returns false.
template <typename Visit>
void for_each_line(std::string_view text, Visit visit)
{
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        visit(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
}

// The text after "name =" when `line` sets `name`.
std::optional<std::string_view> assigned(std::string_view line, std::string_view name)
{
    line = without_leading_blanks(line);
    if (line.substr(0, name.size()) != name)
        return std::nullopt;
    line = without_leading_blanks(line.substr(name.size()));
    if (line.empty() || line.front() != '=')
        return std::nullopt;
    return line.substr(1);
}

} // namespace

std::string desktop_string_value(std::string_view text)
{
    std::string value;
    for (std::size_t i = 0; i < text.size(); ++i) {
        switch (text[i]) {
        case '\\': value += "\\\\"; break;
        case '\n': value += "\\n"; break;
        case '\t': value += "\\t"; break;
        case '\r': value += "\\r"; break;
        // Readers drop blanks at the start of a value.
        case ' ': value += i == 0 ? "\\s" : " "; break;
        default: value += text[i];
        }
    }
    return value;
}

std::string desktop_exec_value(std::string_view path)
{
    std::string quoted = "\"";
    for (const char c : path) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c;
        // A lone '%' would start a field code.
        if (c == '%')
            quoted += '%';
    }
    quoted += '"';
    return desktop_string_value(quoted);
}

std::optional<std::string> desktop_entry_value(std::string_view file_text, std::string_view key)
{
    std::optional<std::string> found;
    bool inside = false;
    for_each_line(file_text, [&](std::string_view line) {
        if (!line.empty() && line.front() == '[') {
            inside = line == "[Desktop Entry]";
            return;
        }
        if (!inside || found)
            return;
        if (const auto value = assigned(line, key))
            found = std::string(*value);
    });
    return found;
}

std::optional<std::string> user_dirs_folder(std::string_view file_text, std::string_view variable,
                                            std::string_view home)
{
    std::optional<std::string> folder;
    for_each_line(file_text, [&](std::string_view line) {
        auto value = assigned(line, variable);
        if (!value)
            return;
        std::string_view text = without_leading_blanks(*value);
        if (text.empty() || text.front() != '"')
            return;
        std::string unquoted;
        std::size_t i = 1;
        for (; i < text.size() && text[i] != '"'; ++i) {
            if (text[i] == '\\' && i + 1 < text.size())
                ++i;
            unquoted += text[i];
        }
        if (i == text.size())
            return;  // no closing quote
        std::string path;
        constexpr std::string_view home_variable = "$HOME";
        if (unquoted.starts_with(home_variable)
            && (unquoted.size() == home_variable.size() || unquoted[home_variable.size()] == '/'))
            path = std::string(home) + unquoted.substr(home_variable.size());
        else if (unquoted.starts_with('/'))
            path = unquoted;
        else
            return;
        while (path.size() > 1 && path.back() == '/')
            path.pop_back();
        folder = path;
    });
    return folder;
}
