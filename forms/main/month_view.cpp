#include "forms/main/month_view.h"

#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include "calendar/table_years.h"
#include "forms/main/day_cell_grid.h"
#include "widgets/arrow_button.h"
#include "widgets/controls.h"
#include "widgets/conversions.h"
#include "widgets/skin.h"

namespace {

constexpr QColor green(0, 128, 0);
constexpr QColor fuchsia(255, 0, 255);
constexpr QColor red(255, 0, 0);
constexpr QColor black(0, 0, 0);

// The selection box: a filled rectangle with a one-pixel outline, like the marks.
class ShapeBox : public QWidget {
public:
    ShapeBox(QColor fill, QColor outline, QWidget* parent) : QWidget(parent), fill_(fill), outline_(outline)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        paint_outlined_box(painter, rect(), fill_, outline_);
    }

private:
    QColor fill_;
    QColor outline_;
};

QFont heiti_font()
{
    return skin::named_font(QStringLiteral("黑体"), 16, true);
}

QFont yahei_font()
{
    return skin::ui_font(12);
}

// The day numbers: a black face, with a heavy sans face where it is missing.
QFont day_number_font()
{
    QFont font = skin::font_of_face(QStringLiteral("Arial Black"), {QStringLiteral("DejaVu Sans")}, true);
    font.setPointSize(11);
    font.setWeight(QFont::Black);
    return font;
}

// Size of a label without a fixed width: just its text.
QRect at(int left, int top)
{
    return QRect(left, top, 0, 0);
}

bool left_click_inside(QWidget* widget, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    return mouse->button() == Qt::LeftButton && widget->rect().contains(mouse->position().toPoint());
}

}  // namespace

MonthView::MonthView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("month_view"));
    setFixedSize(322, 254);
    build_header();
    build_weekdays();

    auto* rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("month_rule"));
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    rule->setGeometry(9, 55, 297, 2);

    // Created before the cells so that it lies beneath them.
    selection_box_ = new ShapeBox(QColor(192, 192, 192), QColor(128, 128, 128), this);
    selection_box_->setObjectName(QStringLiteral("selection_box"));
    selection_box_->setGeometry(13, 57, 38, 34);

    // The cells lie above the box.
    day_cells_ = new DayCellGrid(day_number_font(), yahei_font(), this);
    connect(day_cells_, &DayCellGrid::day_pressed, this, &MonthView::day_pressed);
    connect(day_cells_, &DayCellGrid::day_clicked, this, &MonthView::day_clicked);
}

QMenu* MonthView::month_menu()
{
    if (MenuMonth_)
        return MenuMonth_;
    MenuMonth_ = new QMenu(this);
    MenuMonth_->setObjectName(QStringLiteral("MenuMonth"));
    for (int month = 1; month <= 12; ++month) {
        QAction* item = MenuMonth_->addAction(QString::number(month) + QStringLiteral("月"));
        item->setObjectName(QStringLiteral("MenuMonth_%1").arg(month));
        item->setData(month);
        connect(item, &QAction::triggered, this, [this, month] { emit month_chosen(month); });
    }
    return MenuMonth_;
}

QMenu* MonthView::year_menu()
{
    if (MenuYear_)
        return MenuYear_;
    // Twenty groups of ten years, captioned with the decade before: 1901-2100.
    MenuYear_ = new QMenu(this);
    MenuYear_->setObjectName(QStringLiteral("MenuYear"));
    for (int group = first_table_year; group < last_table_year; group += 10) {
        QMenu* decade = MenuYear_->addMenu(QString::number(group - 1));
        decade->setObjectName(QStringLiteral("MenuYear_group_%1").arg(group - 1));
        for (int year = group; year < group + 10; ++year) {
            QAction* item = decade->addAction(QString::number(year));
            item->setObjectName(QStringLiteral("MenuYear_%1").arg(year));
            item->setData(year);
            connect(item, &QAction::triggered, this, [this, year] { emit year_chosen(year); });
        }
    }
    return MenuYear_;
}

void MonthView::build_header()
{
    sb_date_left_ = new ArrowButton(ArrowButton::Direction::left, this);
    sb_date_left_->setObjectName(QStringLiteral("sb_date_left"));
    sb_date_left_->setGeometry(6, 5, 23, 22);
    connect(sb_date_left_, &QToolButton::clicked, this, &MonthView::previous_month_clicked);

    label_year_ = make_label(this, "label_year", QString(), QRect(32, 8, 36, 16), heiti_font(), green,
                             Qt::AlignCenter);
    label_year_->setCursor(Qt::PointingHandCursor);
    label_year_->setToolTip(QStringLiteral("鼠标右键将弹出年份选择菜单"));
    QLabel* Label19 = make_label(this, "Label19", QStringLiteral("年"), at(71, 8), heiti_font(), green);

    Label_month_ = make_label(this, "Label_month", QString(), QRect(94, 8, 18, 16), heiti_font(), green,
                              Qt::AlignCenter);
    Label_month_->setCursor(Qt::PointingHandCursor);
    Label_month_->setToolTip(QStringLiteral("鼠标右键将弹出月份选择菜单"));
    QLabel* Label18 = make_label(this, "Label18", QStringLiteral("月"), at(114, 7), heiti_font(), green);

    // The right button on the year and month texts opens their menus, built
    // when first asked for: they are not part of the first picture.
    const auto attach_menu = [this](QLabel* label, QMenu* (MonthView::*menu)()) {
        label->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(label, &QWidget::customContextMenuRequested, this,
                [this, label, menu](const QPoint& pos) { (this->*menu)()->popup(label->mapToGlobal(pos)); });
    };
    attach_menu(label_year_, &MonthView::year_menu);
    attach_menu(Label19, &MonthView::year_menu);
    attach_menu(Label_month_, &MonthView::month_menu);
    attach_menu(Label18, &MonthView::month_menu);

    sb_date_right_ = new ArrowButton(ArrowButton::Direction::right, this);
    sb_date_right_->setObjectName(QStringLiteral("sb_date_right"));
    sb_date_right_->setGeometry(132, 5, 23, 22);
    connect(sb_date_right_, &QToolButton::clicked, this, &MonthView::next_month_clicked);

    Label_china_ = make_label(this, "Label_china", QString(), at(168, 12), yahei_font(), fuchsia);
    Label_star_ = make_label(this, "Label_star", QString(), at(210, 12), yahei_font(), fuchsia);

    QFont underlined = yahei_font();
    underlined.setUnderline(true);
    lb_today_ = make_label(this, "lb_today", QStringLiteral("转到今天"), QRect(258, 12, 48, 17), underlined, green,
                           Qt::AlignCenter);
    lb_today_->setCursor(Qt::PointingHandCursor);
    lb_today_->installEventFilter(this);
}

void MonthView::build_weekdays()
{
    for (int column = 0; column < 7; ++column) {
        const QByteArray name = "weekday_label_" + QByteArray::number(column);
        weekday_labels_[column] = make_label(this, name.constData(), QString(), QRect(19 + 40 * column, 37, 36, 17),
                                             yahei_font(), black, Qt::AlignCenter);
    }
    show_weekdays(WeekStart::sunday);
}

void MonthView::show_weekdays(WeekStart start)
{
    week_start_ = start;
    const std::array<const char*, 7> names = weekday_names(start);
    for (int column = 0; column < 7; ++column) {
        QLabel* label = weekday_labels_[column];
        label->setText(QString::fromUtf8(names[column]));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, weekend_column_of(column, start) ? red : black);
        label->setPalette(palette);
    }
}

void MonthView::show_month(const MonthModel& model)
{
    label_year_->setText(qt_text(model.year_text));
    Label_month_->setText(qt_text(model.month_text));
    Label_china_->setText(qt_text(model.china_text));
    Label_china_->adjustSize();
    if (model.star_text) {
        Label_star_->setText(qt_text(*model.star_text));
        Label_star_->adjustSize();
    }

    if (model.week_start != week_start_)
        show_weekdays(model.week_start);
    day_cells_->show_cells(model.cells);

    if (model.selected_cell > 0) {
        const QRect day_rect = DayCellGrid::day_rect(model.selected_cell);
        selection_box_->move(day_rect.left() - 1, day_rect.top() + 1);
    }
}

QString MonthView::year_text() const
{
    return label_year_->text();
}

QString MonthView::month_text() const
{
    return Label_month_->text();
}

bool MonthView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lb_today_ && left_click_inside(lb_today_, event))
        emit today_clicked();
    return QWidget::eventFilter(watched, event);
}
