#include "forms/tasks/task_manager.h"

#include "forms/tasks/task_choices.h"
#include "widgets/controls.h"
#include "widgets/conversions.h"
#include "widgets/day_tree_view.h"
#include "widgets/error_box.h"
#include "widgets/modal_release.h"
#include "widgets/task_grid_view.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

Tfrm_schedule_manage::Tfrm_schedule_manage(TaskDays& days, TSQLiteDatabase& db, QWidget* parent)
    : QDialog(parent), model_(days, db)
{
    setObjectName("frm_schedule_manage");
    make_tool_dialog(*this, 662, 479);
    setWindowTitle("计划任务管理");

    RzTreeView1_ = new DayTreeView(this);
    RzTreeView1_->setObjectName("RzTreeView1");
    RzTreeView1_->setGeometry(7, 8, 185, 463);
    RzTreeView1_->show_tree(model_.read_tree());
    connect(RzTreeView1_, &DayTreeView::node_chosen, this, &Tfrm_schedule_manage::RzTreeView1Change);

    sg_schedule_manage_ = new TaskGridView(model_.grid_for_view(), this, task_manager_look());
    sg_schedule_manage_->setObjectName("sg_schedule_manage");
    sg_schedule_manage_->setGeometry(198, 8, 456, 242);
    connect(sg_schedule_manage_, &TaskGridView::row_selected, this, &Tfrm_schedule_manage::sg_schedule_manageClick);

    auto* state_box = new QGroupBox("状态", this);
    state_box->setObjectName("RadioGroup2");
    state_box->setGeometry(198, 260, 211, 65);
    state_group_ = make_state_choices(*state_box);

    auto* category_box = new QGroupBox("类别", this);
    category_box->setObjectName("RadioGroup1");
    category_box->setGeometry(422, 260, 232, 65);
    category_group_ = make_category_choices(*category_box);

    auto* label = new QLabel("内容：", this);
    label->setObjectName("Label4");
    label->move(205, 328);
    label->adjustSize();

    Memo1_ = new QPlainTextEdit(this);
    Memo1_->setObjectName("Memo1");
    Memo1_->setGeometry(198, 351, 456, 88);
    Memo1_->setTabChangesFocus(true);
    Memo1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette white = Memo1_->palette();
    white.setColor(QPalette::Base, Qt::white);
    Memo1_->setPalette(white);

    for (QButtonGroup* group : {state_group_, category_group_})
        connect(group, &QButtonGroup::idToggled, this, &Tfrm_schedule_manage::editing_changed);
    connect(Memo1_, &QPlainTextEdit::textChanged, this, &Tfrm_schedule_manage::editing_changed);

    bt_add_ = make_button(this, "bt_add", "增加(&A)", {198, 446, 75, 25});
    bt_edit_ = make_button(this, "bt_edit", "修改(&E)", {279, 446, 75, 25});
    bt_del_ = make_button(this, "bt_del", "删除", {360, 446, 75, 25});
    QPushButton* close = make_button(this, "Button1", "关闭", {579, 446, 75, 25});
    close->setDefault(true);
    connect(bt_add_, &QPushButton::clicked, this, &Tfrm_schedule_manage::bt_addClick);
    connect(bt_edit_, &QPushButton::clicked, this, &Tfrm_schedule_manage::bt_editClick);
    connect(bt_del_, &QPushButton::clicked, this, &Tfrm_schedule_manage::bt_delClick);
    connect(close, &QPushButton::clicked, this, &Tfrm_schedule_manage::Button1Click);

    show_model();
}

void Tfrm_schedule_manage::show_model()
{
    sg_schedule_manage_->refresh();
    bt_add_->setEnabled(model_.add_enabled());
    bt_edit_->setEnabled(model_.edit_enabled());
    bt_del_->setEnabled(model_.delete_enabled());

    // What the model puts into the editing area is not a change by the user.
    const TaskEditing& editing = model_.editing();
    const QSignalBlocker state_blocker(state_group_);
    const QSignalBlocker category_blocker(category_group_);
    const QSignalBlocker text_blocker(Memo1_);
    state_group_->button(static_cast<int>(editing.state))->setChecked(true);
    if (editing.category) {
        category_group_->button(*editing.category)->setChecked(true);
    } else {
        category_group_->setExclusive(false);
        for (QAbstractButton* choice : category_group_->buttons())
            choice->setChecked(false);
        category_group_->setExclusive(true);
    }
    const QString text = qt_text(editing.text);
    if (Memo1_->toPlainText() != text)
        Memo1_->setPlainText(text);
}

void Tfrm_schedule_manage::editing_changed()
{
    const int category = category_group_->checkedId();
    model_.set_editing({category < 0 ? std::nullopt : std::optional<int>(category),
                        checked_state(*state_group_), Memo1_->toPlainText().toStdString()});
}

void Tfrm_schedule_manage::RzTreeView1Change(const DayTreeNode* node)
{
    // A day that could not be stored stays chosen, its changes kept.
    if (!run_action(this, [&] { model_.choose(node); }) && model_.chosen() != node)
        RzTreeView1_->restore_choice(model_.chosen());
    show_model();
}

void Tfrm_schedule_manage::sg_schedule_manageClick()
{
    model_.row_clicked();
    show_model();
}

void Tfrm_schedule_manage::edited(TaskEdit result)
{
    if (result == TaskEdit::refused) {
        show_refusal(this, qt_text(blank_task_refusal));
        Memo1_->setFocus();
    }
    show_model();
}

void Tfrm_schedule_manage::bt_addClick()
{
    edited(model_.add());
}

void Tfrm_schedule_manage::bt_editClick()
{
    edited(model_.edit());
}

void Tfrm_schedule_manage::bt_delClick()
{
    edited(model_.remove());
}

void Tfrm_schedule_manage::Button1Click()
{
    close();
}

void Tfrm_schedule_manage::done(int result)
{
    if (store_before_closing(this, [this] { model_.close(); }, [this] { model_.close_without_storing(); },
                             qt_text(unstored_tasks_on_close)))
        QDialog::done(result);
}

void show_schedule_manage(TaskDays& days, TSQLiteDatabase& db, QWidget* parent)
{
    show_modal_then_release<Tfrm_schedule_manage>(parent, days, db);
}
