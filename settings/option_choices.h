#pragma once
// What the options dialog shows and what its confirmation makes of Settings.

#include "common/rgb.h"
#include "settings/settings.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The page the options dialog opens on; only that page can be seen.
enum class OptionPage { basic = 1, editor = 5, taskhint = 6 };

// The dialog's caption for a page: "选项设置", "编辑器设置" or "任务提醒".
std::string_view option_caption(OptionPage page);

// The items of the note font size list.
inline constexpr std::array<int, 8> note_font_sizes {9, 10, 11, 12, 14, 16, 18, 20};

// The basic colours of the note font colour list, pure blue among them.
struct NamedColour {
    std::string_view name;
    Rgb rgb;
};
inline constexpr std::array<NamedColour, 16> note_basic_colours {{
    {"黑色", {0, 0, 0}},       {"褐红色", {128, 0, 0}},     {"绿色", {0, 128, 0}},
    {"橄榄色", {128, 128, 0}}, {"藏青色", {0, 0, 128}},     {"紫色", {128, 0, 128}},
    {"蓝绿色", {0, 128, 128}}, {"灰色", {128, 128, 128}},   {"银色", {192, 192, 192}},
    {"红色", {255, 0, 0}},     {"酸橙色", {0, 255, 0}},     {"黄色", {255, 255, 0}},
    {"蓝色", {0, 0, 255}},     {"紫红色", {255, 0, 255}},   {"浅绿色", {0, 255, 255}},
    {"白色", {255, 255, 255}},
}};

// A size item's text without blanks as a number of points, read as the
// settings file's integers are (parse_int); nothing when it is none.
std::optional<int> font_size_of(std::string_view item_text);

// The state of the dialog's controls. A list without a selection gives nothing.
struct OptionChoices {
    bool desktoplink = false;
    bool autorun = false;
    int form_blend = 255;
    bool taskhint_use = false;
    int taskhint_time = 2;
    std::optional<std::string> fontname;   // face name
    std::optional<std::string> fontcolor;  // Windows colour value in decimal
    std::optional<std::string> fontsize;   // the size item's text
    bool holiday_marks = true;             // "显示法定节假日（休/班）"
    bool week_monday = false;              // "每周第一天：" "星期一"

    bool operator==(const OptionChoices&) const = default;
};

// `settings` with what the user changed: each control whose state in `chosen`
// differs from `shown`, its state once the dialog was filled, sets its
// setting (the four flags "1" or "0", the week's first day "0" or "1", the opacity and the interval as chosen,
// the note font from a list that has a selection; a size item that is no
// number keeps the size). A control left as it was shown leaves its setting as
// it was read, also where the control could not show that value (an opacity
// below 30, an interval above 24 hours, a flag other than "0" or "1").
Settings confirmed_settings(Settings settings, const OptionChoices& shown, const OptionChoices& chosen);
