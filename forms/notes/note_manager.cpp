#include "forms/notes/note_manager.h"

#include "widgets/controls.h"
#include "widgets/conversions.h"
#include "widgets/day_tree_view.h"
#include "widgets/error_box.h"
#include "widgets/modal_release.h"
#include "widgets/skin.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

Tfrm_note_manage::Tfrm_note_manage(NoteDays& days, TSQLiteDatabase& db, QWidget* parent)
    : QDialog(parent), model_(days, db)
{
    setObjectName("frm_note_manage");
    make_tool_dialog(*this, 662, 479);
    setWindowTitle("备忘录管理");

    RzTreeView1_ = new DayTreeView(this);
    RzTreeView1_->setObjectName("RzTreeView1");
    RzTreeView1_->setGeometry(7, 8, 185, 431);
    RzTreeView1_->show_tree(model_.read_tree());
    connect(RzTreeView1_, &DayTreeView::node_chosen, this, &Tfrm_note_manage::RzTreeView1Change);

    Memo1_ = new QPlainTextEdit(this);
    Memo1_->setObjectName("Memo1");
    Memo1_->setGeometry(198, 8, 456, 431);
    Memo1_->setTabChangesFocus(true);
    Memo1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette colours = Memo1_->palette();
    colours.setColor(QPalette::Text, skin::window_text);
    Memo1_->setPalette(colours);
    connect(Memo1_, &QPlainTextEdit::textChanged, this, &Tfrm_note_manage::Memo1Change);

    QPushButton* close = make_button(this, "Button1", "关闭", {579, 446, 75, 25});
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &Tfrm_note_manage::Button1Click);
}

void Tfrm_note_manage::show_text()
{
    const QSignalBlocker blocker(Memo1_);
    Memo1_->setPlainText(qt_text(model_.text()));
    Memo1_->setReadOnly(!model_.editable());
}

void Tfrm_note_manage::RzTreeView1Change(const DayTreeNode* node)
{
    // A note that could not be stored stays on show, its change kept.
    if (!run_action(this, [&] { model_.choose(node); }) && model_.chosen() != node) {
        RzTreeView1_->restore_choice(model_.chosen());
        return;
    }
    show_text();
}

void Tfrm_note_manage::Memo1Change()
{
    model_.typed(Memo1_->toPlainText().toStdString());
}

void Tfrm_note_manage::Button1Click()
{
    close();
}

void Tfrm_note_manage::done(int result)
{
    if (store_before_closing(this, [this] { model_.close(); }, [this] { model_.close_without_storing(); },
                             qt_text(unstored_note_on_close)))
        QDialog::done(result);
}

void show_note_manage(NoteDays& days, TSQLiteDatabase& db, QWidget* parent)
{
    show_modal_then_release<Tfrm_note_manage>(parent, days, db);
}
