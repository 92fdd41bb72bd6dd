#pragma once
// Tfrm_schedule_manage, the task manager window: the tree of the days with
// tasks, the chosen day's list and the editing area under it. Its state and
// sequences live in TaskManagerModel.

#include "models/tasks/task_manager_model.h"

#include <QDialog>

class DayTreeView;
class QButtonGroup;
class QPlainTextEdit;
class QPushButton;
class TaskGridView;

class Tfrm_schedule_manage : public QDialog {
    Q_OBJECT
public:
    // The window over the days' lists `days`, its tree (the days with tasks)
    // read from `db`; no node chosen.
    Tfrm_schedule_manage(TaskDays& days, TSQLiteDatabase& db, QWidget* parent = nullptr);

    const TaskManagerModel& model() const { return model_; }

    // The window closes, by "关闭", the close box, Enter or Esc: the day shown
    // is stored first. When that fails, a box offers to close without storing
    // or to stay (the default).
    void done(int result) override;

private:
    // A node chosen in the tree RzTreeView1: the day shown stored, the node's day shown.
    void RzTreeView1Change(const DayTreeNode* node);
    // A row of the list sg_schedule_manage clicked: its task in the editing area.
    void sg_schedule_manageClick();
    // bt_add "增加(&A)": the editing area added as a task.
    void bt_addClick();
    // bt_edit "修改(&E)": the editing area written over the current task.
    void bt_editClick();
    // bt_del "删除": the current task removed.
    void bt_delClick();
    // Button1 "关闭": closes the window (done stores the day shown).
    void Button1Click();
    // Shows the model: the list, the editing area and the buttons' states.
    void show_model();
    void edited(TaskEdit result);
    void editing_changed();

    TaskManagerModel model_;
    DayTreeView* RzTreeView1_;
    TaskGridView* sg_schedule_manage_;
    QButtonGroup* state_group_;
    QButtonGroup* category_group_;
    QPlainTextEdit* Memo1_;
    QPushButton* bt_add_;
    QPushButton* bt_edit_;
    QPushButton* bt_del_;
};

// Shows the task manager modally over `parent`, destroys it once it has
// closed, however it closed, and hands the memory it took back to the system.
void show_schedule_manage(TaskDays& days, TSQLiteDatabase& db, QWidget* parent);
