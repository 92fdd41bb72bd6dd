#pragma once
// The common frame and font of the task list's small modal windows.

class QDialog;
class QFont;

// The font of the task list and its dialogs: "微软雅黑" 9 points, with CJK
// fall-backs for other desktops.
QFont task_font();
// An always-on-top tool window with a fixed client area of `width` × `height`,
// centred on its screen.
void make_tool_dialog(QDialog& dialog, int width, int height);
