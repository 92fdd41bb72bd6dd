#include "common/program_files.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramFiles, FolderGetsOneTrailingSeparator)
{
    struct Case {
        const char* folder;
        const char* expected;
    };
    const Case cases[] = {
        {"", "\\"},
        {"C:\\", "C:\\"},
        {"C:\\Kelvara", "C:\\Kelvara\\"},
        {"C:\\Kelvara\\", "C:\\Kelvara\\"},
        // A slash separates folders on Windows too and is kept as it stands.
        {"C:/Kelvara/", "C:/Kelvara/"},
        {"C:/Kelvara", "C:/Kelvara\\"},
        {"\\\\server\\share", "\\\\server\\share\\"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(with_trailing_separator(c.folder), c.expected) << '"' << c.folder << '"';
}

} // namespace
