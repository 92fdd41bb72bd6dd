#include "models/notes/note_font.h"
#include "settings/option_choices.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace {

struct ColourCase {
    const char* name;
    std::string text;
    Rgb rgb;
};

// A row shows as its name, not as its bytes, so its name is the same in every build.
void PrintTo(const ColourCase& c, std::ostream* out)
{
    *out << c.name;
}

class NoteColourTest : public ::testing::TestWithParam<ColourCase> {};

TEST_P(NoteColourTest, DecimalWindowsColourGivesRgb)
{
    EXPECT_EQ(note_rgb_of(GetParam().text), GetParam().rgb) << "text: \"" << GetParam().text << '"';
}

constexpr Rgb blue{0, 0, 255};

INSTANTIATE_TEST_SUITE_P(
    Table, NoteColourTest,
    ::testing::Values(
        // 0x00BBGGRR: the low byte is red.
        ColourCase{"DefaultBlue", "16711680", {0, 0, 255}},             // the default, 0xFF0000
        ColourCase{"Red", "255", {255, 0, 0}},
        ColourCase{"Green", "65280", {0, 255, 0}},
        ColourCase{"DarkBlueGreen", "8404992", {0, 64, 128}},           // 0x804000
        ColourCase{"PaleYellow", "11599871", {255, 255, 176}},
        ColourCase{"Black", "0", {0, 0, 0}},
        ColourCase{"White", "16777215", {255, 255, 255}},
        ColourCase{"LeadingZerosAreDecimal", "0000255", {255, 0, 0}},   // leading zeros are still decimal
        ColourCase{"PlusSign", "+255", {255, 0, 0}},                    // a sign, as the file's other integers may have
        // Anything else is the default blue.
        ColourCase{"BeyondWhite", "16777216", blue},                    // beyond 0xFFFFFF
        ColourCase{"MinusOne", "-1", blue},
        ColourCase{"SystemColour", "-16777201", blue},                  // a system colour value
        ColourCase{"TooLarge", "99999999999999999999", blue},
        ColourCase{"Empty", "", blue},
        ColourCase{"LeadingSpace", " 255", blue},
        ColourCase{"TrailingSpace", "255 ", blue},
        ColourCase{"DollarHex", "$0000FF", blue},
        ColourCase{"CHex", "0xFF", blue},
        ColourCase{"ColourName", "clRed", blue},
        ColourCase{"Fraction", "12.5", blue},
        ColourCase{"ChineseName", "红色", blue}),
    [](const testing::TestParamInfo<ColourCase>& info) { return std::string(info.param.name); });

// What the editor and the preview show for the stored face, size and colour.
TEST(NoteFont, ShownFromTheSettings)
{
    const struct {
        const char* name;
        const char* face;
        int size;
        const char* colour;
        NoteFont shown;
    } cases[] = {
        {"the defaults", "微软雅黑", 9, "16711680", {"微软雅黑", 9, blue}},
        {"as held", "宋体", 14, "8404992", {"宋体", 14, {0, 64, 128}}},
        {"a size no list offers is kept", "黑体", 13, "255", {"黑体", 13, {255, 0, 0}}},
        {"a large size is kept", "黑体", 72, "255", {"黑体", 72, {255, 0, 0}}},
        {"one point is the smallest size", "黑体", 1, "255", {"黑体", 1, {255, 0, 0}}},
        {"size 0 falls back to 9", "宋体", 0, "not a colour", {"宋体", 9, blue}},
        {"a negative size falls back to 9", "宋体", -12, "-1", {"宋体", 9, blue}},
        {"an empty face is kept", "", 10, "0", {"", 10, {0, 0, 0}}},
    };
    for (const auto& c : cases) {
        Settings settings;
        settings.note_fontname = c.face;
        settings.note_fontsize = c.size;
        settings.note_fontcolor = c.colour;
        EXPECT_EQ(note_font_of(settings), c.shown) << c.name;
    }

    for (const std::string text : {"0", "255", "8404992", "11599871", "16711680", "16777215"})
        EXPECT_EQ(note_fontcolor_of(note_rgb_of(text)), text);
}

// The size as the settings file holds it, through reading the file, to the
// size shown: only a whole number of points is a size; anything else is
// refused and the default 9 is shown.
TEST(NoteFont, SizeTextInTheSettingsFile)
{
    const struct {
        const char* text;
        int shown;
    } cases[] = {
        {"14", 14},
        {"+14", 14},
        {" 14 ", 14},  // blanks around a value are no part of it
        {"014", 14},
        {"14px", 9},
        {"14pt", 9},
        {"14.5", 9},
        {"1 4", 9},
        {"px14", 9},
        {"", 9},
        {"0", 9},
        {"-14", 9},
        {"99999999999", 9},
    };
    const TempFolder folder;
    const std::string path = folder.file(settings_file_name);
    for (const auto& c : cases) {
        write_bytes(path, std::string("[option]\r\nnote_fontsize=") + c.text + "\r\n");
        EXPECT_EQ(note_font_of(read_settings(path)).size_pt, c.shown) << '"' << c.text << '"';
    }
}

// The colour as a number, or none: the options dialog selects no colour then.
TEST(NoteFont, ColourValueOrNone)
{
    EXPECT_EQ(note_fontcolor_rgb("016711680"), blue);
    EXPECT_EQ(note_fontcolor_rgb("255"), (Rgb{255, 0, 0}));
    for (const char* none : {"", "blue", "-1", "16777216", " 255", "0xFF"})
        EXPECT_EQ(note_fontcolor_rgb(none), std::nullopt) << none;
}

// The default note colour, pure blue, is among the basic colours of the options dialog.
TEST(NoteFont, DefaultColourIsABasicColour)
{
    EXPECT_TRUE(std::any_of(note_basic_colours.begin(), note_basic_colours.end(), [](const NamedColour& c) {
        return note_fontcolor_of(c.rgb) == Settings {}.note_fontcolor;
    }));
}

}  // namespace
