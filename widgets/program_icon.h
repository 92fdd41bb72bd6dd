#pragma once
// Kelvara's icon, built into the program at every size it is drawn at.

#include <QIcon>

class QApplication;

// The icon at 16 to 256 pixels.
QIcon program_icon();

// Makes the icon that of every window of `app` (main window, dialogs, boxes).
void use_program_icon(QApplication& app);
