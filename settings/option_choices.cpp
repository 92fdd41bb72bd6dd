#include "settings/option_choices.h"

#include "common/text.h"

std::string_view option_caption(OptionPage page)
{
    switch (page) {
    case OptionPage::basic: return "选项设置";
    case OptionPage::editor: return "编辑器设置";
    case OptionPage::taskhint: return "任务提醒";
    }
    return "选项设置";
}

std::optional<int> font_size_of(std::string_view item_text)
{
    std::string digits(item_text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t'; });
    return parse_int(digits);
}

Settings confirmed_settings(Settings settings, const OptionChoices& shown, const OptionChoices& chosen)
{
    auto flag = [](bool on) { return std::string(on ? "1" : "0"); };
    if (chosen.desktoplink != shown.desktoplink)
        settings.desktoplink = flag(chosen.desktoplink);
    if (chosen.autorun != shown.autorun)
        settings.autorun = flag(chosen.autorun);
    if (chosen.form_blend != shown.form_blend)
        settings.form_blend = chosen.form_blend;
    if (chosen.taskhint_use != shown.taskhint_use)
        settings.taskhint_use = flag(chosen.taskhint_use);
    if (chosen.taskhint_time != shown.taskhint_time)
        settings.taskhint_time = chosen.taskhint_time;
    if (chosen.holiday_marks != shown.holiday_marks)
        settings.holiday_marks = flag(chosen.holiday_marks);
    if (chosen.week_monday != shown.week_monday)
        settings.week_start = flag(chosen.week_monday);
    if (chosen.fontname && chosen.fontname != shown.fontname)
        settings.note_fontname = *chosen.fontname;
    if (chosen.fontcolor && chosen.fontcolor != shown.fontcolor)
        settings.note_fontcolor = *chosen.fontcolor;
    if (chosen.fontsize && chosen.fontsize != shown.fontsize)
        if (const auto size = font_size_of(*chosen.fontsize))
            settings.note_fontsize = *size;
    return settings;
}
