#include "widgets/arrow_button.h"

#include <QPainter>
#include <QPainterPath>

ArrowButton::ArrowButton(Direction direction, QWidget* parent) : PictureButton(parent), direction_(direction) {}

void ArrowButton::paint_picture(QPainter& painter, QPointF centre)
{
    const qreal half_height = 5.0;
    const qreal width = 6.0;
    const qreal sign = direction_ == Direction::left ? -1.0 : 1.0;

    QPainterPath arrow;
    arrow.moveTo(centre.x() + sign * width / 2, centre.y());
    arrow.lineTo(centre.x() - sign * width / 2, centre.y() - half_height);
    arrow.lineTo(centre.x() - sign * width / 2, centre.y() + half_height);
    arrow.closeSubpath();

    const QColor colour = isEnabled() ? QColor(0, 128, 0) : palette().color(QPalette::Disabled, QPalette::WindowText);
    painter.setPen(QPen(colour.darker(130), 1.0));
    painter.setBrush(colour);
    painter.drawPath(arrow);
}
