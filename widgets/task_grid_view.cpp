#include "widgets/task_grid_view.h"

#include "models/tasks/task_grid.h"
#include "widgets/conversions.h"
#include "widgets/skin.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int line_width = 1;                       // grid line after every row and column
constexpr int row_pitch = TaskGridView::row_height + line_width;

const QColor open_colour {255, 206, 157};           // a task "进行中"
const QColor other_colour {128, 255, 128};          // a finished task, the placeholder row
const QColor line_colour {128, 128, 128};
const QColor mark_colour {255, 0, 0};

} // namespace

const TaskGridLook& day_list_look()
{
    static const TaskGridLook look {
        .column_widths = {28, 45, 254},
        .background = skin::pale_yellow,
        .header = skin::pale_yellow,
        .mark_length = 320,
        .hint = QStringLiteral("双击改变任务状态"),
    };
    return look;
}

const TaskGridLook& task_manager_look()
{
    static const TaskGridLook look {
        .column_widths = {28, 50, 379},
        .background = Qt::white,
        .header = QColor(192, 192, 192),
        .mark_length = 380,
        .hint = QString(),
    };
    return look;
}

TaskGridView::TaskGridView(TaskGrid& grid, QWidget* parent, const TaskGridLook& look)
    : QAbstractScrollArea(parent), grid_(grid), look_(look)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::StrongFocus);
    setToolTip(look_.hint);
    QPalette colours = viewport()->palette();
    colours.setColor(QPalette::Base, look_.background);
    colours.setColor(QPalette::Window, look_.background);
    viewport()->setPalette(colours);
    viewport()->setAutoFillBackground(true);
    setFont(skin::ui_font_pt(9));
    verticalScrollBar()->setSingleStep(1);
    refresh();
}

int TaskGridView::column_left(int column) const
{
    int left = 0;
    for (int c = 0; c < column; ++c)
        left += look_.column_widths[static_cast<std::size_t>(c)] + line_width;
    return left;
}

int TaskGridView::row_top(int row) const
{
    if (row == 0)
        return 0;
    const int first_shown = verticalScrollBar()->value() + 1;
    return (row - first_shown + 1) * row_pitch;
}

int TaskGridView::visible_rows() const
{
    return std::max(1, (viewport()->height() - row_pitch) / row_pitch);
}

int TaskGridView::last_shown_row() const
{
    return std::min(grid_.row_count() - 1, verticalScrollBar()->value() + visible_rows());
}

int TaskGridView::row_at(int y) const
{
    if (y < row_pitch)
        return 0;
    const int row = (y - row_pitch) / row_pitch + verticalScrollBar()->value() + 1;
    return row <= last_shown_row() ? row : 0;
}

void TaskGridView::refresh()
{
    QScrollBar* bar = verticalScrollBar();
    const int task_rows = grid_.row_count() - 1;
    bar->setRange(0, std::max(0, task_rows - visible_rows()));
    bar->setPageStep(visible_rows());
    scroll_to(grid_.current_row());
    viewport()->update();
}

void TaskGridView::scroll_to(int row)
{
    QScrollBar* bar = verticalScrollBar();
    if (row - 1 < bar->value())
        bar->setValue(row - 1);
    else if (row - 1 >= bar->value() + visible_rows())
        bar->setValue(row - visible_rows());
}

void TaskGridView::select_row(int row)
{
    if (!grid_.select(row))
        return;
    scroll_to(row);
    viewport()->update();
    emit row_selected(row);
}

void TaskGridView::draw_cell(QPainter& painter, int column, int row, const QRect& cell) const
{
    QColor fill = look_.header;
    if (row > 0)
        fill = grid_.cell(1, row) == task_state_open ? open_colour : other_colour;
    painter.fillRect(cell, fill);

    painter.save();
    painter.setClipRect(cell);
    painter.setPen(skin::navy);
    const QFontMetrics metrics(painter.font());
    painter.drawText(QPoint(cell.left() + 2, cell.top() + 4 + metrics.ascent()),
                     qt_text(grid_.cell(column, row)));
    painter.restore();

    if (row > 0 && row == grid_.marked_row()) {
        // A 2-pixel line centred on the row's bottom edge, reaching past the
        // row's end whatever cell draws it.
        painter.fillRect(QRect(cell.left(), cell.top() + row_height - 1, look_.mark_length, 2), mark_colour);
    }
}

void TaskGridView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.setFont(font());
    const int right = column_left(3);
    const int first_shown = verticalScrollBar()->value() + 1;

    // Whole rows only: the strip below the last one that fits stays empty, so
    // no half row stands against whatever lies under the list.
    std::vector<int> rows {0};
    for (int row = first_shown; row <= last_shown_row(); ++row)
        rows.push_back(row);
    const int bottom = row_top(rows.back()) + row_pitch;

    painter.setPen(line_colour);
    for (int column = 1; column <= 3; ++column)
        painter.drawLine(column_left(column) - 1, 0, column_left(column) - 1, bottom - 1);
    for (int row : rows)
        painter.drawLine(0, row_top(row) + row_height, right - 1, row_top(row) + row_height);

    for (int row : rows)
        for (int column = 0; column < 3; ++column)
            draw_cell(painter, column, row,
                      QRect(column_left(column), row_top(row),
                                look_.column_widths[static_cast<std::size_t>(column)], row_height));
}

void TaskGridView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const int row = row_at(event->position().toPoint().y());
        if (row > 0)
            select_row(row);
    }
    event->accept();
}

void TaskGridView::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void TaskGridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit double_clicked();
    event->accept();
}

void TaskGridView::keyPressEvent(QKeyEvent* event)
{
    const int last = grid_.row_count() - 1;
    const int current = grid_.current_row();
    switch (event->key()) {
    case Qt::Key_Up: select_row(std::max(1, current - 1)); break;
    case Qt::Key_Down: select_row(std::min(last, current + 1)); break;
    case Qt::Key_PageUp: select_row(std::max(1, current - visible_rows())); break;
    case Qt::Key_PageDown: select_row(std::min(last, current + visible_rows())); break;
    case Qt::Key_Home: select_row(1); break;
    case Qt::Key_End: select_row(last); break;
    default: QAbstractScrollArea::keyPressEvent(event); return;
    }
    event->accept();
}

void TaskGridView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    refresh();
}

void TaskGridView::scrollContentsBy(int, int)
{
    viewport()->update();
}
