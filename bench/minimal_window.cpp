// The yardstick of the start-up benchmark: the least a Qt Widgets program does
// to show a window of the main window's size and kind (328 x 560, a frameless
// tool window that stays on top), built with the same compiler and flags.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    window.setFixedSize(328, 560);
    window.show();
    return app.exec();
}
