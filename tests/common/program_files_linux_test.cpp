#include "common/program_files.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramFiles, FolderGetsOneTrailingSlash)
{
    struct Case {
        const char* folder;
        const char* expected;
    };
    const Case cases[] = {
        {"", "/"},
        {"/", "/"},
        {"/opt/kelvara", "/opt/kelvara/"},
        {"/opt/kelvara/", "/opt/kelvara/"},
        {"/opt/日程", "/opt/日程/"},
        // A backslash is an ordinary character of a Linux file name.
        {"/opt/kelvara\\", "/opt/kelvara\\/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(with_trailing_separator(c.folder), c.expected) << '"' << c.folder << '"';
}

} // namespace
