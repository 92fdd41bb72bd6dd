#include "tasks/tool_dialog.h"

#include <QDialog>
#include <QFont>
#include <QGuiApplication>
#include <QScreen>

QFont task_font()
{
    QFont font;
    font.setFamilies({"微软雅黑", "WenQuanYi Micro Hei", "Noto Sans CJK SC"});
    font.setPointSize(9);
    return font;
}

void make_tool_dialog(QDialog& dialog, int width, int height)
{
    dialog.setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint);
    dialog.setFont(task_font());
    dialog.setFixedSize(width, height);
    const QWidget* owner = dialog.parentWidget();
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        QRect place(0, 0, width, height);
        place.moveCenter(screen->geometry().center());
        dialog.move(place.topLeft());
    }
}
