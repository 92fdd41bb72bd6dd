#pragma once
// The common frame of the small modal windows of the task list.

class QDialog;
class QFont;

// The dialogs' font: "微软雅黑" 9 points, with CJK fall-backs for other desktops.
QFont dialog_font();
// An always-on-top tool window with a fixed client area of `width` × `height`,
// centred on its screen.
void make_tool_dialog(QDialog& dialog, int width, int height);
