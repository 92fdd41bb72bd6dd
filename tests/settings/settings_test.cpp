#include "common/replace_file.h"
#include "settings/settings.h"
#include "tests/support/failure_of.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace {

class SettingsTest : public testing::Test {
protected:
    TempFolder folder;
    std::string path = folder.file(settings_file_name);
};

TEST_F(SettingsTest, NoFileGivesTheDefaults)
{
    const Settings settings = read_settings(path);
    EXPECT_EQ(settings, Settings{});
    EXPECT_EQ(settings.pos_top, -1);
    EXPECT_EQ(settings.note_fontname, "微软雅黑");
    EXPECT_EQ(taskhint_interval_ms(settings), 2 * 3600000);
    EXPECT_EQ(applied_form_blend(settings), 255);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(SettingsTest, ReadingRules)
{
    struct Case {
        const char* name;
        std::string file;  // GBK bytes
        std::function<void(Settings&)> expected_change;
    };
    const Case cases[] = {
        {"all keys", "[option]\r\npos_top=10\r\npos_left=20\r\nform_blend=128\r\ndesktoplink=0\r\nautorun=0\r\n"
                     "note_fontname=\xBA\xDA\xCC\xE5\r\nnote_fontcolor=255\r\nnote_fontsize=14\r\ntaskhint_use=0\r\n"
                     "taskhint_time=5\r\n",
         [](Settings& s) {
             s.pos_top = 10, s.pos_left = 20, s.form_blend = 128, s.desktoplink = "0", s.autorun = "0";
             s.note_fontname = "黑体", s.note_fontcolor = "255", s.note_fontsize = 14, s.taskhint_use = "0";
             s.taskhint_time = 5;
         }},
        {"invalid integers keep the default",
         "[option]\r\nform_blend=abc\r\ntaskhint_time=\r\nnote_fontsize=12abc\r\npos_top=99999999999\r\n"
         "pos_left=0x10\r\n",
         [](Settings&) {}},
        {"signs", "[option]\r\npos_top=-5\r\npos_left=+100\r\nnote_fontsize=--1\r\nform_blend=+-5\r\n"
                  "taskhint_time=-+5\r\n",
         [](Settings& s) { s.pos_top = -5, s.pos_left = 100; }},
        {"text taken unchanged, flags kept as read", "[option]\r\nautorun=yes\r\nnote_fontcolor=blue\r\n"
                                                     "desktoplink=\r\n",
         [](Settings& s) { s.autorun = "yes", s.note_fontcolor = "blue", s.desktoplink = ""; }},
        {"names without regard to case, blanks around values ignored",
         "[ OPTION ]\n  Form_Blend =  200 \t\nAUTORUN=  a b  \n",
         [](Settings& s) { s.form_blend = 200, s.autorun = "a b"; }},
        {"keys outside the section are not seen",
         "form_blend=100\r\n[other]\r\nform_blend=101\r\n[option]\r\npos_top=3\r\n[more]\r\npos_left=4\r\n",
         [](Settings& s) { s.pos_top = 3; }},
        {"quoted values", "[option]\r\ndesktoplink=\"1\"\r\nautorun='1'\r\nform_blend=\"100\"\r\n"
                          "note_fontname=\"\xBA\xDA\xCC\xE5\"\r\ntaskhint_use=\"0'\r\n",
         [](Settings& s) { s.desktoplink = "1", s.autorun = "1", s.form_blend = 100, s.note_fontname = "黑体",
                           s.taskhint_use = "\"0'"; }},
        {"byte-order mark", "\xEF\xBB\xBF[option]\r\nform_blend=100\r\n", [](Settings& s) { s.form_blend = 100; }},
        {"empty file", "", [](Settings&) {}},
        {"holiday marks off, weeks from Monday", "[option]\r\nholiday_marks=0\r\nweek_start=1\r\n",
         [](Settings& s) { s.holiday_marks = "0", s.week_start = "1"; }},
        {"unknown holiday choices kept as read", "[option]\r\nholiday_marks=2\r\nweek_start=monday\r\n",
         [](Settings& s) { s.holiday_marks = "2", s.week_start = "monday"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write_bytes(path, c.file);
        Settings expected;
        c.expected_change(expected);
        EXPECT_EQ(read_settings(path), expected);
    }
}

// Unknown values mean the defaults where they are applied: marks shown, weeks
// from Sunday; only "0" and "1" choose otherwise.
TEST_F(SettingsTest, HolidayChoicesApplied)
{
    const struct {
        const char* marks;
        const char* week;
        bool shown;
        bool monday;
    } cases[] = {
        {"1", "0", true, false}, {"0", "1", false, true}, {"", "", true, false},
        {"2", "2", true, false}, {"off", "-1", true, false}, {" 0", "01", true, false},
    };
    for (const auto& c : cases) {
        Settings settings;
        settings.holiday_marks = c.marks;
        settings.week_start = c.week;
        EXPECT_EQ(holiday_marks_shown(settings), c.shown) << c.marks;
        EXPECT_EQ(week_starts_monday(settings), c.monday) << c.week;
    }
}

TEST_F(SettingsTest, NewFileBytes)
{
    Settings settings;
    settings.pos_top = 12;
    settings.pos_left = -4;
    write_settings(path, settings);
    EXPECT_EQ(file_bytes(path),
              "[option]\r\n"
              "pos_top=12\r\n"
              "pos_left=-4\r\n"
              "form_blend=255\r\n"
              "desktoplink=1\r\n"
              "autorun=1\r\n"
              "note_fontname=\xCE\xA2\xC8\xED\xD1\xC5\xBA\xDA\r\n"  // 微软雅黑 in GBK
              "note_fontcolor=16711680\r\n"
              "note_fontsize=9\r\n"
              "taskhint_use=1\r\n"
              "taskhint_time=2\r\n"
              "holiday_marks=1\r\n"
              "week_start=0\r\n");
    EXPECT_EQ(read_settings(path), settings);
}

TEST_F(SettingsTest, WriteKeepsWhatItDoesNotKnow)
{
    write_bytes(path,
                "; written by hand\r\n"
                "[first]\r\nx=1\r\n\r\n"
                "[Option]\r\nAutorun = yes\r\nmy_key=mine\r\ntaskhint_time=0\r\n\r\n"
                "[last]\r\ny=2\r\n");
    Settings settings = read_settings(path);
    EXPECT_EQ(settings.autorun, "yes");
    EXPECT_EQ(settings.taskhint_time, 0);
    EXPECT_EQ(taskhint_interval_ms(settings), 3600000);  // clamped where applied only
    settings.pos_top = 7;
    write_settings(path, settings);
    EXPECT_EQ(file_bytes(path),
              "; written by hand\r\n"
              "[first]\r\nx=1\r\n\r\n"
              "[Option]\r\nAutorun = yes\r\nmy_key=mine\r\ntaskhint_time=0\r\n"
              "pos_top=7\r\npos_left=-1\r\nform_blend=255\r\ndesktoplink=1\r\n"
              "note_fontname=\xCE\xA2\xC8\xED\xD1\xC5\xBA\xDA\r\nnote_fontcolor=16711680\r\nnote_fontsize=9\r\n"
              "taskhint_use=1\r\nholiday_marks=1\r\nweek_start=0\r\n\r\n"
              "[last]\r\ny=2\r\n");
}

TEST_F(SettingsTest, WriteKeepsForeignBytesExactly)
{
    const std::string head = "; \xE7\x94\xA8\xE6\x88\xB7\xE7\x9A\x84\xE8\xAE\xBE\xE7\xBD\xAE comment\r\n"  // UTF-8
                             "[option]\r\n"
                             "name=\xE7\x94\xA8\xE6\x88\xB7\xE7\x9A\x84\xE8\xAE\xBE\xE7\xBD\xAE\r\n"  // 用户的设置 in UTF-8
                             "bad=\x80\xFF\x81\r\n";
    const std::string tail = "\r\n"
                             "[other]\n"
                             "x=\xC3\xA4\xE4\xB8\n"
                             "no line ending";
    write_bytes(path, head + "note_fontname=\xBA\xDA\xCC\xE5\r\n" + tail);
    Settings settings = read_settings(path);
    EXPECT_EQ(settings.note_fontname, "黑体");
    settings.note_fontname = "宋体\xFF";
    write_settings(path, settings);
    EXPECT_EQ(file_bytes(path), head +
                                    "note_fontname=\xCB\xCE\xCC\xE5?\r\n"
                                    "pos_top=-1\r\npos_left=-1\r\nform_blend=255\r\ndesktoplink=1\r\nautorun=1\r\n"
                                    "note_fontcolor=16711680\r\nnote_fontsize=9\r\ntaskhint_use=1\r\ntaskhint_time=2\r\n"
                                    "holiday_marks=1\r\nweek_start=0\r\n" +
                                    tail);
    settings.note_fontname = "宋体?";
    EXPECT_EQ(read_settings(path), settings);
}

// The mark stays in front and the keys go into the section after it, not
// into a second one.
TEST_F(SettingsTest, WriteKeepsTheByteOrderMark)
{
    write_bytes(path, "\xEF\xBB\xBF[option]\r\nform_blend=100\r\n");
    write_settings(path, read_settings(path));
    EXPECT_EQ(file_bytes(path), "\xEF\xBB\xBF[option]\r\nform_blend=100\r\npos_top=-1\r\npos_left=-1\r\n"
                                "desktoplink=1\r\nautorun=1\r\nnote_fontname=\xCE\xA2\xC8\xED\xD1\xC5\xBA\xDA\r\n"
                                "note_fontcolor=16711680\r\nnote_fontsize=9\r\ntaskhint_use=1\r\ntaskhint_time=2\r\n"
                                "holiday_marks=1\r\nweek_start=0\r\n");
}

// A save killed before its rename left its temporary file behind; the next
// save removes it. A folder at the old fixed name no longer stands in the way.
TEST_F(SettingsTest, WriteRemovesLeftTemporaryFilesAndIsNotBlockedByAFolder)
{
    const std::string left[] = {
        path + ".saving",  // the fixed name of earlier saves
        folder.file(temporary_file_name(settings_file_name, 2000000000, 0x1234abcd)),  // no such process
    };
    for (const std::string& file : left)
        write_bytes(file, "[option]\r\npos_top=1\r\n");
    write_settings(path, Settings {});
    for (const std::string& file : left)
        EXPECT_FALSE(std::filesystem::exists(file)) << file;
    EXPECT_EQ(read_settings(path), Settings {});

    std::filesystem::remove(path);
    std::filesystem::create_directory(path + ".saving");
    Settings settings;
    settings.form_blend = 99;
    write_settings(path, settings);
    EXPECT_EQ(read_settings(path), settings);
    EXPECT_TRUE(std::filesystem::is_directory(path + ".saving"));
    // The file and the folder, nothing else.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);
}

TEST_F(SettingsTest, UnwritableFileIsAClearError)
{
    const std::string unwritable = folder.file("missing/vkoset.trvi");
    EXPECT_THAT(failure_of<std::runtime_error>([&] { write_settings(unwritable, Settings{}); }),
                testing::StartsWith("设置未能保存到文件“" + unwritable + "”。请确认程序文件夹可以写入、它所在的磁盘没有写满。\n"
                                    "Cannot write the file \"" + unwritable + "\" : "));
}

// A value the program did not change stays in the file exactly as it was
// read, however the reader understood it; a changed one is written.
TEST_F(SettingsTest, WriteLeavesUnchangedValuesAsTheyWereRead)
{
    const std::string lines = "[option]\r\n"
                              "taskhint_time=4294967297\r\n"   // too large: read as the default 2
                              "note_fontname=\xBA\xDA\xFF\r\n"  // 黑 then a byte GBK does not know
                              "form_blend = \"200\"\r\n"
                              "pos_top=+5\r\n"
                              "pos_left=8\r\n"
                              "desktoplink=1\r\nautorun=0\r\nnote_fontcolor=255\r\nnote_fontsize=12\r\ntaskhint_use=1\r\n"
                              "Holiday_Marks = 1\r\nweek_start=\"0\"\r\n";
    write_bytes(path, lines);
    Settings settings = read_settings(path);
    ASSERT_EQ(settings.taskhint_time, 2);
    ASSERT_EQ(settings.note_fontname, "黑\uFFFD");
    write_settings(path, settings);
    EXPECT_EQ(file_bytes(path), lines);

    settings.pos_left = 9;
    settings.taskhint_time = 3;
    write_settings(path, settings);
    EXPECT_EQ(file_bytes(path), "[option]\r\n"
                                "taskhint_time=3\r\n"
                                "note_fontname=\xBA\xDA\xFF\r\n"
                                "form_blend = \"200\"\r\n"
                                "pos_top=+5\r\n"
                                "pos_left=9\r\n"
                                "desktoplink=1\r\nautorun=0\r\nnote_fontcolor=255\r\nnote_fontsize=12\r\ntaskhint_use=1\r\n"
                                "Holiday_Marks = 1\r\nweek_start=\"0\"\r\n");
}

TEST(SettingsApplied, ClampsAndFlags)
{
    struct Case {
        int form_blend;
        int applied_blend;
        int hours;
        int interval_ms;
    };
    const Case cases[] = {
        {255, 255, 2, 7200000},   {0, 30, 0, 3600000},     {29, 30, 1, 3600000},
        {30, 30, 24, 86400000},   {999, 255, 25, 86400000}, {-5, 30, -3, 3600000},
        {128, 128, 2147483647, 86400000},
    };
    for (const Case& c : cases) {
        Settings settings;
        settings.form_blend = c.form_blend;
        settings.taskhint_time = c.hours;
        EXPECT_EQ(applied_form_blend(settings), c.applied_blend) << c.form_blend;
        EXPECT_EQ(taskhint_interval_ms(settings), c.interval_ms) << c.hours;
    }
    EXPECT_TRUE(flag_on("1"));
    for (const char* off : {"0", "", "yes", " 1", "11", "true"})
        EXPECT_FALSE(flag_on(off)) << off;
}

}  // namespace
