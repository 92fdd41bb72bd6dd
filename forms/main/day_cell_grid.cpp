#include "forms/main/day_cell_grid.h"

#include <algorithm>

#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

#include "widgets/conversions.h"

namespace {

constexpr QColor task_fill(0, 255, 0);
constexpr QColor task_outline(0, 128, 0);
constexpr QColor note_fill(166, 202, 240);
constexpr QColor note_outline(0, 0, 255);

// The largest side of the "休"/"班" mark's square.
constexpr int holiday_mark_largest = 11;

// The texts, and right of each day number half the gap to the next column,
// which the "休"/"班" mark may take.
QRect cell_area()
{
    const int half_gap = (DayCellGrid::day_rect(2).left() - DayCellGrid::day_rect(1).right() - 1) / 2;
    QRect area;
    for (int n = 1; n <= day_cell_count; ++n)
        area |= DayCellGrid::day_rect(n).adjusted(0, 0, half_gap, 0) | DayCellGrid::lunar_rect(n);
    return area;
}

}  // namespace

void paint_outlined_box(QPainter& painter, const QRect& rect, QColor fill, QColor outline)
{
    painter.fillRect(rect, outline);
    painter.fillRect(rect.adjusted(1, 1, -1, -1), fill);
}

DayCellGrid::DayCellGrid(const QFont& day_font, const QFont& lunar_font, QWidget* month_view)
    : QWidget(month_view), day_font_(day_font), lunar_font_(lunar_font), holiday_font_(lunar_font)
{
    setObjectName(QStringLiteral("day_cells"));
    setGeometry(cell_area());
    holiday_font_.setBold(false);

    // The mark starts right of the ink of the widest day number, drawn centred
    // as the number is, and may use half the gap to the next column, never
    // more; its character fills it.
    const QFontMetrics metrics(day_font_);
    const int width = day_rect(1).width();
    int ink_right = 0;
    for (int day = 1; day <= 31; ++day) {
        const QString text = QString::number(day);
        const int left = (width - metrics.horizontalAdvance(text)) / 2;
        ink_right = std::max(ink_right, left + metrics.boundingRect(text).right());
    }
    const int half_gap = (day_rect(2).left() - day_rect(1).right() - 1) / 2;
    holiday_mark_left_ = ink_right + 2;
    holiday_mark_side_ = std::clamp(width + half_gap - holiday_mark_left_, 8, holiday_mark_largest);
    holiday_mark_left_ = width + half_gap - holiday_mark_side_;
    holiday_font_.setPixelSize(holiday_mark_side_ - 1);
}

QRect DayCellGrid::day_rect(int n)
{
    const int row = (n - 1) / 7;
    const int column = (n - 1) % 7;
    return QRect(14 + 42 * column, 56 + 32 * row, 36, 18);
}

QRect DayCellGrid::lunar_rect(int n)
{
    const int row = (n - 1) / 7;
    const int column = (n - 1) % 7;
    return QRect(13 + 42 * column, 74 + 32 * row, 36, 14);
}

QRect DayCellGrid::task_mark_rect(int n)
{
    const QRect day = day_rect(n);
    return QRect(day.left() + 2, day.top() + 4, 6, 6);
}

QRect DayCellGrid::note_mark_rect(int n)
{
    const QRect day = day_rect(n);
    return QRect(day.left() + 2, day.top() + 11, 6, 6);
}

QRect DayCellGrid::holiday_mark_rect(int n) const
{
    const QRect day = day_rect(n);
    return QRect(day.left() + holiday_mark_left_, day.top(), holiday_mark_side_, holiday_mark_side_);
}

void DayCellGrid::show_cells(const std::array<DayCell, day_cell_count>& cells)
{
    for (int n = 1; n <= day_cell_count; ++n) {
        const DayCell& cell = cells[n - 1];
        Look look = looks_[n - 1];
        if (cell.day > 0)
            look.day = cell.day;  // a cell never filled keeps reporting nothing
        look.used = cell.used;
        look.day_text = qt_text(cell.day_text);
        look.lunar_text = qt_text(cell.lunar_text);
        look.day_colour = qt_colour(cell.day_colour);
        look.lunar_colour = qt_colour(cell.lunar_colour);
        look.task_mark = cell.task_mark;
        look.note_mark = cell.note_mark;
        look.holiday = cell.used ? cell.holiday : HolidayKind::none;
        look.holiday_tip = look.holiday == HolidayKind::none ? QString() : qt_text(cell.holiday_tip);

        if (look == looks_[n - 1])
            continue;
        looks_[n - 1] = std::move(look);
        update((day_rect(n) | lunar_rect(n) | holiday_mark_rect(n)).translated(-pos()));
    }
}

void DayCellGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPoint origin = pos();

    // The marks lie beneath the texts.
    for (int n = 1; n <= day_cell_count; ++n) {
        const Look& look = looks_[n - 1];
        if (look.task_mark)
            paint_outlined_box(painter, task_mark_rect(n).translated(-origin), task_fill, task_outline);
        if (look.note_mark)
            paint_outlined_box(painter, note_mark_rect(n).translated(-origin), note_fill, note_outline);
    }

    // Each text is centred in its rectangle and cut off at its edges, as a label
    // of that size draws it: through the style, in a palette with the text colour.
    const auto write = [&](const QRect& rect, const QFont& font, const QString& text, QColor colour) {
        if (text.isEmpty())
            return;
        QPalette palette = this->palette();
        palette.setColor(QPalette::WindowText, colour);
        const int direction = text.isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
        painter.save();
        painter.setClipRect(rect);
        painter.setFont(font);
        style()->drawItemText(&painter, rect, Qt::AlignCenter | direction, palette, isEnabled(), text,
                              QPalette::WindowText);
        painter.restore();
    };
    for (int n = 1; n <= day_cell_count; ++n) {
        const Look& look = looks_[n - 1];
        if (!look.used)
            continue;
        write(day_rect(n).translated(-origin), day_font_, look.day_text, look.day_colour);
        write(lunar_rect(n).translated(-origin), lunar_font_, look.lunar_text, look.lunar_colour);
    }

    // The "休"/"班" marks last, over everything beneath them. At 100 % the
    // character has a few pixels only: drawn without smoothing, its strokes stay
    // white instead of blurring into the ground.
    QFont holiday_font = holiday_font_;
    if (painter.device()->devicePixelRatioF() < 1.25)
        holiday_font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(holiday_font);
    for (int n = 1; n <= day_cell_count; ++n) {
        const Look& look = looks_[n - 1];
        if (!look.used || look.holiday == HolidayKind::none)
            continue;
        const bool off = look.holiday == HolidayKind::off_day;
        const QRect rect = holiday_mark_rect(n).translated(-origin);
        painter.fillRect(rect, qt_colour(off ? month_colours::holiday_off : month_colours::holiday_work));
        painter.setPen(qt_colour(month_colours::holiday_text));
        painter.drawText(rect, Qt::AlignCenter, off ? QStringLiteral("休") : QStringLiteral("班"));
    }
}

QString DayCellGrid::tooltip_at(QPoint at) const
{
    for (int n = 1; n <= day_cell_count; ++n) {
        const Look& look = looks_[n - 1];
        if (look.used && !look.holiday_tip.isEmpty() && holiday_tip_rect(n).contains(at))
            return look.holiday_tip;
    }
    return {};
}

QRect DayCellGrid::holiday_tip_rect(int n) const
{
    return day_rect(n) | lunar_rect(n) | holiday_mark_rect(n);
}

bool DayCellGrid::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QPoint at = help->pos() + pos();
    const QString tip = tooltip_at(at);
    if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    for (int n = 1; n <= day_cell_count; ++n)
        if (holiday_tip_rect(n).contains(at)) {
            QToolTip::showText(help->globalPos(), tip, this, holiday_tip_rect(n).translated(-pos()));
            break;
        }
    return true;
}

DayCellGrid::Target DayCellGrid::target_at(QPoint pos) const
{
    const QPoint at = pos + this->pos();
    for (int n = 1; n <= day_cell_count; ++n) {
        const Look& look = looks_[n - 1];
        if (!look.used || look.day <= 0)
            continue;
        if (day_rect(n).contains(at))
            return {n, false};
        if (lunar_rect(n).contains(at))
            return {n, true};
    }
    return {};
}

QRect DayCellGrid::target_rect(Target target) const
{
    const QRect rect = target.lunar ? lunar_rect(target.cell) : day_rect(target.cell);
    return rect.translated(-pos());
}

// While a button is held, every further press belongs to the text the first one
// went down on; presses anywhere else go on to the month view and its parents.
void DayCellGrid::press(QMouseEvent* event)
{
    const bool first = (event->buttons() & ~event->button()) == Qt::NoButton;
    if (first)
        pressed_ = target_at(event->position().toPoint());
    if (pressed_.cell == 0 || looks_[pressed_.cell - 1].day <= 0) {
        event->ignore();
        return;
    }
    event->accept();
    emit day_pressed(looks_[pressed_.cell - 1].day);
}

void DayCellGrid::mousePressEvent(QMouseEvent* event)
{
    press(event);
}

void DayCellGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    press(event);
}

void DayCellGrid::mouseReleaseEvent(QMouseEvent* event)
{
    const Target target = pressed_;
    if (event->buttons() == Qt::NoButton)
        pressed_ = {};
    if (target.cell == 0 || looks_[target.cell - 1].day <= 0) {
        event->ignore();
        return;
    }
    event->accept();
    if (event->button() == Qt::LeftButton && target_rect(target).contains(event->position().toPoint()))
        emit day_clicked(looks_[target.cell - 1].day);
}
