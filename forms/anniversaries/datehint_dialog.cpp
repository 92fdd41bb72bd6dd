#include "forms/anniversaries/datehint_dialog.h"

#include "models/anniversaries/anniversary_check.h"
#include "models/anniversaries/anniversary_store.h"
#include "store/day_key.h"
#include "widgets/controls.h"
#include "widgets/conversions.h"
#include "widgets/date_field.h"
#include "widgets/error_box.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

namespace {

// The list's look: a header row, a narrow fixed column at the left, whole
// rows selected, columns the user can widen.
QTableWidget* make_grid(QWidget* parent)
{
    auto* grid = new QTableWidget(1, int(AnniversaryList::header.size()), parent);
    grid->setObjectName("RzStringGrid1");
    QStringList header;
    for (std::string_view cell : AnniversaryList::header)
        header << qt_text(cell);
    grid->setHorizontalHeaderLabels(header);
    // The kind column takes its width from the description's.
    const int widths[] = {81, 80, 51, 81, 215};
    for (int column = 0; column < int(std::size(widths)); ++column)
        grid->setColumnWidth(column, widths[column]);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->verticalHeader()->setFixedWidth(10);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(20);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setWordWrap(false);
    return grid;
}

} // namespace

Tfrm_datehint::Tfrm_datehint(TSQLiteDatabase& db, std::chrono::year_month_day today, QWidget* parent)
    : QDialog(parent), db_(db)
{
    setObjectName("frm_datehint");
    make_tool_dialog(*this, 563, 397);
    setWindowTitle("纪念日提醒");

    make_label(this, "Label1", "纪念日提醒设置：", QRect(12, 10, 0, 0), font(), palette().color(QPalette::WindowText));
    grid_ = make_grid(this);
    grid_->setGeometry(12, 30, 539, 192);

    // Two rows of fields below the list: state, kind and days ahead; then the
    // date with its lunar date and a note on what the fields hold.
    const QColor text = palette().color(QPalette::WindowText);
    make_label(this, "Label4", "提醒状态：", QRect(12, 236, 0, 0), font(), text);
    state_ = new QComboBox(this);
    state_->setObjectName("RzComboBox1");
    state_->setGeometry(80, 232, 105, 24);
    for (std::string_view choice : anniversary_state_choices)
        state_->addItem(qt_text(choice));

    make_label(this, "Label6", "重复：", QRect(206, 236, 0, 0), font(), text);
    kind_ = new QComboBox(this);
    kind_->setObjectName("RzComboBox2");
    kind_->setGeometry(250, 232, 108, 24);
    for (AnniversaryKind kind : anniversary_kind_choices)
        kind_->addItem(qt_text(kind_text(kind)));

    make_label(this, "Label3", "提前提醒天数：", QRect(378, 236, 0, 0), font(), text);
    days_ = new QSpinBox(this);
    days_->setObjectName("RzSpinEdit1");
    days_->setGeometry(478, 232, 73, 24);
    days_->setRange(anniversary_days_min, anniversary_days_max);
    // Text left half-typed (empty, 0, past 99) becomes the nearest count in range.
    days_->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    days_->setValue(anniversary_days_default);

    make_label(this, "Label2", "纪念日：", QRect(12, 268, 0, 0), font(), text);
    date_ = make_date_field(this, "RzDateTimePicker1", qt_date(today), {66, 264, 120, 24});
    lunar_ = make_label(this, "lb_lunardate", "", QRect(196, 264, 140, 24), font(), text);
    note_ = make_label(this, "lb_datenote", "", QRect(336, 264, 215, 24), font(), text);

    make_label(this, "Label5", "说明：", QRect(12, 302, 0, 0), font(), palette().color(QPalette::WindowText));
    desc_ = new QPlainTextEdit(this);
    desc_->setObjectName("RzMemo1");
    desc_->setGeometry(66, 298, 485, 52);
    desc_->setTabChangesFocus(true);

    connect(make_button(this, "Button3", "增加(&A)", {66, 362, 75, 25}), &QPushButton::clicked,
            this, &Tfrm_datehint::Button3Click);
    bt_edit_ = make_button(this, "bt_edit", "修改(&E)", {149, 362, 75, 25});
    connect(bt_edit_, &QPushButton::clicked, this, &Tfrm_datehint::bt_editClick);
    bt_del_ = make_button(this, "bt_del", "删除(&D)", {232, 362, 75, 25});
    connect(bt_del_, &QPushButton::clicked, this, &Tfrm_datehint::bt_delClick);
    QPushButton* confirm = make_button(this, "Button1", "确定(&S)", {393, 362, 75, 25});
    confirm->setDefault(true);
    connect(confirm, &QPushButton::clicked, this, &Tfrm_datehint::Button1Click);
    connect(make_button(this, "Button2", "取消", {476, 362, 75, 25}), &QPushButton::clicked,
            this, &QDialog::reject);

    connect(date_, &QDateEdit::dateChanged, this, &Tfrm_datehint::show_field_notes);
    connect(kind_, &QComboBox::currentIndexChanged, this, &Tfrm_datehint::show_field_notes);
    show_field_notes();

    // A click selects the row again (the fields show it anew); keys move the current row.
    connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int) { RzStringGrid1Click(row + 1); });
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
        if (row != previous && row >= 0)
            RzStringGrid1Click(row + 1);
    });

    list_.load(load_anniversaries(db_));
    show_list();
    if (const auto row = list_.current_fields())
        show_fields(*row);
}

void Tfrm_datehint::show_list()
{
    const QSignalBlocker quiet(grid_);
    const int rows = list_.row_count() - 1;
    grid_->setRowCount(rows);
    grid_->setVerticalHeaderLabels(QStringList(rows, QString()));
    for (int r = 0; r < rows; ++r) {
        const AnniversaryRow& row = list_.row(r + 1);
        const std::string_view cells[] = {row.sDate, row.txDays, row.sState, list_.kind_cell(r + 1), row.Desc};
        for (int column = 0; column < int(std::size(cells)); ++column)
            grid_->setItem(r, column, new QTableWidgetItem(qt_text(cells[column])));
    }
    grid_->setCurrentCell(list_.current_row() - 1, 0);
    bt_edit_->setEnabled(list_.can_change());
    bt_del_->setEnabled(list_.can_change());
}

void Tfrm_datehint::show_fields(const AnniversaryRow& row)
{
    const ShownAnniversary shown = anniversary_shown(row);
    if (shown.date)
        date_->setDate(qt_date(*shown.date));
    if (shown.days)
        days_->setValue(*shown.days);
    state_->setCurrentText(qt_text(shown.state));
    kind_->setCurrentIndex(int(shown.kind));
    desc_->setPlainText(qt_text(shown.desc));
    // What the row itself holds, which may be what the fields cannot show.
    note_->setText(qt_text(anniversary_note(row)));
}

void Tfrm_datehint::show_field_notes()
{
    const std::chrono::year_month_day date = chrono_date(date_->date());
    lunar_->setText(qt_text(lunar_date_caption(date)));
    const AnniversaryRow fields {date_text(date), std::to_string(days_->value()), "", "",
                                 std::string(kind_code(anniversary_kind_choices.at(std::size_t(kind_->currentIndex()))))};
    note_->setText(qt_text(anniversary_note(fields)));
}

std::optional<AnniversaryRow> Tfrm_datehint::fields()
{
    // A button's shortcut leaves the focus in the days field: its text is
    // taken as leaving the field would take it.
    days_->interpretText();
    return anniversary_row_of({chrono_date(date_->date()), days_->value(), state_->currentText().toStdString(),
                               desc_->toPlainText().toStdString(),
                               anniversary_kind_choices.at(std::size_t(kind_->currentIndex()))});
}

void Tfrm_datehint::refuse_blank_description()
{
    show_refusal(this, qt_text(blank_anniversary_refusal));
    desc_->setFocus();
}

void Tfrm_datehint::RzStringGrid1Click(int row)
{
    list_.select(row);
    if (const auto fields = list_.current_fields())
        show_fields(*fields);
}

void Tfrm_datehint::Button3Click()
{
    const std::optional<AnniversaryRow> row = fields();
    if (!row) {
        refuse_blank_description();
        return;
    }
    list_.add(*row);
    desc_->clear();
    show_list();
}

void Tfrm_datehint::bt_editClick()
{
    if (!list_.can_change())
        return;
    const std::optional<AnniversaryRow> row = fields();
    if (!row) {
        refuse_blank_description();
        return;
    }
    list_.change_current(*row);
    show_list();
}

void Tfrm_datehint::bt_delClick()
{
    if (list_.remove_current())
        show_list();
}

void Tfrm_datehint::Button1Click()
{
    if (run_action(this, [this] { replace_anniversaries(db_, list_.rows_to_save()); }))
        accept();
}

void show_datehint(QWidget* parent, TSQLiteDatabase& db, std::chrono::year_month_day today)
{
    Tfrm_datehint dialog(db, today, parent);
    dialog.exec();
}
