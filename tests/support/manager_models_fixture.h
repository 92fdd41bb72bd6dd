#pragma once
// A DayModel over a data file holding tasks and notes on 15 and 16 March
// 2024, showing the 15th, with the day tree's nodes of both days: the days the
// task and note managers' models are tried on.

#include "models/notes/note_store.h"
#include "store/day_tree.h"
#include "tests/support/day_model_fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

// The day node of `key` in `tree`.
inline const DayTreeNode* day_node(const std::vector<DayTreeNode>& tree, const char* key)
{
    for (const DayTreeNode& year : tree)
        for (const DayTreeNode& month : year.children)
            for (const DayTreeNode& day : month.children)
                if (day_key_of(day) == key)
                    return &day;
    ADD_FAILURE() << "no node for " << key;
    return nullptr;
}

class ManagerModelsTest : public DayModelTest {
protected:
    ManagerModelsTest()
    {
        replace_day_tasks(state.database, "20240315", {open_task("十五日"), {"C", "已完成", "二"}});
        replace_day_tasks(state.database, "20240316", {{"X", "进行中", "外来"}});
        replace_day_note(state.database, "20240315", "十五日便笺");
        replace_day_note(state.database, "20240316", "十六日便笺");
        using namespace std::chrono;
        day.selection.show_first_day(2024y / March / 15d);
    }

    const std::vector<DayTreeNode> tree = day_tree({"20240315", "20240316"});
    const DayTreeNode* const day15 = day_node(tree, "20240315");
    const DayTreeNode* const day16 = day_node(tree, "20240316");
};
