#include "widgets/date_field.h"

#include "widgets/chinese_locale.h"
#include "widgets/skin.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QTextCharFormat>

namespace {

Qt::DayOfWeek week_start = Qt::Sunday;

}  // namespace

void set_date_field_week_start(Qt::DayOfWeek first)
{
    week_start = first;
}

QDateEdit* make_date_field(QWidget* parent, const char* name, QDate today, QRect place)
{
    auto* field = new QDateEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setGeometry(place);
    // Set on the field itself: the calendar is a window of its own and would
    // not take the locale over from its owner.
    field->setLocale(chinese_locale());
    field->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    field->setCalendarPopup(true);
    field->setDate(today);

    QCalendarWidget* calendar = field->calendarWidget();
    calendar->setLocale(chinese_locale());
    // Whatever the locale says, weeks start where the month view starts them.
    calendar->setFirstDayOfWeek(week_start);
    QTextCharFormat today_mark;
    today_mark.setFontWeight(QFont::Bold);
    today_mark.setForeground(Qt::red);
    today_mark.setBackground(skin::pale_yellow);
    calendar->setDateTextFormat(today, today_mark);
    return field;
}
