// The managers' tree: each day once, every level in order, and keys that name
// no day left out.

#include "store/database_file.h"
#include "store/day_tree.h"
#include "store/statements.h"
#include "store/transaction.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The value of every node, depth first, indented by level.
std::vector<std::string> outline(const std::vector<DayTreeNode>& nodes)
{
    std::vector<std::string> lines;
    for (const DayTreeNode& node : nodes) {
        lines.push_back(std::string(std::size_t(node.level) * 2, ' ') + std::to_string(node.value));
        for (const std::string& line : outline(node.children))
            lines.push_back(line);
    }
    return lines;
}

TEST(DayTree, ListsEachDayOnceInOrderOnEveryLevel)
{
    const std::vector<DayTreeNode> tree = day_tree(
        {"20240315", "19991231", "20241101", "20240315", "20240302", "20240315", "20241010", "19991201"});
    EXPECT_EQ(outline(tree), (std::vector<std::string> {
                                 "19990000",
                                 "  19991200",
                                 "    19991201",
                                 "    19991231",
                                 "20240000",
                                 "  20240300",
                                 "    20240302",
                                 "    20240315",
                                 "  20241000",
                                 "    20241010",
                                 "  20241100",
                                 "    20241101",
                             }));
    EXPECT_EQ(day_key_of(tree[1].children[0].children[1]), "20240315");
}

TEST(DayTree, LeavesOutKeysThatNameNoDay)
{
    const std::vector<DayTreeNode> tree
        = day_tree({"2024031", "202403155", "2024O315", "20240230", "20241301", "20240000", "", "20240229"});
    EXPECT_EQ(outline(tree), (std::vector<std::string> {"20240000", "  20240200",
                                                        "    20240229"}));
}

TEST(DayTree, ReadsTheDaysOfTheGivenQuery)
{
    TempFolder folder;
    TSQLiteDatabase db;
    open_or_create_database(db, folder.file(data_file_name));
    for (const char* key : {"20240316", "20240315", "20240316"})
        db.run_statement(statements::insert_task, {key, "A", "进行中", "x"});
    db.run_statement(statements::insert_note, {"19010101", "n"});

    EXPECT_EQ(outline(read_day_tree(db, statements::all_task_days)),
              (std::vector<std::string> {"20240000", "  20240300", "    20240315",
                                         "    20240316"}));
    EXPECT_EQ(outline(read_day_tree(db, statements::all_note_days)),
              (std::vector<std::string> {"19010000", "  19010100", "    19010101"}));
}

// The managers' queries return the days, never the rows: each day once,
// however many rows it has, read from the day index without a pass over the
// table or a sort of its own.
TEST(DayTree, ManagersReadEachDayOnceFromTheDayIndex)
{
    struct Case {
        const char* query;
        const char* insert;
        const char* index;
    };
    for (const Case& c : {Case {statements::all_task_days, statements::insert_task, "schedule_date"},
                          Case {statements::all_note_days, statements::insert_note, "note_date"}}) {
        SCOPED_TRACE(c.query);
        TempFolder folder;
        TSQLiteDatabase db;
        open_or_create_database(db, folder.file(data_file_name));
        const bool tasks = c.insert == statements::insert_task;
        TransactionGuard transaction(db);
        for (int i = 0; i < 50; ++i)
            for (const char* key : {"20240316", "19011231", "20240315"}) {
                if (tasks)
                    db.run_statement(c.insert, {key, "A", "进行中", "x"});
                else
                    db.run_statement(c.insert, {key, "n"});
            }
        transaction.commit();

        std::vector<std::string> days;
        for (TSQLiteTable rows = db.run_query(c.query); !rows.at_end(); rows.next_row())
            days.push_back(rows.field_text("sDate"));
        std::sort(days.begin(), days.end());
        EXPECT_EQ(days, (std::vector<std::string> {"19011231", "20240315", "20240316"}));

        std::vector<std::string> plan;
        const std::string explain = std::string("EXPLAIN QUERY PLAN ") + c.query;
        for (TSQLiteTable steps = db.run_query(explain.c_str()); !steps.at_end(); steps.next_row())
            plan.push_back(steps.field_text("detail"));
        EXPECT_THAT(plan, testing::ElementsAre(testing::HasSubstr(std::string("USING COVERING INDEX ") + c.index)));
    }
}

} // namespace
