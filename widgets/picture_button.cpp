#include "widgets/picture_button.h"

#include <QPainter>

PictureButton::PictureButton(QWidget* parent) : QToolButton(parent)
{
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
}

void PictureButton::paintEvent(QPaintEvent* event)
{
    QToolButton::paintEvent(event);  // the flat frame, no icon or text
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isDown())
        painter.translate(1, 1);
    paint_picture(painter, QRectF(rect()).center());
}
