#pragma once
// Reader and writer of INI-style profile files, as the Windows profile functions
// treat them: names match without regard to case, blanks around values are
// ignored, and every line the program does not change stays as it was.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The lines of one profile file, held as UTF-8 text; GBK bytes with CR LF on disk.
class ProfileFile {
public:
    // Reads the file; a missing file gives an empty profile. Throws std::runtime_error
    // when the file exists but cannot be read.
    static ProfileFile load(const std::string& path);

    // The value of key in section, trimmed of blanks; nothing when absent.
    std::optional<std::string> read(std::string_view section, std::string_view key) const;

    // Sets key in section (line breaks in the value become blanks): replaces its
    // line in place, or appends it to the end of the section, or appends the
    // section to the end of the file.
    void write(std::string_view section, std::string_view key, std::string_view value);

    // Writes the file through a temporary file renamed into place; throws
    // std::runtime_error with a clear text when it cannot be written.
    void save(const std::string& path) const;

    // The file's text as save() writes it, before conversion to GBK.
    std::string text() const;

private:
    struct Found {
        std::size_t line;
        std::size_t value_at;  // where the value starts in the line; npos when not a key line
    };
    std::optional<Found> find(std::string_view section, std::string_view key) const;

    std::vector<std::string> lines_;
};
