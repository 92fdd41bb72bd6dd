#include "widgets/tree_pictures.h"

#include "models/main/day_tree_display.h"
#include "widgets/skin.h"

#include <QIconEngine>
#include <QPainter>

#include <algorithm>

namespace {

const QColor outline {90, 90, 90};
const QColor page {255, 255, 255};
const QColor ink {40, 40, 40};

// The band over a month's page: the colour of its season.
QColor season_colour(int month)
{
    if (month >= 3 && month <= 5)
        return {60, 160, 60};      // spring
    if (month >= 6 && month <= 8)
        return {230, 110, 40};     // summer
    if (month >= 9 && month <= 11)
        return {175, 120, 40};     // autumn
    return {60, 110, 200};         // winter
}

// A calendar page on the 20 × 20 grid: outline, a coloured band on top with
// two rings. Lines of one pixel sit on half pixels, so they cover whole device
// pixels at every integer scale.
void draw_page(QPainter& p, const QColor& band)
{
    p.setPen(Qt::NoPen);
    p.setBrush(page);
    p.drawRoundedRect(QRectF(2, 3, 16, 16), 1.5, 1.5);
    p.setBrush(band);
    p.drawRect(QRectF(2, 3, 16, 5));
    p.setPen(QPen(outline, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(2.5, 3.5, 15, 15), 1.5, 1.5);
    p.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6.5, 1.5), QPointF(6.5, 5));
    p.drawLine(QPointF(13.5, 1.5), QPointF(13.5, 5));
}

void draw_year(QPainter& p)
{
    draw_page(p, QColor(190, 40, 40));
    // Twelve small months in a 4 × 3 grid.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 40, 40));
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            p.drawRect(QRectF(4.5 + column * 3, 9.5 + row * 2.75, 2, 1.75));
}

void draw_month(QPainter& p, int month)
{
    draw_page(p, season_colour(month));
    QFont font = skin::ui_font(month >= 10 ? 9 : 10, true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, month >= 10 ? -0.5 : 0);
    p.setFont(font);
    p.setPen(ink);
    p.drawText(QRectF(2, 7.5, 16, 11.5), Qt::AlignCenter, QString::number(month));
}

void draw_day(QPainter& p)
{
    // A sheet with its lower right corner turned over.
    QPolygonF sheet;
    sheet << QPointF(4.5, 2.5) << QPointF(15.5, 2.5) << QPointF(15.5, 13.5) << QPointF(11.5, 17.5)
          << QPointF(4.5, 17.5);
    p.setPen(QPen(outline, 1));
    p.setBrush(QColor(255, 250, 205));
    p.drawPolygon(sheet);
    QPolygonF corner;
    corner << QPointF(15.5, 13.5) << QPointF(11.5, 13.5) << QPointF(11.5, 17.5);
    p.setBrush(QColor(230, 210, 140));
    p.drawPolygon(corner);
    p.setPen(QPen(QColor(80, 120, 200), 1));
    for (qreal y : {6.5, 9.5, 12.5})
        p.drawLine(QPointF(6.5, y), QPointF(y < 12 ? 13.5 : 10, y));
}

// Draws picture `index` scaled into `target`.
void paint_picture(QPainter& p, const QRectF& target, int index)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.translate(target.topLeft());
    p.scale(target.width() / tree_picture_size, target.height() / tree_picture_size);
    if (index == 0)
        draw_year(p);
    else if (index == day_tree_day_picture)
        draw_day(p);
    else
        draw_month(p, std::clamp(index, 1, 12));
    p.restore();
}

// Paints the picture with the painter it is given: on a widget or pixmap of
// any device pixel ratio the shapes are drawn in device pixels.
class TreePictureEngine : public QIconEngine {
public:
    explicit TreePictureEngine(int index) : index_(index) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        paint_picture(*painter, rect, index_);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }
    QIconEngine* clone() const override { return new TreePictureEngine(index_); }

private:
    int index_;
};

} // namespace

QIcon tree_picture(int index)
{
    return QIcon(new TreePictureEngine(index));
}

QPixmap tree_picture_pixmap(int index, qreal device_pixel_ratio)
{
    const int side = qRound(tree_picture_size * device_pixel_ratio);
    QPixmap pixmap(side, side);
    pixmap.setDevicePixelRatio(device_pixel_ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint_picture(painter, QRectF(0, 0, tree_picture_size, tree_picture_size), index);
    return pixmap;
}
