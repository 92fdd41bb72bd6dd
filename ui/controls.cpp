#include "ui/controls.h"

#include "ui/skin.h"

#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

QPushButton* make_button(QWidget* parent, const char* name, const QString& caption, QRect place)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    // Enter belongs to the text fields of our windows, never to a default button.
    button->setAutoDefault(false);
    return button;
}

void show_refusal(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Information, QString(), text, QMessageBox::Ok, parent);
    box.exec();
}

void make_tool_dialog(QDialog& dialog, int width, int height)
{
    dialog.setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint);
    dialog.setFont(skin::ui_font_pt(9));
    dialog.setFixedSize(width, height);
    const QWidget* owner = dialog.parentWidget();
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        QRect place(0, 0, width, height);
        place.moveCenter(screen->geometry().center());
        dialog.move(place.topLeft());
    }
}
