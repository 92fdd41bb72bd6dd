#include "common/desktop_entry.h"

#include <gtest/gtest.h>

namespace {

// Every character the Desktop Entry rules reserve, in the raw text of the
// file: quotes around the path, '"' '`' '$' '\' behind a backslash (itself
// doubled as a string value), '%' doubled, control characters escaped.
TEST(DesktopEntry, ExecValueQuotesEveryPath)
{
    struct Case {
        const char* path;
        const char* exec;
    };
    const Case cases[] = {
        {"/opt/kelvara/Kelvara", R"("/opt/kelvara/Kelvara")"},
        {"/opt/my apps/Kelvara", R"("/opt/my apps/Kelvara")"},
        {"/opt/a\"b/Kelvara", R"("/opt/a\\"b/Kelvara")"},
        {"/opt/a`id`/Kelvara", R"("/opt/a\\`id\\`/Kelvara")"},
        {"/opt/$HOME/Kelvara", R"("/opt/\\$HOME/Kelvara")"},
        {"/opt/a\\b/Kelvara", R"("/opt/a\\\\b/Kelvara")"},
        {"/opt/100%/%f/Kelvara", R"("/opt/100%%/%%f/Kelvara")"},
        {"/opt/'x';rm -rf ~/Kelvara", R"("/opt/'x';rm -rf ~/Kelvara")"},
        {"/opt/a\nb\tc/Kelvara", R"("/opt/a\nb\tc/Kelvara")"},
        {"/opt/日程/Kelvara", "\"/opt/日程/Kelvara\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(desktop_exec_value(c.path), c.exec) << c.path;
}

TEST(DesktopEntry, StringValueEscapesBackslashAndControls)
{
    EXPECT_EQ(desktop_string_value("/opt/a\\b/"), R"(/opt/a\\b/)");
    EXPECT_EQ(desktop_string_value(" lead\r\n"), R"(\slead\r\n)");
    EXPECT_EQ(desktop_string_value("Kelvara 日历"), "Kelvara 日历");
}

TEST(DesktopEntry, ValueIsReadRawFromTheMainGroupOnly)
{
    const std::string text = "# Exec=comment\n"
                             "[Desktop Entry]\r\n"
                             "Type=Application\r\n"
                             "Exec =  \"/a b/K\"  \r\n"
                             "[Desktop Action new]\n"
                             "Exec=other\n";
    EXPECT_EQ(desktop_entry_value(text, "Exec"), "  \"/a b/K\"  ");
    EXPECT_EQ(desktop_entry_value(text, "Type"), "Application");
    EXPECT_EQ(desktop_entry_value(text, "Path"), std::nullopt);
    EXPECT_EQ(desktop_entry_value("[Other]\nExec=x\n", "Exec"), std::nullopt);
    EXPECT_EQ(desktop_entry_value("[Desktop Entry]\nExecutable=x\nExec[de]=y\n", "Exec"), std::nullopt);
}

TEST(DesktopEntry, UserDirsFolder)
{
    struct Case {
        const char* name;
        const char* text;
        std::optional<std::string> folder;
    };
    const Case cases[] = {
        {"home relative", "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n", "/home/u/Schreibtisch"},
        {"absolute", "XDG_DESKTOP_DIR=\"/data/desk/\"\n", "/data/desk"},
        {"escaped quote", "XDG_DESKTOP_DIR=\"$HOME/a\\\"b\"\n", "/home/u/a\"b"},
        {"home itself", "XDG_DESKTOP_DIR=\"$HOME/\"\n", "/home/u"},
        {"last one counts", "XDG_DESKTOP_DIR=\"$HOME/a\"\nXDG_DESKTOP_DIR=\"$HOME/b\"\n", "/home/u/b"},
        {"comment and others", "# XDG_DESKTOP_DIR=\"/x\"\nXDG_MUSIC_DIR=\"$HOME/M\"\n", std::nullopt},
        {"relative", "XDG_DESKTOP_DIR=\"Desktop\"\n", std::nullopt},
        {"$HOME as a prefix of a name", "XDG_DESKTOP_DIR=\"$HOMEx\"\n", std::nullopt},
        {"no closing quote", "XDG_DESKTOP_DIR=\"$HOME/x\n", std::nullopt},
        {"no quotes", "XDG_DESKTOP_DIR=$HOME/x\n", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(user_dirs_folder(c.text, "XDG_DESKTOP_DIR", "/home/u"), c.folder) << c.name;
}

} // namespace
