#pragma once
// Controls and window frames that every window of the program builds the same way.

#include <QColor>
#include <QMessageBox>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>

class QButtonGroup;
class QDialog;
class QFont;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

// A push button with its defined name as objectName, at a fixed place.
QPushButton* make_button(QWidget* parent, const char* name, const QString& caption, QRect place);

// A label with its defined name as objectName, in `font` and text colour `colour`.
// With an empty size `place` gives its top-left corner and the label fits its
// text; otherwise the label fills `place` with the text aligned by `alignment`.
QLabel* make_label(QWidget* parent, const char* name, const QString& text, QRect place,
                   const QFont& font, QColor colour,
                   Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

// A group of choices in `box`, laid out in `columns` columns filled column by
// column; a choice's id is its position. The rows share the room inside the
// frame evenly. The first choice is chosen.
QButtonGroup* make_choices(QGroupBox& box, const QStringList& items, int columns);

// A modal message box with an OK button, centred over `parent` while that is
// shown, otherwise in the middle of the primary screen, and wholly inside the
// screen's available area; on top of other windows and framed like a tool
// window of make_tool_dialog. An empty `caption` shows as a blank title bar.
void show_message(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                  const QString& text);

// The box of show_message, not yet shown, with `buttons` (none: the caller adds its own).
std::unique_ptr<QMessageBox> make_message_box(QWidget* parent, QMessageBox::Icon icon,
                                              const QString& caption, const QString& text,
                                              QMessageBox::StandardButtons buttons);

// The program's refusal of user input: a message box with an empty caption,
// the information icon and the sentence `text`.
void show_refusal(QWidget* parent, const QString& text);

// Moves the top-level `window` to the middle of the available area (without
// panels or the task bar) of the screen its owner is shown on, or of the
// primary screen when it has no owner on show: the middle of its frame,
// title bar included, once a window manager has framed it.
void centre_on_screen(QWidget& window);

// An always-on-top tool window in "微软雅黑" 9 points with a fixed client area
// of `width` × `height`, centred on its screen (its frame, once a window
// manager has put one around it). Its title bar offers the close box alone,
// and a window minimised all the same comes straight back.
void make_tool_dialog(QDialog& dialog, int width, int height);
