#pragma once
// The date field with a drop-down calendar that every window of the program uses.

#include <QDate>
#include <QRect>

class QDateEdit;
class QWidget;

// A date field with its defined name as objectName, at a fixed place, showing
// "yyyy-MM-dd" and starting at `today`. Its drop-down calendar is Chinese,
// starts its weeks on the day the month view starts them and marks `today`.
QDateEdit* make_date_field(QWidget* parent, const char* name, QDate today, QRect place);

// The first day of the week of the date fields made from now on: Sunday (the
// default) or Monday, as the month view shows it.
void set_date_field_week_start(Qt::DayOfWeek first);
