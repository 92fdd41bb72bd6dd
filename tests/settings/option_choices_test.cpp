#include "settings/option_choices.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// What the controls showed once the dialog was filled from `stored`: values
// they cannot show are shown clamped, lists without the value show nothing.
TEST(OptionChoices, ConfirmationTakesWhatTheUserChanged)
{
    Settings stored;
    stored.pos_top = 40;
    stored.form_blend = 10;
    stored.desktoplink = "yes";
    stored.autorun = "1";
    stored.note_fontname = "不存在的字体";
    stored.note_fontcolor = "016711680";
    stored.note_fontsize = 13;
    stored.taskhint_use = "1";
    stored.taskhint_time = 48;
    stored.holiday_marks = "2";  // shown as on
    stored.week_start = "7";     // shown as Sunday
    const OptionChoices shown {false, true, 30, true, 24, "WenQuanYi Micro Hei", "16711680", std::nullopt, true, false};

    EXPECT_EQ(confirmed_settings(stored, shown, shown), stored);

    struct Case {
        const char* name;
        std::function<void(OptionChoices&)> change;
        std::function<void(Settings&)> expected_change;
    };
    const Case cases[] = {
        {"shortcut ticked", [](OptionChoices& c) { c.desktoplink = true; }, [](Settings& s) { s.desktoplink = "1"; }},
        {"start-up unticked", [](OptionChoices& c) { c.autorun = false; }, [](Settings& s) { s.autorun = "0"; }},
        {"slider moved", [](OptionChoices& c) { c.form_blend = 31; }, [](Settings& s) { s.form_blend = 31; }},
        {"reminder off", [](OptionChoices& c) { c.taskhint_use = false; }, [](Settings& s) { s.taskhint_use = "0"; }},
        {"interval changed", [](OptionChoices& c) { c.taskhint_time = 23; }, [](Settings& s) { s.taskhint_time = 23; }},
        {"face picked", [](OptionChoices& c) { c.fontname = "宋体"; }, [](Settings& s) { s.note_fontname = "宋体"; }},
        {"colour picked", [](OptionChoices& c) { c.fontcolor = "255"; }, [](Settings& s) { s.note_fontcolor = "255"; }},
        {"size picked", [](OptionChoices& c) { c.fontsize = " 1 4 "; }, [](Settings& s) { s.note_fontsize = 14; }},
        {"size item no number", [](OptionChoices& c) { c.fontsize = "大"; }, [](Settings&) {}},
        {"holiday marks off", [](OptionChoices& c) { c.holiday_marks = false; },
         [](Settings& s) { s.holiday_marks = "0"; }},
        {"weeks from Monday", [](OptionChoices& c) { c.week_monday = true; }, [](Settings& s) { s.week_start = "1"; }},
        {"list emptied", [](OptionChoices& c) { c.fontname.reset(), c.fontcolor.reset(); }, [](Settings&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OptionChoices chosen = shown;
        c.change(chosen);
        Settings expected = stored;
        c.expected_change(expected);
        EXPECT_EQ(confirmed_settings(stored, shown, chosen), expected);
    }
}

TEST(OptionChoices, CaptionsAndLists)
{
    EXPECT_EQ(option_caption(OptionPage::basic), "选项设置");
    EXPECT_EQ(option_caption(OptionPage::editor), "编辑器设置");
    EXPECT_EQ(option_caption(OptionPage::taskhint), "任务提醒");
}

// A size item's text without its blanks, read as the settings file reads its
// integers.
TEST(OptionChoices, FontSizeOfAnItem)
{
    struct Case {
        const char* item;
        std::optional<int> size;
    };
    const Case cases[] = {
        {"9", 9},
        {"20", 20},
        {" 1 2\t", 12},
        {"-5", -5},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"12pt", std::nullopt},
        {"1.5", std::nullopt},
        {"\xEF\xBC\x91\xEF\xBC\x92", std::nullopt},  // full-width digits
        {"99999999999", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(font_size_of(c.item), c.size) << '"' << c.item << '"';
}

} // namespace
