#pragma once
// The main program's look: frame colours and the fonts asked for by name.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <QStringList>

namespace skin {

inline const QColor caption_top {88, 136, 196};
inline const QColor caption_bottom {52, 98, 160};
inline const QColor caption_text {255, 255, 255};
inline const QColor border {52, 98, 160};
inline const QColor close_hover {224, 84, 72};
inline const QColor close_pressed {176, 52, 44};
inline const QColor pale_yellow {255, 255, 202};    // the task lists, the note area
inline const QColor window_text {0, 64, 128};       // the main window's texts, the note area
inline const QColor navy {0, 0, 128};               // the task lists' texts

// The program's one palette, light, with every colour of every role and
// group given, so that nothing of a desktop's theme (a dark palette) shows
// through: the windows set their own colours on top of it.
QPalette light_palette();
// Makes light_palette the application's palette, whatever the desktop's theme.
void use_light_palette();

// A font of `face` or, where that face is not installed, of the first
// installed of `stand_ins` (for bold text the first with a bold face of its
// own), so that the toolkit is asked for one face it has; decided once per
// run. With none of them installed, the face and its stand-ins for the
// toolkit to choose from.
QFont font_of_face(const QString& face, const QStringList& stand_ins, bool bold);
// A named Chinese face, with the CJK faces that stand in for it on a Linux desktop.
QFont named_font(const QString& face);
// A named Chinese face at a pixel size.
QFont named_font(const QString& face, int pixel_size, bool bold = false);
// "微软雅黑" at a pixel size.
QFont ui_font(int pixel_size, bool bold = false);
// "微软雅黑" at a point size.
QFont ui_font_pt(int point_size);

} // namespace skin
