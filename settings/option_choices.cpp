#include "settings/option_choices.h"

#include <charconv>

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
    int size = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), size);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return size;
}

Settings confirmed_settings(Settings settings, const OptionChoices& choices)
{
    auto flag = [](bool on) { return std::string(on ? "1" : "0"); };
    settings.desktoplink = flag(choices.desktoplink);
    settings.autorun = flag(choices.autorun);
    settings.form_blend = choices.form_blend;
    settings.taskhint_use = flag(choices.taskhint_use);
    settings.taskhint_time = choices.taskhint_time;
    if (choices.fontname)
        settings.note_fontname = *choices.fontname;
    if (choices.fontcolor)
        settings.note_fontcolor = *choices.fontcolor;
    if (choices.fontsize)
        if (const auto size = font_size_of(*choices.fontsize))
            settings.note_fontsize = *size;
    return settings;
}
