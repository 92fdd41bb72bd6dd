#include "forms/main/day_cell_grid.h"
#include "forms/main/month_view.h"

#include "calendar/holiday_files.h"
#include "widgets/conversions.h"

#include <QContextMenuEvent>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QHelpEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <QToolTip>

#include <functional>

using namespace std::chrono;

namespace {

bool never(const std::string&)
{
    return false;
}

// Counts the mouse presses that reach the watched widget.
class PressCounter : public QObject {
public:
    int presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        presses += event->type() == QEvent::MouseButtonPress;
        return false;
    }
};

// Sends a mouse event to the cells widget at `at`, in month view coordinates.
void mouse_at(DayCellGrid* cells, QEvent::Type type, Qt::MouseButton button, QPoint at)
{
    const QPoint local = cells->mapFromParent(at);
    switch (type) {
    case QEvent::MouseButtonPress:
        QTest::mousePress(cells, button, {}, local);
        break;
    case QEvent::MouseButtonRelease:
        QTest::mouseRelease(cells, button, {}, local);
        break;
    default:
        QTest::mouseDClick(cells, button, {}, local);
    }
}

}  // namespace

class MonthViewTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void header_controls_data();
    void header_controls();
    void shows_the_used_cells_and_frames_the_day();
    void refill_hides_what_the_new_month_does_not_use();
    void failed_fill_still_shows_the_days_and_the_selection();
    void mouse_down_and_click_report_the_day();
    void presses_beside_the_texts_go_on_to_the_parents();
    void paints_marks_and_texts_in_their_places();
    void holiday_marks_data();
    void holiday_marks();
    void holiday_mark_tooltips();
    void weekday_row_follows_the_week_start();
    void header_actions_emit_their_signals();
    void month_menu();
    void year_menu();
    void header_labels_open_their_menus_on_the_right_button();

private:
    MonthView* view_ = nullptr;
};

void MonthViewTest::init()
{
    view_ = new MonthView;
    view_->show();
    QVERIFY(QTest::qWaitForWindowExposed(view_));
}

void MonthViewTest::cleanup()
{
    delete view_;
    view_ = nullptr;
}

void MonthViewTest::header_controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");

    QTest::newRow("sb_date_left") << "sb_date_left" << QRect(6, 5, 23, 22) << "";
    QTest::newRow("label_year") << "label_year" << QRect(32, 8, 36, 16) << "";
    QTest::newRow("Label_month") << "Label_month" << QRect(94, 8, 18, 16) << "";
    QTest::newRow("sb_date_right") << "sb_date_right" << QRect(132, 5, 23, 22) << "";
    QTest::newRow("lb_today") << "lb_today" << QRect(258, 12, 48, 17) << "转到今天";
    QTest::newRow("Label19") << "Label19" << QRect(71, 8, -1, -1) << "年";
    QTest::newRow("Label18") << "Label18" << QRect(114, 7, -1, -1) << "月";
    QTest::newRow("Label_china") << "Label_china" << QRect(168, 12, -1, -1) << "";
    QTest::newRow("Label_star") << "Label_star" << QRect(210, 12, -1, -1) << "";
    QTest::newRow("weekday_label_0") << "weekday_label_0" << QRect(19, 37, 36, 17) << "星期日";
    QTest::newRow("weekday_label_6") << "weekday_label_6" << QRect(259, 37, 36, 17) << "星期六";
    QTest::newRow("month_rule") << "month_rule" << QRect(9, 55, 297, 2) << "";
}

void MonthViewTest::header_controls()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);

    QCOMPARE(view_->size(), QSize(322, 254));
    auto* control = view_->findChild<QWidget*>(name);
    QVERIFY(control);
    if (geometry.width() > 0)
        QCOMPARE(control->geometry(), geometry);
    else
        QCOMPARE(control->pos(), geometry.topLeft());
    if (!text.isEmpty())
        QCOMPARE(qobject_cast<QLabel*>(control)->text(), text);
}

void MonthViewTest::shows_the_used_cells_and_frames_the_day()
{
    // March 2025 begins on a Saturday: days 1 to 31 in cells 7 to 37.
    const auto has_tasks = [](const std::string& key) { return key == "20250305"; };
    const auto has_note = [](const std::string& key) { return key == "20250305" || key == "20250306"; };
    view_->show_month(month_model(2025y / 3 / 15, has_tasks, has_note));

    const DayCellGrid* cells = view_->day_cells();
    for (int n = 1; n <= day_cell_count; ++n)
        QCOMPARE(cells->look(n).used, n >= 7);
    QCOMPARE(cells->look(7).day_text, QString("1"));
    QCOMPARE(cells->look(7).day, 1);
    QCOMPARE(cells->look(37).day, 31);
    QCOMPARE(DayCellGrid::day_rect(36), QRect(14, 216, 36, 18));
    QCOMPARE(DayCellGrid::lunar_rect(36), QRect(13, 234, 36, 14));

    QVERIFY(cells->look(11).task_mark);
    QVERIFY(cells->look(11).note_mark);
    QVERIFY(!cells->look(12).task_mark);
    QVERIFY(cells->look(12).note_mark);
    QCOMPARE(DayCellGrid::task_mark_rect(11), QRect(142, 92, 6, 6));
    QCOMPARE(DayCellGrid::note_mark_rect(11), QRect(142, 99, 6, 6));

    // The 15th is in cell 21 (row 2, column 6); the box frames its day number.
    const QRect day = DayCellGrid::day_rect(21);
    QCOMPARE(view_->selection_box()->geometry(), QRect(day.left() - 1, day.top() + 1, 38, 34));
    QCOMPARE(cells->look(21).day_colour, QColor(255, 0, 0));
    QCOMPARE(view_->year_text(), QString("2025"));
    QCOMPARE(view_->month_text(), QString("3"));
    QCOMPARE(view_->findChild<QLabel*>("Label_china")->text(), QString("乙巳蛇"));
    QCOMPARE(view_->findChild<QLabel*>("Label_star")->text(), QString("双鱼座"));
}

void MonthViewTest::refill_hides_what_the_new_month_does_not_use()
{
    view_->show_month(month_model(2025y / 3 / 31, [](const std::string&) { return true; }, never));
    QVERIFY(view_->day_cells()->look(37).task_mark);

    // February 2015 begins on a Sunday and fills cells 1 to 28.
    view_->show_month(month_model(2015y / 2 / 1, never, never));
    for (int n = 1; n <= day_cell_count; ++n) {
        QCOMPARE(view_->day_cells()->look(n).used, n <= 28);
        QVERIFY(!view_->day_cells()->look(n).task_mark);
    }
    QCOMPARE(view_->selection_box()->pos(), QPoint(13, 57));
}

void MonthViewTest::failed_fill_still_shows_the_days_and_the_selection()
{
    view_->show_month(month_model(2024y / 5 / 20, never, never));
    const QPoint box = view_->selection_box()->pos();
    const QString star = view_->findChild<QLabel*>("Label_star")->text();
    view_->show_month(month_model(2024y / 5 / 3, never, never));

    const auto failing = [](const std::string& key) -> bool {
        if (key == "20240510")
            throw std::runtime_error("database is locked");
        return false;
    };
    view_->show_month(month_model(2024y / 5 / 20, [](const std::string&) { return true; }, failing));
    QVERIFY(view_->day_cells()->look(12).task_mark);   // the 9th
    QVERIFY(view_->day_cells()->look(13).task_mark);   // the 10th, read before its note failed
    for (int n = 4; n <= 34; ++n)
        QVERIFY(view_->day_cells()->look(n).used);
    QVERIFY(!view_->day_cells()->look(14).task_mark);
    QCOMPARE(view_->selection_box()->pos(), box);
    QCOMPARE(view_->findChild<QLabel*>("Label_star")->text(), star);
}

void MonthViewTest::mouse_down_and_click_report_the_day()
{
    view_->show_month(month_model(2025y / 3 / 15, never, never));
    QSignalSpy pressed(view_, &MonthView::day_pressed);
    QSignalSpy clicked(view_, &MonthView::day_clicked);

    DayCellGrid* cells = view_->day_cells();
    const QPoint the_21st = DayCellGrid::day_rect(27).center();
    mouse_at(cells, QEvent::MouseButtonPress, Qt::RightButton, the_21st);
    mouse_at(cells, QEvent::MouseButtonRelease, Qt::RightButton, the_21st);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(pressed.at(0).at(0).toInt(), 21);
    QCOMPARE(clicked.count(), 0);

    const QPoint the_2nd = DayCellGrid::lunar_rect(8).center();
    mouse_at(cells, QEvent::MouseButtonPress, Qt::LeftButton, the_2nd);
    mouse_at(cells, QEvent::MouseButtonRelease, Qt::LeftButton, the_2nd);
    QCOMPARE(pressed.count(), 2);
    QCOMPARE(pressed.at(1).at(0).toInt(), 2);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), 2);

    // A double click counts as a press; a release off the text the button went
    // down on, even on the same day's other text, is no click.
    mouse_at(cells, QEvent::MouseButtonDblClick, Qt::LeftButton, the_21st);
    QCOMPARE(pressed.count(), 3);
    QCOMPARE(pressed.at(2).at(0).toInt(), 21);
    mouse_at(cells, QEvent::MouseButtonPress, Qt::LeftButton, DayCellGrid::day_rect(8).center());
    mouse_at(cells, QEvent::MouseButtonRelease, Qt::LeftButton, the_2nd);
    QCOMPARE(pressed.count(), 4);
    QCOMPARE(clicked.count(), 1);
}

void MonthViewTest::presses_beside_the_texts_go_on_to_the_parents()
{
    view_->show_month(month_model(2025y / 3 / 15, never, never));
    QSignalSpy pressed(view_, &MonthView::day_pressed);
    PressCounter counter;
    view_->installEventFilter(&counter);

    // Between two cells, and on a cell the month does not use (cell 1).
    const QPoint gap(DayCellGrid::day_rect(8).right() + 3, DayCellGrid::day_rect(8).center().y());
    for (const QPoint at : {gap, DayCellGrid::day_rect(1).center(), DayCellGrid::lunar_rect(1).center()})
        mouse_at(view_->day_cells(), QEvent::MouseButtonPress, Qt::LeftButton, at);
    QCOMPARE(counter.presses, 3);
    QCOMPARE(pressed.count(), 0);

    mouse_at(view_->day_cells(), QEvent::MouseButtonPress, Qt::LeftButton, DayCellGrid::day_rect(8).center());
    QCOMPARE(counter.presses, 3);
    QCOMPARE(pressed.count(), 1);
}

void MonthViewTest::paints_marks_and_texts_in_their_places()
{
    // March 2025: the 5th (cell 11) has tasks and a note, the 6th a note; the
    // 8th (cell 14) is a Saturday, in red; cell 1 is not used.
    const auto has_tasks = [](const std::string& key) { return key == "20250305"; };
    const auto has_note = [](const std::string& key) { return key == "20250305" || key == "20250306"; };
    MonthModel model = month_model(2025y / 3 / 15, has_tasks, has_note);
    // A lunar text too long for its cell (cell 9) is cut off at the cell's edge.
    model.cells[8].lunar_text = "一二三四五六七八九十";
    view_->show_month(model);
    const QImage image = view_->grab().toImage();
    const QColor background = view_->palette().color(QPalette::Window);

    const QRect task = DayCellGrid::task_mark_rect(11);
    QCOMPARE(image.pixelColor(task.topLeft()), QColor(0, 128, 0));
    QCOMPARE(image.pixelColor(task.center()), QColor(0, 255, 0));
    QCOMPARE(image.pixelColor(task.bottomRight() + QPoint(1, 1)), background);
    const QRect note = DayCellGrid::note_mark_rect(12);
    QCOMPARE(image.pixelColor(note.bottomRight()), QColor(0, 0, 255));
    QCOMPARE(image.pixelColor(note.center()), QColor(166, 202, 240));
    QCOMPARE(image.pixelColor(DayCellGrid::task_mark_rect(12).center()), background);

    const auto count = [&image](const QRect& rect, const std::function<bool(QColor)>& test) {
        int found = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                found += test(image.pixelColor(x, y));
        return found;
    };
    const auto reddish = [](QColor c) { return c.red() > 200 && c.green() < 120 && c.blue() < 120; };
    QVERIFY(count(DayCellGrid::day_rect(14), reddish) > 10);
    QVERIFY(count(DayCellGrid::lunar_rect(9), [&](QColor c) { return c != background; }) > 10);

    // Nothing in the unused cell (below the rule's last line) nor beside cell 9's lunar text.
    const auto painted = [&](QColor c) { return c != background; };
    QCOMPARE(count((DayCellGrid::day_rect(1) | DayCellGrid::lunar_rect(1)).adjusted(0, 1, 0, 0), painted), 0);
    const QRect lunar = DayCellGrid::lunar_rect(9);
    QCOMPARE(count(QRect(lunar.right() + 1, lunar.top(), DayCellGrid::lunar_rect(10).left() - lunar.right() - 1,
                         lunar.height()),
                   painted),
             0);
}

namespace {

// The month view drawn at a display scale, in its own pixels.
QImage render_at(QWidget* view, qreal scale)
{
    QPixmap pixmap(view->size() * scale);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    view->render(&pixmap);
    return pixmap.toImage();
}

QRect scaled(const QRect& rect, qreal scale)
{
    return QRectF(rect.topLeft() * scale, rect.size() * scale).toAlignedRect();
}

// The same rectangle's pixels wholly inside it at that scale.
QRect inner(const QRect& rect, qreal scale)
{
    const QRectF exact(rect.topLeft() * scale, rect.size() * scale);
    return QRect(QPoint(int(std::ceil(exact.left())), int(std::ceil(exact.top()))),
                 QPoint(int(std::floor(exact.right())) - 1, int(std::floor(exact.bottom())) - 1));
}

}  // namespace

// January and February 2027 with the built-in holidays, at 100, 150 and 200 %,
// weeks from Sunday and from Monday: each "休" white on red and each "班" white
// on dark grey sits at the top right of its day number, inside its column, and
// the picture differs from the one without marks only inside the marks, so a
// mark covers no day number, lunar text, task or note mark and no other cell.
void MonthViewTest::holiday_marks_data()
{
    QTest::addColumn<int>("month_number");
    QTest::addColumn<int>("selected");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<bool>("monday");
    QTest::addColumn<QList<int>>("off_days");
    QTest::addColumn<QList<int>>("work_days");
    const QList<int> january_off{1, 2, 3}, january_work{31};
    const QList<int> february_off{5, 6, 7, 8, 9, 10, 11, 12, 13}, february_work{14};
    for (const qreal scale : {1.0, 1.5, 2.0}) {
        const QByteArray percent = QByteArray::number(int(scale * 100)) + "%";
        QTest::newRow("2027-01 " + percent) << 1 << 1 << scale << false << january_off << january_work;
        QTest::newRow("2027-02 " + percent) << 2 << 14 << scale << false << february_off << february_work;
        QTest::newRow("2027-01 Monday first " + percent) << 1 << 31 << scale << true << january_off << january_work;
        QTest::newRow("2027-02 Monday first " + percent) << 2 << 5 << scale << true << february_off << february_work;
    }
}

void MonthViewTest::holiday_marks()
{
    QFETCH(int, month_number);
    QFETCH(int, selected);
    QFETCH(qreal, scale);
    QFETCH(bool, monday);
    QFETCH(QList<int>, off_days);
    QFETCH(QList<int>, work_days);

    const HolidayCalendar holidays = built_in_holidays();
    MonthOptions plain_options;
    plain_options.week_start = monday ? WeekStart::monday : WeekStart::sunday;
    MonthOptions options = plain_options;
    options.holidays = &holidays;
    const year_month_day date{2027y, std::chrono::month{unsigned(month_number)}, std::chrono::day{unsigned(selected)}};
    // Tasks and notes on the marked days too: their marks stay as they were.
    const auto every = [](const std::string&) { return true; };

    const MonthModel plain_model = month_model(date, every, every, plain_options);
    view_->show_month(plain_model);
    const QImage plain = render_at(view_, scale);
    // The same without any text or mark: what differs from it is what a mark
    // must not cover.
    MonthModel bare_model = plain_model;
    for (DayCell& cell : bare_model.cells)
        cell.day_text.clear(), cell.lunar_text.clear(), cell.task_mark = false, cell.note_mark = false;
    view_->show_month(bare_model);
    const QImage bare = render_at(view_, scale);
    view_->show_month(month_model(date, every, every, options));
    const QImage marked = render_at(view_, scale);
    if (qEnvironmentVariableIsSet("KELVARA_SAVE_PICTURES"))
        marked.save(QStringLiteral("%1/holidays-%2-%3.png").arg(qEnvironmentVariable("KELVARA_SAVE_PICTURES"), QTest::currentDataTag()));

    const int first = cell_of_date({2027y, std::chrono::month{unsigned(month_number)}, std::chrono::day{1}}, plain_options.week_start);
    QRegion marks;
    for (int d : off_days + work_days) {
        const int n = first + d - 1;
        const QRect mark = view_->day_cells()->holiday_mark_rect(n);
        const QRect day = DayCellGrid::day_rect(n);
        // At the top right of the day number, inside the cell's column.
        QCOMPARE(mark.top(), day.top());
        QVERIFY(mark.left() > day.center().x());
        if (n % 7 != 0)
            QVERIFY(mark.right() < DayCellGrid::day_rect(n + 1).left() - 1);
        QVERIFY(mark.bottom() < DayCellGrid::lunar_rect(n).top());
        marks += scaled(mark, scale);

        // The ground fills the square up to its edges, crisp at every scale;
        // the character is white.
        const QColor ground = qt_colour(off_days.contains(d) ? month_colours::holiday_off : month_colours::holiday_work);
        const QRect pixels = inner(mark, scale);
        for (const QPoint corner : {pixels.topLeft(), pixels.topRight(), pixels.bottomLeft(), pixels.bottomRight()})
            QCOMPARE(marked.pixelColor(corner), ground);
        int light = 0;  // the character's strokes, white or nearly (their edges are smoothed)
        int other = 0;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                const QColor c = marked.pixelColor(x, y);
                if (c.red() > 200 && c.green() > 200 && c.blue() > 200)
                    ++light;
                else if (c != ground)
                    ++other;
            }
        QVERIFY2(light >= int(10 * scale * scale), qPrintable(QString::number(light)));
        QVERIFY(light + other < pixels.width() * pixels.height() * 2 / 3);
        // No text or task or note mark lies where the mark goes.
        for (int y = pixels.top() - 1; y <= pixels.bottom() + 1; ++y)
            for (int x = pixels.left() - 1; x <= pixels.right() + 1; ++x)
                if (plain.pixel(x, y) != bare.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("day %1: text under the mark at %2, %3").arg(d).arg(x).arg(y)));
    }
    for (int y = 0; y < marked.height(); ++y)
        for (int x = 0; x < marked.width(); ++x)
            if (!marks.contains(QPoint(x, y)) && marked.pixel(x, y) != plain.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("changed outside the marks at %1, %2").arg(x).arg(y)));
}

void MonthViewTest::holiday_mark_tooltips()
{
    const HolidayCalendar holidays = built_in_holidays();
    MonthOptions options;
    options.holidays = &holidays;
    view_->show_month(month_model(2027y / 2 / 1, never, never, options));
    DayCellGrid* cells = view_->day_cells();
    const int first = cell_of_date(2027y / 2 / 1);
    QCOMPARE(cells->tooltip_at(DayCellGrid::lunar_rect(first + 4).center()), QStringLiteral("春节 · 放假"));
    QCOMPARE(cells->tooltip_at(DayCellGrid::day_rect(first + 13).center()), QStringLiteral("春节 · 调休上班"));
    QCOMPARE(cells->tooltip_at(cells->holiday_mark_rect(first + 13).center()), QStringLiteral("春节 · 调休上班"));
    QCOMPARE(cells->tooltip_at(DayCellGrid::day_rect(first + 14).center()), QString());  // an ordinary Monday
    // Resting the mouse on a marked day shows its tooltip.
    const QPoint at = cells->mapFromParent(DayCellGrid::day_rect(first + 4).center());
    QHelpEvent help(QEvent::ToolTip, at, cells->mapToGlobal(at));
    QApplication::sendEvent(cells, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("春节 · 放假"));
    QToolTip::hideText();
}

void MonthViewTest::weekday_row_follows_the_week_start()
{
    const auto row = [this] {
        QStringList texts;
        QList<bool> red;
        for (int column = 0; column < 7; ++column) {
            auto* label = view_->findChild<QLabel*>(QStringLiteral("weekday_label_%1").arg(column));
            texts << label->text();
            red << (label->palette().color(QPalette::WindowText) == QColor(255, 0, 0));
        }
        return std::make_pair(texts, red);
    };
    MonthOptions monday;
    monday.week_start = WeekStart::monday;
    view_->show_month(month_model(2027y / 1 / 1, never, never, monday));
    QCOMPARE(row().first, QStringList({"星期一", "星期二", "星期三", "星期四", "星期五", "星期六", "星期日"}));
    QCOMPARE(row().second, QList<bool>({false, false, false, false, false, true, true}));
    view_->show_month(month_model(2027y / 1 / 1, never, never));
    QCOMPARE(row().first, QStringList({"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"}));
    QCOMPARE(row().second, QList<bool>({true, false, false, false, false, false, true}));
}

void MonthViewTest::header_actions_emit_their_signals()
{
    QSignalSpy previous(view_, &MonthView::previous_month_clicked);
    QSignalSpy next(view_, &MonthView::next_month_clicked);
    QSignalSpy today(view_, &MonthView::today_clicked);

    QTest::mouseClick(view_->findChild<QToolButton*>("sb_date_left"), Qt::LeftButton);
    QTest::mouseClick(view_->findChild<QToolButton*>("sb_date_right"), Qt::LeftButton);
    QTest::mouseClick(view_->findChild<QLabel*>("lb_today"), Qt::LeftButton);
    QTest::mouseClick(view_->findChild<QLabel*>("lb_today"), Qt::RightButton);
    QCOMPARE(previous.count(), 1);
    QCOMPARE(next.count(), 1);
    QCOMPARE(today.count(), 1);

    // The arrows are painted by the buttons themselves.
    const QImage arrow = view_->findChild<QToolButton*>("sb_date_left")->grab().toImage();
    int green = 0;
    for (int y = 0; y < arrow.height(); ++y)
        for (int x = 0; x < arrow.width(); ++x)
            green += arrow.pixelColor(x, y) == QColor(0, 128, 0);
    QVERIFY(green > 10);
}

void MonthViewTest::month_menu()
{
    QMenu* menu = view_->month_menu();
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), 12);
    for (int month = 1; month <= 12; ++month) {
        QAction* item = menu->actions().at(month - 1);
        QCOMPARE(item->objectName(), QString("MenuMonth_%1").arg(month));
        QCOMPARE(item->text(), QString("%1月").arg(month));
        QCOMPARE(item->data().toInt(), month);
    }
    QSignalSpy chosen(view_, &MonthView::month_chosen);
    menu->actions().at(2)->trigger();
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).toInt(), 3);
}

void MonthViewTest::year_menu()
{
    QMenu* menu = view_->year_menu();
    QVERIFY(menu);
    const QList<QAction*> groups = menu->actions();
    QCOMPARE(groups.size(), 20);
    int expected_year = 1901;
    for (int g = 0; g < 20; ++g) {
        QCOMPARE(groups[g]->text(), QString::number(1900 + 10 * g));
        const QList<QAction*> years = groups[g]->menu()->actions();
        QCOMPARE(years.size(), 10);
        for (QAction* year : years) {
            QCOMPARE(year->text(), QString::number(expected_year));
            QCOMPARE(year->data().toInt(), expected_year);
            ++expected_year;
        }
    }
    QCOMPARE(expected_year, 2101);

    QSignalSpy chosen(view_, &MonthView::year_chosen);
    groups.last()->menu()->actions().last()->trigger();
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).toInt(), 2100);
}

void MonthViewTest::header_labels_open_their_menus_on_the_right_button()
{
    const struct {
        const char* label;
        const char* menu;
    } cases[] = {{"label_year", "MenuYear"}, {"Label19", "MenuYear"}, {"Label_month", "MenuMonth"},
                 {"Label18", "MenuMonth"}};
    for (const auto& c : cases) {
        auto* label = view_->findChild<QLabel*>(c.label);
        QTest::mouseClick(label, Qt::LeftButton);
        // The menus are built on the first right click.
        auto* menu = view_->findChild<QMenu*>(c.menu);
        QVERIFY2(!menu || !menu->isVisible(), c.label);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), label->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(label, &event);
        menu = view_->findChild<QMenu*>(c.menu);
        QVERIFY2(menu && menu->isVisible(), c.label);
        menu->hide();
    }
}

QTEST_MAIN(MonthViewTest)
#include "month_view_test.moc"
