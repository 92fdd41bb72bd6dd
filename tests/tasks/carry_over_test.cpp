#include "tasks/carry_over.h"

#include <gtest/gtest.h>

using namespace std::chrono;

namespace {

constexpr year_month_day shown_day {2024y, February, 29d};
constexpr std::string_view shown_key = "20240229";
constexpr year_month_day target_day {2024y, March, 5d};

TaskGrid grid_with(const std::vector<TaskRow>& tasks, int current = 1)
{
    TaskGrid grid;
    grid.load(tasks);
    grid.select(current);
    return grid;
}

TEST(CarryOver, StartDoesNothingOnAnEmptyDay)
{
    EXPECT_EQ(carry_over_start(TaskGrid {}).kind, CarryOver::Kind::nothing);
}

TEST(CarryOver, StartRefusesAFinishedCurrentTask)
{
    const TaskGrid grid = grid_with({{"A", "进行中", "a"}, {"B", " 已完成 ", "b"}}, 2);
    const CarryOver next = carry_over_start(grid);
    EXPECT_EQ(next.kind, CarryOver::Kind::refused);
    EXPECT_EQ(next.message, "已完成的任务无法变更！");
    EXPECT_EQ(carry_over_start(grid_with({{"A", "进行中", "a"}})).kind, CarryOver::Kind::ask);
}

TEST(CarryOver, FinishStopsWhenNotConfirmed)
{
    EXPECT_EQ(carry_over_finish(grid_with({{"A", "进行中", "a"}}), shown_key, std::nullopt).kind,
              CarryOver::Kind::nothing);
}

TEST(CarryOver, FinishRefusesTheShownDay)
{
    const CarryOver next = carry_over_finish(grid_with({{"A", "进行中", "a"}}), shown_key,
                                             TaskChangeResult {shown_day, true, true});
    EXPECT_EQ(next.kind, CarryOver::Kind::refused);
    EXPECT_EQ(next.message, "变更日期不能为任务当前日期！");
}

TEST(CarryOver, FinishCopiesTheCurrentRowWithTheMarkOnce)
{
    const struct {
        const char* text;
        bool mark;
        const char* copied;
    } cases[] = {
        {"买菜", true, "【变更】买菜"},
        {"【变更】买菜", true, "【变更】买菜"},
        {"买菜【变更】", true, "买菜【变更】"},
        {" 买菜 【变更】 ", false, " 买菜 【变更】 "},
        {" 买菜 ", false, " 买菜 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TaskGrid grid = grid_with({{"A", "进行中", "别的"}, {"C", "进行中", c.text}}, 2);
        const CarryOver next =
            carry_over_finish(grid, shown_key, TaskChangeResult {target_day, !c.mark, c.mark});
        ASSERT_EQ(next.kind, CarryOver::Kind::insert);
        EXPECT_EQ(next.target_key, "20240305");
        EXPECT_EQ(next.copy, (TaskRow {"C", "进行中", c.copied}));
        EXPECT_EQ(next.remove_source, !c.mark);
    }
}

} // namespace
