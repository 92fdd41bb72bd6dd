#pragma once
// The 37 day cells of the month view, painted by one widget: per cell a day
// number, a lunar text, the task and note marks and the "休"/"班" mark. It looks and answers the
// mouse as 37 x 4 separate controls would, at a fraction of their cost.

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

#include <array>

#include "models/main/month_cells.h"

class QPainter;

// A filled rectangle with a one-pixel outline: the marks and the selection box.
void paint_outlined_box(QPainter& painter, const QRect& rect, QColor fill, QColor outline);

// Transparent: what lies beneath it (the selection box) shows through.
class DayCellGrid : public QWidget {
    Q_OBJECT

public:
    // What one cell shows.
    struct Look {
        bool used = false;  // day number and lunar text are shown and answer the mouse
        int day = 0;        // day reported for the cell; 0 while never filled
        QString day_text;
        QString lunar_text;
        QColor day_colour;
        QColor lunar_colour;
        bool task_mark = false;
        bool note_mark = false;
        HolidayKind holiday = HolidayKind::none;  // the "休" or "班" mark
        QString holiday_tip;                      // shown when the mouse rests on the cell

        bool operator==(const Look&) const = default;
    };

    // Covers the cell area of `month_view`, its parent; the day numbers and the
    // lunar texts are written in the given fonts.
    DayCellGrid(const QFont& day_font, const QFont& lunar_font, QWidget* month_view);

    // Shows the cells, repainting those that changed.
    void show_cells(const std::array<DayCell, day_cell_count>& cells);

    // Cell n (1 to 37) as shown.
    const Look& look(int n) const { return looks_.at(n - 1); }

    // Places of cell n (1 to 37) in the month view's coordinates.
    static QRect day_rect(int n);
    static QRect lunar_rect(int n);
    static QRect task_mark_rect(int n);
    static QRect note_mark_rect(int n);
    // The "休"/"班" mark of cell n: at the top right of its day number, right of
    // the widest day number and within the cell's column.
    QRect holiday_mark_rect(int n) const;
    // The tooltip of a marked day under `at` (month view coordinates):
    // "春节 · 放假", "春节 · 调休上班"; empty elsewhere.
    QString tooltip_at(QPoint at) const;

signals:
    // Any mouse button went down on the day number or lunar text of the day.
    void day_pressed(int day);
    // The left button was released on the day number or lunar text it went down on.
    void day_clicked(int day);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // A day number or lunar text that takes mouse presses.
    struct Target {
        int cell = 0;  // 1 to 37; 0 = none
        bool lunar = false;
    };

    Target target_at(QPoint pos) const;
    QRect target_rect(Target target) const;
    QRect holiday_tip_rect(int n) const;
    void press(QMouseEvent* event);

    std::array<Look, day_cell_count> looks_{};
    QFont day_font_;
    QFont lunar_font_;
    QFont holiday_font_;
    int holiday_mark_left_ = 0;  // from the day number rectangle's left edge
    int holiday_mark_side_ = 0;
    // The text the buttons went down on: it receives the mouse until all are up.
    Target pressed_;
};
