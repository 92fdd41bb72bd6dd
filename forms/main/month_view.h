#pragma once
// The month view panel: header, weekday row, the 37 day cells and the selection
// box. It holds no logic: it shows a MonthModel and reports what the user does.

#include <QWidget>

#include "models/main/month_cells.h"

#include <array>

class QLabel;
class QMenu;
class ArrowButton;
class DayCellGrid;

// The 322 x 254 month panel at the top of the main window.
class MonthView : public QWidget {
    Q_OBJECT

public:
    explicit MonthView(QWidget* parent = nullptr);

    // Shows `model`: header texts, cells, marks and the selection box.
    void show_month(const MonthModel& model);

    // The year and month the header shows, as texts (the arrows step from them).
    QString year_text() const;
    QString month_text() const;

    // The drop-down menus of the month text (12 months) and of the year text
    // (20 decades of ten years, 1901-2100), created on the first call.
    QMenu* month_menu();
    QMenu* year_menu();

    // The 37 day cells: what each shows and where.
    DayCellGrid* day_cells() const { return day_cells_; }
    // The box that frames the selected day.
    QWidget* selection_box() const { return selection_box_; }

signals:
    // Any mouse button went down on a day number or lunar text of the given day.
    void day_pressed(int day);
    // A day number or lunar text was clicked (left button released on it).
    void day_clicked(int day);
    // The previous / next month arrow was clicked.
    void previous_month_clicked();
    void next_month_clicked();
    // A month (1 to 12) or a year was chosen from the header menus.
    void month_chosen(int month);
    void year_chosen(int year);
    // "转到今天" was clicked.
    void today_clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build_header();
    void build_weekdays();
    void show_weekdays(WeekStart start);

    ArrowButton* sb_date_left_ = nullptr;
    ArrowButton* sb_date_right_ = nullptr;
    QLabel* label_year_ = nullptr;
    QLabel* Label_month_ = nullptr;
    QLabel* Label_china_ = nullptr;
    QLabel* Label_star_ = nullptr;
    QLabel* lb_today_ = nullptr;
    QMenu* MenuMonth_ = nullptr;
    QMenu* MenuYear_ = nullptr;
    QWidget* selection_box_ = nullptr;
    DayCellGrid* day_cells_ = nullptr;
    std::array<QLabel*, 7> weekday_labels_{};
    WeekStart week_start_ = WeekStart::sunday;  // of the weekday row shown
};
