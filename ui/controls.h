#pragma once
// Controls and window frames that every window of the program builds the same way.

#include <QRect>
#include <QString>

class QDialog;
class QPushButton;
class QWidget;

// A push button with its defined name as objectName, at a fixed place.
QPushButton* make_button(QWidget* parent, const char* name, const QString& caption, QRect place);

// The program's refusal of user input: a modal box with an empty caption, the
// information icon and the sentence `text`.
void show_refusal(QWidget* parent, const QString& text);

// An always-on-top tool window in "微软雅黑" 9 points with a fixed client area
// of `width` × `height`, centred on its screen.
void make_tool_dialog(QDialog& dialog, int width, int height);
