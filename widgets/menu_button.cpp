#include "widgets/menu_button.h"

#include "widgets/skin.h"

#include <QPainter>

namespace {

constexpr qreal picture_px = 25;

} // namespace

MenuButton::MenuButton(QWidget* parent) : PictureButton(parent) {}

void MenuButton::paint_picture(QPainter& painter, QPointF centre)
{
    QRectF tile(0, 0, picture_px, picture_px);
    tile.moveCenter(centre);

    QLinearGradient ground(tile.topLeft(), tile.bottomLeft());
    ground.setColorAt(0, skin::caption_top);
    ground.setColorAt(1, skin::caption_bottom);
    painter.setPen(QPen(skin::caption_bottom.darker(120), 1.0));
    painter.setBrush(ground);
    painter.drawRoundedRect(tile.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);

    QPen bar(skin::caption_text, 2.2);
    bar.setCapStyle(Qt::RoundCap);
    painter.setPen(bar);
    const qreal left = tile.left() + 7;
    const qreal right = tile.right() - 7;
    for (const qreal dy : {-5.0, 0.0, 5.0}) {
        const qreal y = tile.center().y() + dy;
        painter.drawLine(QPointF(left, y), QPointF(right, y));
    }
}
