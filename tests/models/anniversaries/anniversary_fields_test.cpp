// The anniversary editor's fields: the row they make and what they show of a row.

#include "models/anniversaries/anniversary_fields.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

using namespace std::chrono;

namespace {

struct RowCase {
    // GoogleTest builds the test's name from this, so it must be unique within its table and hold
    // only letters, digits and underscores.
    const char* name;
    AnniversaryFields fields;
    std::optional<AnniversaryRow> row;  // nothing: "纪念日说明不能为空！"
};

// CTest lists a row by its name, not by its bytes, which change from build to build.
void PrintTo(const RowCase& c, std::ostream* out)
{
    *out << c.name;
}

class AnniversaryRowTest : public ::testing::TestWithParam<RowCase> {};

// Both sides are optionals, so one comparison covers refusal and content: a refused description
// equals only an expected nothing, and a row must match in every cell compared by its equality.
TEST_P(AnniversaryRowTest, MadeFromTheFields)
{
    EXPECT_EQ(anniversary_row_of(GetParam().fields), GetParam().row);
}

// The count is forced into 1 to 99, so 0 becomes "1" and 100 becomes "99"; it is never a reason to
// refuse. Only a description with nothing left after trimming is. Trimming takes blanks, tabs and
// line breaks off the ends and keeps a line break inside the text. Cases that name no kind rely on
// the default members of both structs agreeing.
INSTANTIATE_TEST_SUITE_P(
    Table, AnniversaryRowTest,
    ::testing::Values(
        RowCase{"Defaults", {2024y / March / 5d, 3, "开启", "生日"}, AnniversaryRow{"2024-03-05", "3", "开启", "生日"}},
        // The list pads the count when it is stored, not before.
        RowCase{"TwoDigitCount", {1999y / December / 31d, 12, "关闭", "纪念"},
                AnniversaryRow{"1999-12-31", "12", "关闭", "纪念"}},
        RowCase{"LowestCount", {2024y / February / 29d, 1, "开启", "x"}, AnniversaryRow{"2024-02-29", "1", "开启", "x"}},
        RowCase{"HighestCount", {2024y / January / 1d, 99, "开启", "x"}, AnniversaryRow{"2024-01-01", "99", "开启", "x"}},
        RowCase{"CountBelowTheRangeIsOne", {2024y / January / 1d, 0, "开启", "x"},
                AnniversaryRow{"2024-01-01", "1", "开启", "x"}},
        RowCase{"CountAboveTheRangeIsNinetyNine", {2024y / January / 1d, 100, "开启", "x"},
                AnniversaryRow{"2024-01-01", "99", "开启", "x"}},
        RowCase{"DescriptionTrimmedInsideKept", {2024y / January / 1d, 3, "开启", " \t结婚\n纪念日 \r\n"},
                AnniversaryRow{"2024-01-01", "3", "开启", "结婚\n纪念日"}},
        RowCase{"QuotesKept", {2024y / January / 1d, 3, "开启", "\"引号\" 'x'"},
                AnniversaryRow{"2024-01-01", "3", "开启", "\"引号\" 'x'"}},
        RowCase{"YearlyKind", {2024y / March / 5d, 3, "开启", "生日", AnniversaryKind::yearly},
                AnniversaryRow{"2024-03-05", "3", "开启", "生日", "1"}},
        RowCase{"LunarKind", {2024y / March / 5d, 3, "开启", "生日", AnniversaryKind::lunar_yearly},
                AnniversaryRow{"2024-03-05", "3", "开启", "生日", "2"}},
        RowCase{"EmptyDescriptionRefused", {2024y / January / 1d, 3, "开启", ""}, std::nullopt},
        RowCase{"BlankDescriptionRefused", {2024y / January / 1d, 3, "开启", " \t\r\n "}, std::nullopt}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

struct ShownCase {
    const char* name;
    AnniversaryRow row;
    // The date and the count are optional here, each being empty when its own cell cannot be read.
    ShownAnniversary shown;
};

// CTest lists a row by its name, not by its bytes, which change from build to build.
void PrintTo(const ShownCase& c, std::ostream* out)
{
    *out << c.name;
}

class AnniversaryShownTest : public ::testing::TestWithParam<ShownCase> {};

TEST_P(AnniversaryShownTest, ShownInTheFields)
{
    EXPECT_EQ(anniversary_shown(GetParam().row), GetParam().shown);
}

// Each cell is read on its own: a bad date still lets the count through, and a bad count the date.
// A number outside the range is not unreadable but moved to the nearest end, "00" to 1 and "365"
// to 99. For the reminder "00" means the day itself, so the field shows something else than the
// row does. Blanks are dropped around the date and the count, while the description and the state
// are passed on untouched.
INSTANTIATE_TEST_SUITE_P(
    Table, AnniversaryShownTest,
    ::testing::Values(
        ShownCase{"Stored", {"2024-03-05", "03", "开启", "生日"}, {2024y / March / 5d, 3, "开启", "生日"}},
        ShownCase{"AddedNotYetStored", {"2024-03-05", "7", "关闭", "x"}, {2024y / March / 5d, 7, "关闭", "x"}},
        ShownCase{"BlanksAroundCells", {" 2024-03-05 ", " 12 ", "开启", " x "}, {2024y / March / 5d, 12, "开启", " x "}},
        // Only a hand-edited data file holds these: the field keeps what it showed.
        ShownCase{"DateNotADate", {"2024/03/05", "03", "开启", "x"}, {std::nullopt, 3, "开启", "x"}},
        ShownCase{"NoSuchDay", {"2023-02-29", "03", "开启", "x"}, {std::nullopt, 3, "开启", "x"}},
        ShownCase{"CountNotANumber", {"2024-03-05", "3天", "开启", "x"}, {2024y / March / 5d, std::nullopt, "开启", "x"}},
        ShownCase{"CountEmpty", {"2024-03-05", "", "开启", "x"}, {2024y / March / 5d, std::nullopt, "开启", "x"}},
        ShownCase{"CountZeroIsOne", {"2024-03-05", "00", "开启", "x"}, {2024y / March / 5d, 1, "开启", "x"}},
        ShownCase{"CountPastTheRangeIsNinetyNine", {"2024-03-05", "365", "开启", "x"}, {2024y / March / 5d, 99, "开启", "x"}},
        ShownCase{"StateKeptAsStored", {"2024-03-05", "03", "on", "x"}, {2024y / March / 5d, 3, "on", "x"}},
        ShownCase{"LunarKind", {"2024-03-05", "03", "开启", "x", "2"},
                  {2024y / March / 5d, 3, "开启", "x", AnniversaryKind::lunar_yearly}},
        ShownCase{"OtherKindShownAsOnce", {"2024-03-05", "03", "开启", "x", "9"},
                  {2024y / March / 5d, 3, "开启", "x", AnniversaryKind::once}}),
    [](const ::testing::TestParamInfo<ShownCase>& info) { return std::string(info.param.name); });

// What the fields show of a row they made gives the same row again.
TEST(AnniversaryFields, ShownRowMakesTheSameRow)
{
    // Dereferenced unchecked because the description is not blank. The count lies inside 1 to 99
    // and the kind is not the default, so neither a clamp nor a forgotten kind can hide in the
    // comparison.
    const AnniversaryRow row = *anniversary_row_of({2030y / October / 1d, 45, "关闭", "国庆", AnniversaryKind::yearly});
    const ShownAnniversary shown = anniversary_shown(row);
    // Must stop the test on failure, since the next line dereferences both optionals.
    ASSERT_TRUE(shown.date && shown.days);
    EXPECT_EQ(anniversary_row_of({*shown.date, *shown.days, shown.state, shown.desc, shown.kind}), row);
}

TEST(AnniversaryFields, LunarDateBesideTheDateField)
{
    EXPECT_EQ(lunar_date_caption(2024y / December / 25d), "农历 冬月廿五");
    // This day opens a leap month, which the caption marks with 闰 before the month's name.
    EXPECT_EQ(lunar_date_caption(2020y / May / 23d), "农历 闰四月初一");
    // The last day the lunar range covers; one day later the caption is the out-of-range text
    // instead of a date.
    EXPECT_EQ(lunar_date_caption(2100y / December / 31d), "农历 腊月初一");
    EXPECT_EQ(lunar_date_caption(2101y / January / 1d), "超出农历范围");
    EXPECT_EQ(lunar_date_caption(1900y / December / 31d), "超出农历范围");
}

}  // namespace
